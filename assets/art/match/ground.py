"""The outfield and the pitch, drawn through the match's camera, with the pictures that stand on them."""

import math
import random

from art import kit
from art.figure.vector import V
from art.match.camera import CAMERA, FAR_CREASE_Z, FAR_END_SIZE, FAR_STUMPS_Z, ROPE_Z, STUMPS_HEIGHT, STUMPS_Z
from assetkit import PICTURE_FOLDER, picture

STADIUM_FOLDER = f"{PICTURE_FOLDER}/Stadium"
# From the window's centre to the edges of the widest and the tallest screen, with room for the screen to shake.
HALF_WIDTH, HALF_HEIGHT = 784, 1360
# Where the grass meets the advertising boards.
BOARDS_Y = 108
FLAME_JETS = (-690, -480, -245, 245, 480, 690)
FLAME_COLOURS = ("flames_color_01", "flames_color_02")

_PITCH_HALF_WIDTH = 1.28
_RETURN_CREASE = 1.1


def scenery(centre_y, half_width, half_height, *body):
    """A picture that the scene centres at (0, `centre_y`), drawn in screen positions with y running down."""
    return kit.svg(2 * half_width, 2 * half_height, *body,
                   view=(-half_width, -centre_y - half_height, 2 * half_width, 2 * half_height))


def on_ground(x, z):
    seen = CAMERA.project((x, 0, z))
    return seen[0], -seen[1]


def _patch(left, right, near, far, fill, **options):
    return kit.polygon([on_ground(left, near), on_ground(right, near), on_ground(right, far), on_ground(left, far)],
                       fill, **options)


def _disc(x, z, across, along, fill, **options):
    return kit.polygon([on_ground(x + across * math.cos(a), z + along * math.sin(a))
                        for a in (math.tau * i / 40 for i in range(40))], fill, **options)


def _grass(chance):
    parts = [kit.rect(-HALF_WIDTH, -BOARDS_Y - 14, 2 * HALF_WIDTH, 1600, ("#2a9446", "#4cc558", "#3cb04e", "#23833d"))]
    z, depth = -5.2, 0.75
    while z < ROPE_Z:
        parts.append(_patch(-40, 40, z, z + depth, kit.WHITE, opacity=0.065))
        z, depth = z + 2 * depth, depth * 1.3
    parts += [_patch(x, x + 2.6, -5, ROPE_Z, kit.INK, opacity=0.035) for x in (5.2 * i + 1.9 for i in range(-6, 6))]
    parts.append(kit.ellipse(40, 300, 820, 520, kit.radial("#eaffb066", "#eaffb000")))
    for _ in range(150):
        x, z = chance.uniform(-4.5, 4.5), chance.uniform(-4.2, 4)
        tuft = kit.line("M-10 -10l6 10l3 -14m3 14l7 -10", "#1d7a38", 3, opacity=0.25)
        parts.append(kit.group(tuft, at=on_ground(x, z), scale=CAMERA.scale((x, 0, z)) / 300))
    rope = on_ground(0, ROPE_Z)[1]
    curve = f"M{-HALF_WIDTH} {rope + 12}Q0 {rope - 12} {HALF_WIDTH} {rope + 12}"
    return parts + [kit.group(kit.line(curve, kit.INK, 6, opacity=0.25), at=(0, 3)), kit.line(curve, kit.WHITE, 4)]


def _pitch(chance):
    half, near, far = _PITCH_HALF_WIDTH, -1.75, FAR_STUMPS_Z + 1.6
    parts = [_patch(-half - 0.3, half + 0.3, near - 0.12, far + 1, "#a5d86a", opacity=0.8),
             _patch(-half, half, near, far, ("#d6b97e", "#f0d9a3")),
             _patch(-0.45, 0.45, near, far, "#fff3cf", opacity=0.22)]
    for x, z, across, along in ((0.1, 4.2, 0.55, 1.9), (-0.7, 0.1, 0.42, 0.5), (0.75, 1.6, 0.3, 0.6),
                                (0.8, 17.2, 0.4, 1.5)):
        parts += [_disc(x, z, across * size, along * size, "#a9854a", opacity=0.08) for size in (1, 0.65)]
    parts += [_disc(chance.uniform(-1.15, 1.15), chance.uniform(-1.5, 12), size, size * 1.6, "#9a7740", opacity=0.22)
              for size in (chance.uniform(0.008, 0.026) for _ in range(110))]
    for crease, stumps, thick in ((0, STUMPS_Z, 0.04), (FAR_CREASE_Z, FAR_STUMPS_Z, 0.17)):
        back = stumps + math.copysign(0.55, stumps - crease)
        parts += [_patch(-half - 0.22, half + 0.22, crease - thick, crease + thick, kit.WHITE),
                  _patch(-_RETURN_CREASE, _RETURN_CREASE, stumps - thick * 0.8, stumps + thick * 0.8, kit.WHITE)]
        parts += [_patch(x - 0.016, x + 0.016, crease, back, kit.WHITE) for x in (-_RETURN_CREASE, _RETURN_CREASE)]
    return parts


def stump(height, width, edge):
    """A stump standing on the origin."""
    shape = {"x": -width / 2, "y": -height, "width": width, "height": height, "radius": width * 0.4}
    return [kit.rect(**shape, fill=kit.gradient("#fff4d4", "#e2b872", across=True)),
            kit.rect(-width / 2, -height * 0.72, width, height * 0.22, "#f0414f"),
            kit.rect(-width / 2, -height * 0.46, width, height * 0.04, "#f0414f"),
            kit.rect(**shape, fill="none", **kit.outline(edge))]


def _far_stumps():
    x, y = on_ground(0, FAR_STUMPS_Z)
    height = STUMPS_HEIGHT * CAMERA.scale(V(0, 0, FAR_STUMPS_Z)) * FAR_END_SIZE * 0.92
    return kit.group(kit.ellipse(0, 0, 24, 5, kit.INK, opacity=0.25),
                     [kit.group(stump(height, 7.5, 2), at=(i * 11, 0)) for i in (-1, 0, 1)],
                     kit.rect(-13, -height - 3, 26, 4, "#ffe27a", 2, **kit.outline(1.5)), at=(x, y))


def _footwork_indicator():
    x, y = on_ground(-0.8, 0)
    arrow = kit.path("M150 -16H190V-34L240 0L190 34V16H150Z", kit.LIME, **kit.outline(4))
    return kit.group(kit.ellipse(0, 0, 135, 44, "none", **kit.outline(6, kit.LIME)), kit.mirrored(arrow), at=(x, y),
                     opacity=0.85)


def _write():
    chance = random.Random(22)
    picture("BG_field_01", scenery(-439, HALF_WIDTH, HALF_HEIGHT - 439, _grass(chance), _pitch(chance)), STADIUM_FOLDER)
    picture("Bowling_STUMPS", scenery(11, 120, 50, _far_stumps()), STADIUM_FOLDER)
    picture("BG_pitch_01", scenery(-390, 640, 400, _pitch(chance)), STADIUM_FOLDER)
    picture("STUMPS", scenery(11, 120, 50, _far_stumps()), STADIUM_FOLDER)
    picture("GRAPHIC_Footwork_Indicator", scenery(-390, 440, 180, _footwork_indicator()), STADIUM_FOLDER)
    # The sight screen is part of the stadium, which unlike this picture is never mirrored.
    picture("Blank", kit.blank(), STADIUM_FOLDER)


_write()
