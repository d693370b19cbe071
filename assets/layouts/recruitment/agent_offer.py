"""The agent's discounted star, offered as recruitment opens."""

from art import kit
from assetkit.layout import *
from layouts.parts import price_icon, sale_badge

WIDTH, HEIGHT = 1080, 1400
MIDDLE = WIDTH / 2

back = kit.panel(
    WIDTH, HEIGHT, "dark",
    kit.clipped(kit.rect(4, 150, WIDTH - 8, HEIGHT - 170, kit.WHITE), kit.rays_shape(MIDDLE, 640, 700, kit.YELLOW, opacity=0.3)),
    kit.text(MIDDLE, 78, "AGENT'S OFFER", 84, kit.INK), [kit.star_shape(x, 76, 84, kit.WHITE, None) for x in (130, WIDTH - 130)],
    kit.panel_shape(MIDDLE - 290, 970, 580, 140, "inset", 70, shadow=0), header=150, header_fill=kit.GOLD)

screen("recruitment_upsell_layer", CURRENCY_HUD, NO_STORE_BUTTON, NO_SETTINGS_BUTTON,
       sprite("recruitment_upsell_back", pt(576, 1000),
              label("recruitment_upsell_text", pt(MIDDLE, 262), "A star at a special price, for today only!", "body2"),
              player_card("recruitment_upsell_player_card", pt(MIDDLE, 660), scale=0.95),
              label("recruitment_player_cost_label", pt(MIDDLE + 44, 1040), "", "title1", kit.LIME),
              price_icon("recruitment_player_currency_sp", 1040, scale=1),
              sale_badge("recruitment_savings_panel", pt(925, 1030), "recruitment_discount_label", "OFF", word_above=False),
              button("btn_recruitment_upsell_no_thanks", pt(285, 1260), art=kit.button(470, 160, "blue", "NO THANKS"),
                     to="close_screen", sound="button_close"),
              button("btn_recruitment_sign_player", pt(795, 1260), art=kit.button(470, 160, "main", "SIGN HIM"),
                     sound="transaction_button"),
              art=back, enter="bottom"))

help_entry("recruitment_upsell_layer", "agent",
           "I have called in a favour. %s will join you for less than his asking price, but I need your answer now.")
