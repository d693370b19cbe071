"""The player cards' panels and marks. The game fixes where each label and the portrait go; these are drawn to suit."""

from art import kit
from assetkit import picture

LARGE_CARD = (1056, 560)
SMALL_CARD = (324, 240)
SKILLS = {"batting": ("bat", kit.BATTING), "bowling": ("ball", kit.BOWLING), "fielding": ("glove", kit.FIELDING)}


def slanted(top, bottom, left, right, fill, lean):
    """A band whose left edge leans `lean` points to the left for each point down."""
    return kit.polygon([(left - top * lean, top), (right, top), (right, bottom), (left - bottom * lean, bottom)], fill)


def card(size, margin, radius, *parts):
    width, height = size
    box = (margin, margin, width - 2 * margin, height - 2 * margin - 4)
    return kit.svg(width, height, kit.rect(box[0], box[1] + 6, *box[2:], kit.SHADOW, radius, opacity=0.4),
                   kit.clipped(kit.rect(*box, kit.WHITE, radius), parts))


def small_card(*parts, numbered=False):
    width, height = SMALL_CARD
    return card(SMALL_CARD, 5, 20,
        kit.rect(0, 0, width, height, (kit.LIGHT, kit.PORTRAIT_BACK, "#a9bcf7")), parts,
        kit.rect(0, 0, width, 60, kit.LIGHT),
        numbered and kit.polygon([(0, 0), (60, 0), (50, 60), (0, 60)], kit.GOLD))


def small_skills():
    rows = ((60, 113, 212), (113, 172, 190), (172, 232, 178))
    return [[slanted(top, bottom, 196, 324, (colour, kit.darker(colour, 0.2)), 0.2),
             kit.icon_shape(icon, x, (top + bottom) / 2, 32, opacity=0.85)]
            for (icon, colour), (top, bottom, x) in zip(SKILLS.values(), rows)]


def large_card():
    width, height = LARGE_CARD
    lean, left = 0.16, 530
    rows = ((134, 258), (262, 384), (388, 560))
    return card(LARGE_CARD, 6, 40,
        kit.rect(0, 0, width, height, (kit.PORTRAIT_BACK, "#8fa8f5")), kit.rays_shape(290, 260, 420, opacity=0.6),
        kit.rect(0, 474, width, 90, kit.BLUE), kit.rect(0, 474, width, 6, kit.WHITE, opacity=0.4),
        kit.mirrored(kit.star_shape(76, 514, 32), about=228), kit.text(228, 515, "SWEET SPOT", 36),
        slanted(0, height, left, width, kit.EDGE, lean),
        [[slanted(top, bottom, left, width, kit.NIGHT, lean),
          slanted(top, bottom, 814, width, (colour, kit.darker(colour, 0.2)), lean),
          kit.icon_shape(icon, 980, top + 64, 96, opacity=0.22)]
         for (icon, colour), (top, bottom) in zip(SKILLS.values(), rows)],
        kit.rect(0, 0, width, 130, kit.LIGHT))


picture("PANEL_player_card", large_card())
picture("PANEL_player_default_small", small_card(small_skills()))
picture("PANEL_player_team_small", small_card(small_skills(), numbered=True))
picture("PANEL_player_team_end_over_small", small_card(
    slanted(60, 240, 184, 324, (kit.darker(kit.BLUE[1]), kit.INK), 0.15), slanted(60, 113, 184, 324, kit.BLUE, 0.15)))

for skill, (icon, colour) in SKILLS.items():
    picture(f"ICON_skill_{skill}", kit.svg(
        128, 128, kit.circle(64, 64, 52, (kit.lighter(colour), colour), **kit.outline(7, kit.WHITE)),
        kit.icon_shape(icon, 64, 64, 66)))

picture("ICON_star_player_black", kit.svg(60, 60, kit.star_shape(30, 30, 54, kit.INK, kit.INK)))
picture("IMAGE_captain", kit.svg(
    76, 76, kit.circle(38, 38, 33, kit.GOLD, **kit.outline(6)), kit.text(38, 38, "C", 46, kit.INK, "plain")))
