"""The captain's reaction to a result."""

from art import kit
from assetkit.layout import *

screen("match_end_animation_screen",
       sprite("HUD_token_summary_bar", pt(810, 100),
              sprite("HUD_token", pt(48, 48)),
              label("user_currency_value", pt(272, 48), "0", "title3", anchor="right"),
              art=kit.pill(300, 96)),
       button("BTN_store", pt(1050, 104), art=kit.round_button("cart", 130, "gold"), to="currency_buy_screen"),
       button("BTN_rematch", pt(576, 1680),
              label("rematch_label", pt(90, 76), "Rematch", "title2", kit.INK, "italic", anchor="left"),
              label("rematch_fee_value", pt(500, 76), "0", "title2", kit.INK, anchor="left"),
              art=kit.button(640, 176, "gold", None, kit.token_shape(440, 76, 86), kit.circle(440, 76, 43, "none", **kit.outline(4))),
              to="coin_toss_screen", enter="bottom"),
       button("BTN_rematch_free", pt(576, 1720), art=kit.button(640, 176, "main", "PLAY AGAIN", icon="refresh"),
              to="coin_toss_screen", enter="bottom"),
       button("BTN_next", pt(576, 1890), art=kit.button(640, 160, "main", "CONTINUE"), sound="forward", enter="bottom"))
