"""The avatar editor: its first screen, and the pager with a page for each feature."""

from art import kit
from assetkit.layout import *
from layouts.captain.common import MIDDLE, PANEL_TOP, logo, panel, stage
from layouts.parts import back_button

# The tiles are placed by fractions of this picture, so it is larger than the panel drawn in it.
WIDTH, HEIGHT = 1104, 1000
HEADER = 150
CONTROLS = 764


def tiles_panel(*children):
    art = kit.svg(WIDTH, HEIGHT, kit.panel_shape(24, 0, WIDTH - 48, 858, "dark", header=HEADER))
    return panel("PANEL_edit_avatar_02", art, *children)


def heading(name, words=""):
    return label(name, pt(WIDTH / 2, HEADER / 2), words, "title2", style="italic_shadow")


screen("appearance_home_layer", CURRENCY_HUD,
    stage("YOUR LOOK"), logo(),
    label("skin_label", pt(968, 372), "Skin tone", "title4", kit.SOFT_TEXT, "italic"),
    tiles_panel(
        heading("features_label", "Tap a feature to change it"),
        button("BTN_randomise_appearance", pt(WIDTH / 2, CONTROLS), art=kit.button(560, 128, "gold", "SURPRISE ME", icon="dice"))),
    back_button(),
    button("BTN_next", pt(944, 1945), to="captain_name_layer", sound="forward"))

screen("appearance_pagination_layer", CURRENCY_HUD,
    stage("YOUR LOOK"), logo(),
    button("ICON_arrow_left", pt(MIDDLE - 250, PANEL_TOP + CONTROLS)),
    button("ICON_arrow_right", pt(MIDDLE + 250, PANEL_TOP + CONTROLS)),
    element("pageindex", "page_dots", pt(MIDDLE + 24, PANEL_TOP + CONTROLS)),
    back_button())

screen("edit_feature_layer", tiles_panel(heading("edit_feature_panel_label")))

help_entry("appearance_home_layer_first_run", "big_wig",
           "Every great captain needs a face for the posters. Choose a skin tone, tap a feature to change it, or let "
           "the dice decide. Press NEXT when you like what you see.", "Make yourself at home")
help_entry("appearance_home_layer", "assistant",
           "Fancy a new look? Choose a skin tone, tap a feature to change it, or let the dice decide. It costs nothing.",
           "Time for a new look?", flipped=True)
help_entry("appearance_pagination_layer", "big_wig",
           "Tap a style to try it on, and swipe sideways for the other features. Hair, moustache and beard each have a "
           "colour of their own.", "Swipe for more features", flipped=True)
