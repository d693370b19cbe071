"""Team helmets for layouts. The game tints the element; its outline stays as drawn."""

from art import kit
from assetkit.layout import sprite


def helmet(name, at, side=1, **options):
    """Side 1 looks to the right, side 2 to the left."""
    return sprite(name, at, sprite(f"{name}_outline", (0.5, 0.5), image=f"ICON_team{side}_outline"),
                  image=f"ICON_team{side}_base_clr", **options)


def disc_shape(x, y, radius):
    """A pale ground on which a helmet of any colour shows."""
    return kit.circle(x, y, radius, (kit.LIGHT, kit.PORTRAIT_BACK), **kit.outline(radius * 0.06, kit.EDGE))


def versus_shape(x, y, size):
    return kit.text(x - size * 0.04, y, "VS", size, kit.GOLD, edge=size * 0.06, shadow=True)
