"""The popups for a player who is short of cash or tokens, and for one who is short of energy drinks."""

from art import kit
from assetkit.layout import (CURRENCY_HUD, NO_SETTINGS_BUTTON, NO_STORE_BUTTON, POP_UP, button, help_entry, label,
                             placeholder, pt, screen, sprite)
from layouts.economy.setback import WIDTH, setback_panel
from layouts.parts import back_button, price_button

screen("not_enough_currency_screen", POP_UP, CURRENCY_HUD, NO_STORE_BUTTON, NO_SETTINGS_BUTTON,
    sprite("Not_Enough_Bg", pt(576, 880),
        label("message_statement_Label", pt(750, 350), "You need more", "title2", style="italic_shadow"),
        sprite("HUD_currency_cash_04", pt(790, 720), scale=0.85),
        label("message_question_Label", pt(WIDTH / 2, 1110), "Stock up in the club store", "title2",
              kit.GOLD[0], "italic"),
        art=setback_panel("RUNNING SHORT!"), enter="top"),
    price_button("BTN_confirm_buy", pt(576, 1680), "BUY FOR", "for_label_value", "for_currency_sp", "HUD_token",
                 size=(760, 190), plate=334, to="close_screen", enter="bottom"),
    button("BTN_get_more", pt(576, 1680), art=kit.button(760, 190, "main", "GET TOKENS", icon="cart"),
           to="currency_buy_screen", enter="bottom"),
    back_button(enter="left"))

ROW_WIDTH, ROW_HEIGHT = 1056, 250
ACTION_AT = pt(830, 124)

empty_can = kit.group(kit.rect(-22, -48, 44, 96, "#8f9abf", 7, **kit.outline(3)),
                      kit.rect(-28, -40, 56, 80, kit.GREY, 10, **kit.outline(3)), kit.icon_shape("bolt", 2, 0, 58, "#454e73"))
banner = kit.svg(
    1056, 470, kit.rays_shape(528, 290, 230, opacity=0.3), kit.text(528, 60, "OUT OF ENERGY!", 92, shadow=True),
    kit.ellipse(528, 428, 330, 20, kit.NIGHT, opacity=0.5), kit.group(empty_can, at=(290, 378), scale=1.7, rotate=-90),
    kit.group(empty_can, at=(740, 336), scale=1.8, rotate=14), kit.energy_shape(528, 286, 290),
    kit.sparkle_shape(650, 170, 50), kit.sparkle_shape(410, 220, 32))


def way(name, y, icon, heading, action, *extras):
    """One way to the drinks: what it is, how many it brings, and what to press."""
    art = kit.panel(ROW_WIDTH, ROW_HEIGHT, "dark", kit.circle(124, 120, 80, kit.BLUE, **kit.outline(5, kit.WHITE)),
                    kit.icon_shape(icon, 124, 120, 92, kit.WHITE),
                    kit.text(240, 66, heading, 46, kit.SOFT_TEXT, anchor="start"), extras)
    return sprite(f"PANEL_{name}", pt(576, y),
                  sprite(f"{name}_drinks_sp", pt(276, 160), image="HUD_energy_drink"),
                  label(f"{name}_multiplier_label", pt(316, 160), " x1", "body1", anchor="left"),
                  action, art=art, enter="right")


screen("not_enough_energy_drinks_popup", CURRENCY_HUD,
    sprite("energy_banner", pt(576, 440), art=banner, enter="top"),
    way("wait", 820, "clock", "TAKE A BREAK", label("timer_val_label", pt(830, 120), "00:00:00", "title1", kit.LIME),
        kit.rect(640, 56, 380, 128, kit.NIGHT, 34, **kit.outline(4, "#27387f"))),
    way("now", 1090, "bolt", "FILL UP NOW",
        price_button("BTN_now", ACTION_AT, "BUY", "now_currency_val", "now_currency_sp", "HUD_token", size=(380, 160),
                     plate=200)),
    way("watch", 1360, "video", "WATCH A VIDEO",
        button("BTN_energy_drink_free", ACTION_AT, art=kit.button_states(380, 160, "blue", "FREE", icon="play"))),
    placeholder("cross_promo_tile", pt(576, 1500)),
    back_button())

help_entry("not_enough_energy_drinks_popup", "assistant",
           "Every match takes energy drinks. They come back by themselves, a few minutes apart, or you can top up now "
           "with tokens or a short video.", "The team needs a drink!", flipped=True)
