"""What the captain's screens share. His avatar stands on the top edge of each one's panel."""

from art import kit
from assetkit import picture
from assetkit.layout import button, label, pt, sprite
from layouts.parts import heading

MIDDLE = 576
PANEL_TOP = 866
WIDTH = 1056
PLATE = 130

picture("IMAGE_captain_spotlight", kit.svg(
    1100, 720, kit.glow(550, 470, 460, "#6f97ff", 0.75), kit.rays_shape(550, 470, 460, opacity=0.3),
    [kit.sparkle_shape(x, y, size, kit.YELLOW) for x, y, size in ((356, 190, 44), (318, 132, 24), (748, 150, 34))]))


def stage(title):
    return [sprite("captain_spotlight", pt(MIDDLE, PANEL_TOP + 6), image="IMAGE_captain_spotlight", anchor="bottom"),
            heading(title)]


def logo():
    return sprite("LOGO_MOX2_horizontal_full", pt(MIDDLE, 96), scale=0.75)


def panel(name, art, *children):
    return sprite(name, pt(MIDDLE, PANEL_TOP), *children, art=art, anchor="top")


def plated_panel_shape(height):
    """A panel under the gold plate that `name_plate` writes on."""
    return kit.panel_shape(0, 0, WIDTH, height, "light", header=PLATE, header_fill=kit.GOLD)


def name_plate(name, star):
    return [label(name, pt(WIDTH / 2, PLATE / 2), "", "title2", kit.INK, "italic"),
            sprite(star, pt(0, PLATE / 2), image="ICON_star_player_black", anchor=(1.25, 0.5)),
            button("BTN_edit_name", pt(WIDTH - 76, PLATE / 2 + 2), art=kit.round_button("pencil", 112),
                   to="captain_name_layer")]
