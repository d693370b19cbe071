"""The dark strips along the top and the foot of the screen."""

from art import kit
from assetkit.layout import sprite

# Past the window's edge, so that rounding never leaves a gap there.
_OVERHANG = 20
_WIDTH = 25
_ACROSS_ANY_WINDOW = (96, 1)
_FILL = "#0a1233"
_EDGE = "#2c3f94"


def _strip(height, edge_y):
    """Drawn wider than the picture, so that its ends are solid at any pixel size."""
    return kit.svg(_WIDTH, height, kit.rect(-5, -5, _WIDTH + 10, height + 10, _FILL),
                   kit.rect(-5, edge_y, _WIDTH + 10, 5, _EDGE))


def top_strip(name, depth):
    """Covers the top `depth` points of a bar's layout."""
    height = depth + _OVERHANG
    return sprite(name, (0.5, 1 - depth / 2048), art=_strip(height, height - 5), anchor="bottom", scale=_ACROSS_ANY_WINDOW)


def foot_strip(name, depth):
    """Covers the bottom `depth` points of a bar's layout."""
    return sprite(name, (0.5, depth / 2048), art=_strip(depth + _OVERHANG, 0), anchor="top", scale=_ACROSS_ANY_WINDOW)
