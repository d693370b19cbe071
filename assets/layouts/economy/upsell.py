"""The special-offer popup. It holds all four kinds of offer; the screen shows the elements of one."""

from art import kit
from assetkit import picture
from assetkit.layout import (CURRENCY_HUD, NO_SETTINGS_BUTTON, NO_STORE_BUTTON, POP_UP, avatar, button, help_entry,
                             label, player_card, pt, screen, sprite)
from layouts.parts import VELVET, price_button, price_icon, sale_badge

WIDTH, HEIGHT = 1056, 1260
MIDDLE = WIDTH / 2
HEADER = 180
STAGE_FOOT = 740  # Busts stand on this line.
DETAILS = 870
PITCH = 1120
PANEL_AT = pt(576, 860)
ACTION_AT = pt(576, 1640)


def offer_panel(foot):
    stage = kit.rect(4, HEADER, WIDTH - 8, foot - HEADER, VELVET)
    middle = (HEADER + foot) / 2
    sparkles = [(120, -170, 54), (210, 150, 36), (900, -190, 40), (950, 110, 60), (290, -90, 26), (790, 200, 28)]
    return kit.panel(
        WIDTH, HEIGHT, "dark", stage,
        kit.clipped(stage, kit.rays_shape(MIDDLE, middle + 40, 640, count=18, opacity=0.35), kit.glow(MIDDLE, middle, 330)),
        [kit.sparkle_shape(x, middle + y, size, kit.GOLD[0]) for x, y, size in sparkles],
        kit.rect(4, foot, WIDTH - 8, 10, kit.GOLD), radius=48, header=HEADER)


picture("PANEL_upsell", offer_panel(STAGE_FOOT))
picture("TITLE_upsell_offer", kit.title("SPECIAL OFFER", 96, kit.GOLD))

arrow = kit.svg(110, 110, kit.icon_shape("next", 55, 55, 104, kit.LIME))
halo = kit.svg(520, 470, kit.circle(260, 270, 250, kit.WHITE), view=(0, 0, 520, 470))


def pitch(name, text, y=PITCH):
    return label(name, pt(MIDDLE, y), text, "body3", kit.WHITE)


def offer_button(name, words, price, icon=None, **options):
    return price_button(name, ACTION_AT, words, price, icon, size=(860, 190), enter="bottom", **options)


screen("upsell_layer", POP_UP, CURRENCY_HUD, NO_STORE_BUTTON, NO_SETTINGS_BUTTON,
    sprite("PANEL_upsell", PANEL_AT,
        sprite("iap_title", pt(MIDDLE, 94), image="TITLE_upsell_offer"),
        sprite("iap_image", pt(MIDDLE, 470), image="ITEM_tokens_02", scale=2.2),
        sale_badge("iap_save_sp", pt(890, 340), "iap_save_label", "SAVE", word_above=True),
        label("iap_panel_label", pt(MIDDLE, 826), "Tokens", "title2", kit.SOFT_TEXT, "italic"),
        price_icon("iap_currency_sp", 940, "HUD_token", 1.25),
        label("iap_currency_val", pt(MIDDLE + 60, 940), "0", "title1", kit.GOLD[0], "italic_shadow"),
        pitch("iap_upsell_text", "Tokens for less."),

        sprite("staff_title", pt(MIDDLE, 94), image="LOGO_staff_agent", scale=1.3),
        sprite("staff_image_base", pt(MIDDLE, STAGE_FOOT), art=halo, anchor="bottom"),
        sprite("staff_image", pt(MIDDLE, STAGE_FOOT), image="IMAGE_staff_agent_level01_small", anchor="bottom", scale=1.6),
        label("staff_panel_label", pt(MIDDLE, 806), "Ready for the next level", "title3", kit.SOFT_TEXT, "italic"),
        sprite("staff_arrow_sp", pt(MIDDLE, 936),
            sprite("ICON_shield_level1", pt(120, 85)), sprite("ICON_shield_level2", pt(440, 85)),
            art=kit.pill(560, 170, "inset", kit.place(arrow, 275, 85, 0.8))),
        pitch("staff_upsell_agent_text", "A better agent brings bigger stars to the table, and a bigger match fee."),
        pitch("staff_upsell_batting_text", "A better batting coach gets more runs out of the whole order."),
        pitch("staff_upsell_bowling_text", "A better bowling coach gives every bowler more bite."),
        pitch("staff_upsell_fielding_text", "A better fielding coach saves runs all round the ground."),

        sprite("skill_title", pt(MIDDLE, 94), art=kit.title("EXTRA TRAINING", 92, kit.GOLD)),
        avatar("player_skill_upgrade_avatar", pt(MIDDLE, STAGE_FOOT), anchor="bottom", scale=1.12),
        sprite("player_detail_panel", pt(MIDDLE, DETAILS + 30),
            sprite("player_icon_sp", pt(105, 95), image="ICON_skill_batting"),
            label("player_skill_label", pt(195, 95), "Batting", "title2", style="italic", anchor="left"),
            label("player_skill_val", pt(570, 95), "1", "title1"),
            art=kit.pill(900, 190)),
        sprite("skill_arrow_sp", pt(760, DETAILS + 30), art=arrow, scale=0.75),
        label("upgrade_skill_val", pt(872, DETAILS + 30), "2", "title1", kit.LIME),
        pitch("skill_upsell_text", "An hour in the nets, and your captain is a better player for good."),
        enter="top"),

    sprite("upsell_back", PANEL_AT,
        sprite("star_player_title", pt(MIDDLE, 94), art=kit.title("ONE-MATCH STAR", 92, kit.GOLD)),
        sprite("star_player_MOX2_LOGO", pt(MIDDLE, 290), image="LOGO_MOX2_horizontal_full", scale=0.8),
        player_card("star_player_card", pt(MIDDLE, 670), scale=0.92),
        pitch("star_player_upsell_text", "It's the knock-outs. Bring in a star for the one match that matters.", 1125),
        art=offer_panel(990), enter="top"),

    offer_button("btn_upsell_buy", "BUY NOW", "iap_buy_cost_label"),
    offer_button("btn_upsell_upgrade", "UPGRADE", "upgrade_cost_label", "upsell_upgrade_currency_sp", to="close_screen"),
    offer_button("btn_sign_star_player", "SIGN HIM", "star_player_cost_label", "star_player_currency_sp"),
    button("btn_upsell_no_thanks", pt(576, 1860), art=kit.button(480, 140, "blue", "NO THANKS"), to="close_screen",
           sound="button_close", enter="bottom"))

help_entry("upsell_layer", "assistant", "An offer like this comes only once.")
