"""What the squad and staff screens share."""

from art import kit
from assetkit.layout import label, pt, sprite

MIDDLE = 576
WIDE = 1056
TITLE_Y = 210


def title(words):
    return label("screen_title", pt(MIDDLE, TITLE_Y), words, "title1", style="italic_shadow")


def niche(x, y, width, height, radius=28, fill=(kit.PORTRAIT_BACK, "#8fa8f5")):
    """A lit alcove for a portrait."""
    return kit.clipped(kit.rect(x, y, width, height, kit.WHITE, radius), kit.rect(x, y, width, height, fill),
                       kit.rays_shape(x + width / 2, y + height * 0.45, max(width, height) * 0.8, opacity=0.6))


def top_level_badge(at, width=620):
    """Takes the place of an upgrade button."""
    art = kit.svg(width, 120, kit.rect(4, 10, width - 8, 100, kit.NIGHT, 50, **kit.outline(5, kit.YELLOW)),
                  kit.mirrored(kit.star_shape(76, 58, 64), about=width / 2),
                  kit.text(width / 2, 60, "TOP LEVEL", 54, kit.YELLOW))
    return sprite("top_level_badge", at, art=art)
