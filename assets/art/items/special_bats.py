"""The seven special bats. Each has its own blade, grip, badge and aura."""

from typing import NamedTuple

from art import kit
from assetkit import picture

SIZE = 480
BLADE = "M-16-92Q-46-78-46-52V206Q0 244 46 206V-52Q46-78 16-92Z"


class Bat(NamedTuple):
    blade: tuple
    grip: str
    aura: str
    badge: str
    pattern: list


def _flames(colour, height):
    return kit.path(f"M-50 240V{150 - height}q14 22 18 44q4-70 30-{height + 40}q-2 60 18 84q10-16 14-44q22 40 20 90V240Z", colour)


def _waves(colour):
    return [kit.line(f"M-60 {y}q15-22 30 0t30 0t30 0t30 0", colour, 11) for y in range(90, 230, 34)]


def _chevrons(colour):
    return [kit.polygon([(-50, y), (0, y + 30), (50, y), (50, y + 20), (0, y + 50), (-50, y + 20)], colour) for y in (70, 112, 154)]


def _stripes(colour):
    return [kit.path(f"M{side * 50} {y}l{-side * 62} 20l{side * 62} 12Z", colour)
            for y, side in zip(range(50, 210, 26), (1, -1) * 4)]


def _stars(colour):
    return [kit.sparkle_shape(x, y, size, colour) for x, y, size in ((-16, 90, 44), (20, 132, 32), (-12, 176, 52), (24, 196, 20))]


BATS = {
    1001: Bat(("#ffd04d", "#ff7a2f"), "#c81e2e", kit.ORANGE, "ball", [_flames("#e5303f", 60), _flames("#ffe27a", 0)]),
    1002: Bat(("#d9f6ff", "#4cc3ff"), "#1558c9", "#4cc3ff", "target", _waves("#1558c9")),
    1003: Bat(("#3a4470", "#171d3d"), kit.YELLOW, kit.YELLOW, "bolt",
              [kit.polygon([(14, 56), (-30, 146), (-2, 146), (-16, 222), (32, 120), (4, 120)], kit.GOLD)]),
    1004: Bat(("#9af07a", "#1f9a48"), "#0e5c2b", kit.LIME, "flag", _chevrons(kit.WHITE)),
    1005: Bat(("#ffc2e2", "#ff4f9f"), "#7a1450", kit.PINK, "heart", _stripes("#7a1450")),
    1006: Bat(("#9b78ff", "#35188f"), "#d9ccff", kit.PURPLE, "star", _stars(kit.WHITE)),
    1007: Bat(("#fff2b0", "#ffae1a"), kit.WHITE, "#ffe27a", "crown",
              [kit.polygon([(0, y - 26), (22, y), (0, y + 26), (-22, y)], colour, **kit.outline(4))
               for y, colour in ((96, kit.DANGER), (164, kit.BLUE))]),
}


def _handle(fill, **options):
    return kit.rect(-15, -236, 30, 156, fill, 12, **options)


def bat_shape(bat_id, x, y, scale=1, rotate=0):
    bat = BATS[bat_id]
    return kit.group(
        _handle(bat.grip, **kit.outline(6)),
        [kit.line(f"M-13 {y}l26-8", kit.INK, 3, opacity=0.4) for y in range(-212, -96, 18)],
        kit.path(BLADE, bat.blade),
        kit.clipped(kit.path(BLADE, kit.WHITE), bat.pattern, kit.rect(26, -92, 24, 340, kit.INK, opacity=0.16),
                    kit.rect(-38, -56, 8, 250, kit.WHITE, 4, opacity=0.4)),
        kit.circle(0, -6, 33, bat.grip, **kit.outline(5)),
        kit.icon_shape(bat.badge, 0, -6, 42, bat.blade[1] if bat_id in (1003, 1006, 1007) else kit.WHITE),
        kit.path(BLADE, "none", **kit.outline(7)),
        at=(x, y), scale=scale, rotate=rotate)


def missing_bat_shape(x, y):
    """The dotted outline of a bat that is not there."""
    dotted = kit.outline(7, kit.WHITE) | {"stroke_dasharray": "4 16"}
    return [kit.group(_handle("none", **dotted), kit.path(BLADE, kit.DARK_PANEL, **dotted), at=(x, y), rotate=35),
            kit.icon_shape("question", x - 36, y + 52, 74, kit.SOFT_TEXT)]


for _id, _bat in BATS.items():
    picture(f"ITEM_Block_Bat_{_id}", kit.svg(
        SIZE, SIZE, kit.glow(240, 240, 230, _bat.aura, 0.7), kit.rays_shape(240, 240, 238, _bat.aura, opacity=0.6),
        bat_shape(_id, 240, 236, rotate=35), kit.sparkle_shape(120, 150, 56), kit.sparkle_shape(370, 330, 40)))
    picture(f"ITEM_Block_Bat_{_id}_Display", kit.svg(
        260, 520, kit.ellipse(130, 290, 128, 228, kit.radial(_bat.aura, _bat.aura + "00"), opacity=0.7),
        kit.ellipse(130, 500, 78, 14, kit.SHADOW, opacity=0.5), bat_shape(_id, 130, 268),
        kit.sparkle_shape(56, 190, 48), kit.sparkle_shape(210, 380, 36)))
