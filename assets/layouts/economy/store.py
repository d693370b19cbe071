"""The store. Its list of bundles is built by the screen."""

from art import kit
from assetkit import picture
from assetkit.layout import CURRENCY_HUD, NO_STORE_BUTTON, help_entry, label, pt, screen, sprite
from layouts.parts import VELVET, back_button, heading, niche

WIDTH = 976

# Over the foot of a list that goes on below: the tiles melt into the background there.
picture("FADE_store_list", kit.svg(1060, 150, kit.rect(0, 0, 1060, 150, kit.gradient("#0f1b4a00", "#0f1b4acc", "#0f1b4af4"))))

screen("currency_buy_screen", CURRENCY_HUD, NO_STORE_BUTTON,
    heading("CLUB STORE"),
    # Takes the room of the token bundles while they are off sale.
    sprite("well_stocked", pt(576, 1470),
        sprite("well_stocked_heap", pt(250, 220), image="IMAGE_heap_tokens", scale=0.7),
        label("well_stocked_title", pt(720, 140), "Well stocked!", "title2", kit.GOLD[0], "italic_shadow"),
        label("well_stocked_label", pt(720, 262), "Tokens go back on sale\nwhen you have fewer\nthan 1,000."),
        art=kit.panel(WIDTH, 440, "inset", niche(24, 24, 452, 392, 24, VELVET, 0.35), shadow=0)),
    back_button())

help_entry("currency_buy_screen", "assistant",
           "Tokens pay for your captain's training, rematches and energy drinks. Swap them for cash when you want to "
           "sign a star or hire better staff.", "Tokens and cash for the club.", flipped=True, scrolling=True)
