"""The store. Its list of bundles is built by the screen."""

from assetkit.layout import CURRENCY_HUD, NO_STORE_BUTTON, help_entry, label, screen
from layouts.parts import back_button

screen("currency_buy_screen", CURRENCY_HUD, NO_STORE_BUTTON,
    label("store_title", (0.5, 0.899), "Club store", "title1", style="italic_shadow"),
    back_button())

help_entry("currency_buy_screen", "assistant",
           "Tokens pay for your captain's training, rematches and energy drinks. Swap them for cash when you want to "
           "sign a star or hire better staff.", "Tokens and cash for the club.", flipped=True, scrolling=True)
