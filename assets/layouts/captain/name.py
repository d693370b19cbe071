"""The captain's name. The game puts the two text boxes on the panel."""

from art import kit, menu_backdrop
from assetkit import picture
from assetkit.layout import *
from layouts.captain.common import MIDDLE, WIDTH, logo, panel, stage
from layouts.parts import back_button

picture("PANEL_Login_Pill", kit.svg(120, 120, kit.rect(3, 3, 114, 114, kit.LIGHT, 30, **kit.outline(5, kit.LIME))))

# Hides the screen beneath, which has an avatar and a heading of its own in the same places.
shade = menu_backdrop.still(menu_backdrop.ground())


def okay(name, words, to):
    return button(name, pt(MIDDLE, 1716), art=kit.button(480, 150, "main", words), to=to, sound="forward")


screen("captain_name_layer", CURRENCY_HUD,
    sprite("captain_name_layer_bg", (0.5, 0.5), art=shade, scale=1 / menu_backdrop.STORED),
    stage("YOUR NAME"), logo(),
    panel("PANEL_change_name", kit.panel(WIDTH, 740, "dark", title="TAP A NAME TO EDIT", header=150),
        label("first_name_label", pt(100, 250), "First name", "title4", kit.SOFT_TEXT, anchor="left"),
        label("last_name_label", pt(100, 467), "Last name", "title4", kit.SOFT_TEXT, anchor="left")),
    okay("BTN_okay", "SAVE", "close_screen"),
    okay("BTN_okay_first_run", "THAT'S ME", "select_team_screen"),
    back_button())

help_entry("captain_name_layer", "big_wig",
           "The scoreboard needs both a first and a last name, of up to 14 characters each. It only has the letters A "
           "to Z, hyphens and spaces.", "What shall we call you?", flipped=True)
