"""What the squad and staff screens share."""

from art import kit

MIDDLE = 576
WIDE = 1056


def top_level_shape(x, y, colour=kit.YELLOW):
    """Lies under a small upgrade button, and shows once that is gone."""
    return [kit.mirrored(kit.star_shape(x - 114, y - 1, 40), about=x), kit.text(x, y, "TOP LEVEL", 33, colour)]
