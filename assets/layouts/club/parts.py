"""What the squad and staff screens share."""

from art import kit
from assetkit.layout import sprite

MIDDLE = 576
WIDE = 1056


def top_level_shape(x, y, colour=kit.YELLOW):
    """Lies under a small upgrade button, and shows once that is gone."""
    return [kit.mirrored(kit.star_shape(x - 114, y - 1, 40), about=x), kit.text(x, y, "TOP LEVEL", 33, colour)]


def top_level_badge(at, width=620):
    """Takes the place of an upgrade button."""
    art = kit.svg(width, 120, kit.rect(4, 10, width - 8, 100, kit.NIGHT, 50, **kit.outline(5, kit.YELLOW)),
                  kit.mirrored(kit.star_shape(76, 58, 64), about=width / 2),
                  kit.text(width / 2, 60, "TOP LEVEL", 54, kit.YELLOW))
    return sprite("top_level_badge", at, art=art)
