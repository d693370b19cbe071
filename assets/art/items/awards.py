"""A season's awards, each with the grey shape that stands in until it is won."""

from art import kit
from art.kit import INK, WHITE, circle, outline
from assetkit import picture

ICON, TROPHY = 128, 260
EMPTY = "#aab4d4"


def medal(icon, colour):
    return kit.svg(ICON, ICON, circle(64, 64, 60, (kit.lighter(colour, 0.3), colour), **outline(5)),
                   circle(64, 64, 51, "none", **outline(3, WHITE), opacity=0.6),
                   kit.icon_shape(icon, 64, 68, 74, kit.darker(colour, 0.5)), kit.icon_shape(icon, 64, 63, 74))


def empty_medal(icon):
    return kit.svg(ICON, ICON, circle(64, 64, 58, kit.LIGHT_ROW, **outline(4, kit.LIGHT_TRACK)),
                   kit.icon_shape(icon, 64, 64, 70, EMPTY))


for name, icon, colour in (("trophy", "trophy", "#ffae1a"), ("helmet_orange", "helmet", kit.ORANGE),
                           ("green_cap", "cap", kit.FIELDING), ("helmet_pink", "helmet", kit.PINK),
                           ("helmet_blue", "helmet", kit.BATTING)):
    picture(f"ICON_{name}", medal(icon, colour))
for name, icon in (("trophy", "trophy"), ("helmet", "helmet"), ("green_cap", "cap")):
    picture(f"ICON_{name}_empty", empty_medal(icon))


def trophy(won, crowned):
    y, size = (158, 190) if crowned else (130, 220)
    if not won:
        return kit.svg(TROPHY, TROPHY, kit.icon_shape("trophy", 130, y, size, kit.LIGHT_TRACK),
                       crowned and kit.icon_shape("crown", 130, 42, 84, kit.LIGHT_TRACK))
    return kit.svg(TROPHY, TROPHY, kit.glow(130, 130, 130, kit.YELLOW), kit.trophy_shape(130, y, size),
                   crowned and [kit.icon_shape("crown", 130, 46, 84, INK), kit.icon_shape("crown", 130, 42, 84, kit.YELLOW)])


for name, crowned in (("IMAGE_trophy", False), ("IMAGE_division1_trophy", True)):
    picture(name, trophy(True, crowned))
    picture(f"{name}_empty", trophy(False, crowned))
