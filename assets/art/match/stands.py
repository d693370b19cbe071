"""The stands at both ends of the ground and the crowd in them. Heights are screen positions at the middle of the
picture; the bowl sweeps upwards towards the sides."""

import random

from art import kit
from art.match.ground import BOARDS_Y, HALF_WIDTH, STADIUM_FOLDER, scenery
from assetkit import picture

BOARDS_TOP = BOARDS_Y + 44
TIERS = ((BOARDS_TOP, 296), (322, 452))
ROOF = 466
# The centre and half-height of the pictures of the seats and the crowd, and of what stands in front of them.
SEATS = (360, 220)
FRONT = (400, 296)

_SCREEN_HALF_WIDTH, _SCREEN_TOP = 215, 262
_SHIRTS = ("#f4f7ff", "#ff7a2f", "#19b5a5", "#3d6bff", "#ffc533", "#f0414f", "#ff5fa8", "#2743c9", "#b6f23a", "#7c4dff")
_SKINS = ("#ffdbb8", "#f0b98d", "#cc8d66", "#915639", "#753e24")
_AISLES = (-640, -400, -150, 150, 400, 640)
_SHADOW = "#141c4d"


def sweep(height, x):
    """The picture's y of something at that height in the bowl."""
    return -(height + (x / HALF_WIDTH) ** 2 * (height - BOARDS_TOP) * 0.34)


def _curve(height, start=-HALF_WIDTH, end=HALF_WIDTH):
    return [(x, sweep(height, x)) for x in (start + (end - start) * i / 32 for i in range(33))]


def _band(low, high, fill, **options):
    return kit.polygon(_curve(low) + _curve(high)[::-1], fill, **options)


def seats():
    parts = [_band(BOARDS_Y + 36, ROOF, ("#0d1440", "#27347f"))]
    for low, high in TIERS:
        parts += [kit.polygon([(x * spread + side, sweep(height, x * spread)) for height, spread, side in
                               ((low, 1, -9), (low, 1, 9), (high, 1.08, 9), (high, 1.08, -9))], "#4a58ad")
                  for x in _AISLES]
    return scenery(SEATS[0], HALF_WIDTH, SEATS[1], parts)


def _fan(chance, x, y, size, dimming, cheering):
    shirt, skin = (kit.mix(chance.choice(colours), _SHADOW, dimming) for colours in (_SHIRTS, _SKINS))
    waves, flag = chance.random() < 0.8, chance.random() < 0.035
    parts = [kit.rect(-6.5, -9, 13, 17, shirt, 5), kit.circle(0, -13, 4.8, skin)]
    if cheering and waves:
        parts.append(kit.line("M-6 -7L-9 -21M6 -7L9 -21", skin, 3))
    if flag:
        parts.append(kit.path("M7 -12V-38Q16 -42 21 -36T35 -36V-21Q27 -16 21 -21T8 -22Z", kit.lighter(shirt, 0.15)))
    return kit.group(parts, at=(round(x, 1), round(y, 1)), scale=size)


def crowd(half, cheering):
    """Every other spectator, so that the two halves can jump out of step."""
    parts = []
    for tier, (low, high) in reversed(list(enumerate(TIERS))):
        size, rows = (1.12, 0.95)[tier], 8
        for row in reversed(range(rows)):
            chance, share = random.Random(f"{half} {tier} {row}"), row / rows
            height = low + 4 + (high - low - 6) * share
            for x in range(-HALF_WIDTH + 15 * ((half + row) % 2), HALF_WIDTH, round(30 * size)):
                x, dimming = x + chance.uniform(-3, 3), 0.14 + 0.2 * tier + 0.3 * share**2 + chance.uniform(0, 0.15)
                if all(abs(x - aisle * (1 + 0.08 * share)) > 14 for aisle in _AISLES):
                    parts.append(_fan(chance, x, sweep(height, x) + chance.uniform(-2, 2), size, dimming, cheering))
    return scenery(SEATS[0], HALF_WIDTH, SEATS[1], parts)


def _boards(words, colours):
    width, parts = 142, []
    for side in (-1, 1):
        for i in range(4):
            x = side * (_SCREEN_HALF_WIDTH + width * (i + 0.5))
            colour = colours[(i + (side > 0)) % len(colours)]
            parts += [kit.rect(x - width / 2, -BOARDS_TOP, width, BOARDS_TOP - BOARDS_Y,
                               (colour, kit.darker(colour, 0.2))),
                      kit.text(x, -(BOARDS_TOP + BOARDS_Y) / 2, words[(i if side > 0 else 3 - i) % len(words)], 25)]
    return parts + [kit.rect(-HALF_WIDTH, -BOARDS_TOP - 4, 2 * HALF_WIDTH, 5, kit.INK),
                    kit.rect(-HALF_WIDTH, -BOARDS_Y - 1, 2 * HALF_WIDTH, 4, kit.INK, opacity=0.6)]


