"""The panel behind the eleven cards. The game stretches its middle, and puts the two ends on it. The title and the
back button are for the grid shown on its own; a screen that holds the grid hides them."""

from art import kit
from art.widgets.cards import SMALL_CARD
from assetkit import picture
from assetkit.layout import NO_LAYER_OFFSET, screen, sprite
from layouts.parts import back_button, heading

WIDTH = 1050
SLICE = 25
FILL = "#152457"


def part(top):
    """A slice of one tall panel."""
    return kit.svg(WIDTH, SLICE, kit.rect(3, 3, WIDTH - 6, 194, FILL, 22, **kit.outline(4, kit.EDGE)),
                   view=(0, top, WIDTH, SLICE))


screen("playing_eleven_layer", NO_LAYER_OFFSET,
    sprite("PANEL_team_middle", (0.5, 0.5), art=part(100)),
    sprite("PANEL_team_top", (0.5, 0.5), art=part(0), anchor="bottom"),
    sprite("PANEL_team_bottom", (0.5, 0.5), art=part(200 - SLICE), anchor="top"),
    heading("PLAYING ELEVEN"),
    back_button())


def corner_button(style, icon, words):
    """Fills the twelfth place."""
    width, height = SMALL_CARD
    ink = kit.BUTTON_STYLES[style][2]
    return kit.svg(width, height, kit.button_shape(10, 14, width - 20, height - 20, style),
                   kit.icon_shape(icon, width / 2, 86, 84, ink), kit.text(width / 2, 168, words, 36, ink))


picture("BTN_cancel", corner_button("danger", "close", "CANCEL"))
picture("BTN_more_players", corner_button("gold", "people", "MORE PLAYERS"))
