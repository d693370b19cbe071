"""A star player's card with his price."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.parts import back_button, heading

WIDTH = 1000
CARD_Y = 690

screen("allstar_card_layer", CURRENCY_HUD,
       heading("STAR PLAYER"),
       player_card("PANEL_player_card", pt(576, CARD_Y), enter="top"),
       sprite("asking_price_sp", pt(576, CARD_Y + 500),
              label("asking_price_val", pt(640, 62), "", "title1", kit.LIME, anchor="left"),
              art=kit.pill(WIDTH, 124, "inset", kit.text(56, 62, "ASKING PRICE", 52, kit.SOFT_TEXT, anchor="start"),
                           kit.cash_shape(570, 62, 96)), enter="left"),
       button("BTN_negotiate", pt(318, CARD_Y + 670), art=kit.button(484, 164, "blue", "NEGOTIATE"),
              to="player_negotiations_screen", enter="left"),
       button("BTN_season_contract", pt(834, CARD_Y + 670), art=kit.button_states(484, 164, "main", "SIGN NOW"),
              to="close_screen", sound="transaction_button", enter="right"),
       back_button())

help_entry("allstar_card_layer_negotiate", "agent",
           "Pay his asking price and he is yours for the season. Or let me negotiate: you may save money, or you may lose "
           "him to a rival.", "Pay up or haggle?", flipped=True)
help_entry("allstar_card_layer_re_sign", "agent",
           "He played for you last season and would happily come back. Pay his price, or try to talk him down.",
           "A familiar face", flipped=True)
help_entry("allstar_card_layer_upgrade_agent", "agent",
           "He will not return my calls. You need a better agent to deal with a star this big.", "Out of my league",
           flipped=True)