def _sight_screen():
    """Dark and plain, for the white ball to be seen against."""
    half, height = _SCREEN_HALF_WIDTH, _SCREEN_TOP - BOARDS_Y
    slats = "".join(f"M{x} {-_SCREEN_TOP + 6}v{height - 10}" for x in range(-half + 43, half - 1, 43))
    return [kit.rect(-half, -_SCREEN_TOP, 2 * half, height, ("#161f58", "#222f7c"), 6, **kit.outline(6, "#3a4aa0")),
            kit.line(slats, "#3a4aa0", 2, opacity=0.3)]


def _balcony(lights):
    (_, low), (high, _) = TIERS
    lamps = [kit.rect(x - 14, sweep((low + high) / 2, x) - 3, 28, 7, lights[i % len(lights)], 3)
             for i, x in enumerate(range(-HALF_WIDTH + 14, HALF_WIDTH, 44))]
    return [_band(low - 12, low, kit.NIGHT, opacity=0.4), _band(low, high, "#0d1440"),
            _band(high - 3, high + 1, "#6f82e0"), lamps]


def _ring_roof():
    ribs = "".join(f"M{x} {sweep(ROOF - 12, x):.0f}L{x * 1.03:.0f} {sweep(ROOF + 46, x * 1.03):.0f}"
                   for x in range(-770, 771, 110))
    return [_band(ROOF - 34, ROOF, kit.NIGHT, opacity=0.45), _band(ROOF - 12, ROOF + 10, "#7d8bd6"),
            _band(ROOF + 8, ROOF + 46, ("#ffffff", "#d5dcfb")), kit.line(ribs, "#7d8bd6", 3, opacity=0.6),
            _band(ROOF + 44, ROOF + 49, kit.INK)]


def _pavilion_roof():
    parts = [_band(ROOF - 34, ROOF, kit.NIGHT, opacity=0.45)]
    for x in range(-700, 701, 175):
        left, right, peak = sweep(ROOF - 8, x - 88), sweep(ROOF - 8, x + 88), sweep(ROOF + 62, x)
        parts += [kit.path(f"M{x - 88} {left}Q{x - 20} {peak + 44} {x} {peak}Q{x + 20} {peak + 44} {x + 88} {right}"
                           f"V{right + 14}Q{x} {(left + right) / 2 - 4} {x - 88} {left + 14}Z",
                           kit.gradient("#ffffff", "#f4e6ff", "#b9a8e6", across=True), **kit.outline(3)),
                  kit.path(f"M{x} {peak}v-30l26 9l-26 9", kit.PINK if x % 350 else kit.YELLOW, **kit.outline(2))]
    tower = [kit.rect(-52, -560, 104, 112, ("#fff1d6", "#e0bf94"), 4, **kit.outline(4)),
             kit.path("M-68 -558L0 -622L68 -558Z", kit.TEAL, **kit.outline(4)),
             kit.circle(0, -508, 33, kit.WHITE, **kit.outline(4)), kit.line("M0 -530V-508L-16 -498", width=5)]
    return parts + tower


def front(end):
    """What stands before the crowd at end 1 or 2."""
    if end == 1:
        parts = [_ring_roof(), _balcony((kit.LIME, "#3d6bff")),
                 _boards(("SWEET", "SPOT"), ("#2743c9", "#f0414f", "#19b5a5"))]
    else:
        parts = [_pavilion_roof(), _balcony((kit.YELLOW, kit.PINK)),
                 _boards(("HOWZAT", "TONK", "GOOGLY", "NUTMEG"), ("#7c4dff", "#ff7a2f", "#1f3478"))]
    return scenery(FRONT[0], HALF_WIDTH, FRONT[1], parts, _sight_screen())


# The stadium's record also names its parts as plain pictures.
picture("BG_fence_01", scenery(130, HALF_WIDTH, 30, _boards(("SWEET", "SPOT"), ("#2743c9", "#f0414f"))), STADIUM_FOLDER)
picture("BG_stadium_02", front(2), STADIUM_FOLDER)
