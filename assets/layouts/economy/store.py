"""The store. Its list of bundles is built by the screen."""

from assetkit.layout import CURRENCY_HUD, NO_STORE_BUTTON, help_entry, screen
from layouts.parts import back_button, heading

screen("currency_buy_screen", CURRENCY_HUD, NO_STORE_BUTTON,
    heading("CLUB STORE"),
    back_button())

help_entry("currency_buy_screen", "assistant",
           "Tokens pay for your captain's training, rematches and energy drinks. Swap them for cash when you want to "
           "sign a star or hire better staff.", "Tokens and cash for the club.", flipped=True, scrolling=True)
