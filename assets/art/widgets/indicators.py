"""Skill meters, page dots and the loading overlay."""

from art import kit
from art.widgets.cards import SKILLS
from assetkit import picture

DOTS = {"large": (38, 40), "small": (22, 26)}
BARS = {"large": (384, 36), "small": (220, 24)}


def dot(size, fill, **options):
    """A slanted segment. A row of them is packed edge to edge, so the gap is part of the picture."""
    width, height = DOTS[size]
    slant = width * 0.2
    corners = [(slant + 2, 2), (width - 2, 2), (width - slant - 2, height - 2), (2, height - 2)]
    return kit.svg(width, height, kit.polygon(corners, fill, **options))


def bar(size, fill, **options):
    width, height = BARS[size]
    return kit.svg(width, height, kit.rect(0, 0, width, height, fill, height * 0.3, **options))


for size in DOTS:
    # Half transparent, to show on light panels and dark ones.
    picture(f"METER_skills_base_{size}", dot(size, "#7f8fd0", opacity=0.4))
    picture(f"METER_skills_fill_{size}", dot(size, ("#6db8ff", kit.BATTING)))
    picture(f"METER_skills_fill_gold_{size}", dot(size, kit.GOLD))
    picture(f"METER_skills_fill_upgrade_{size}", dot(size, (kit.LIME, "#5cb812")))
    picture(f"METER_skills_{size}", bar(size, kit.WHITE, opacity=0.35))
    for skill, (_, colour) in SKILLS.items():
        picture(f"METER_fill_skill_{skill}_{size}", bar(size, (kit.lighter(colour, 0.35), colour)))
picture("METER_skills_fill_upgrade_large_highlight", dot("large", kit.GOLD, **kit.outline(3, kit.WHITE)))

for folder in ("", "Indicators/"):
    picture(f"{folder}pagedot_selected", kit.svg(28, 28, kit.circle(14, 14, 13, kit.MAIN)))
    picture(f"{folder}pagedot_unselected", kit.svg(28, 28, kit.circle(14, 14, 9, kit.SOFT_TEXT, opacity=0.6)))

# The bar spins about the ball.
picture("Loading-logo", kit.svg(
    300, 300, kit.circle(150, 150, 140, kit.DARK_PANEL, **kit.outline(4, kit.EDGE)),
    kit.circle(150, 150, 108, "none", **kit.outline(18, kit.NIGHT)), kit.ball_shape(150, 150, 150)))
picture("Loading-bar", kit.svg(
    300, 300, kit.line("M42 150A108 108 0 0 1 258 150", kit.gradient(kit.LIME + "00", kit.LIME, across=True), 18)))
picture("PANEL_fill_black", kit.svg(4, 4, kit.rect(-4, -4, 12, 12, "#000000", opacity=0.72)))
