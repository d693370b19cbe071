"""The two lists of star players, and the row that they share."""

from art import kit
from assetkit import picture
from assetkit.layout import *

WIDTH, BODY, STRIP = 1056, 150, 76

picture("PANEL_upgrade_agent", kit.svg(WIDTH, 190, kit.panel_shape(0, 30, WIDTH, 160, "blue", 32, shadow=8),
                                       kit.glow(106, 106, 76, opacity=0.45)))
picture("BTN_view_players", kit.svg(330, 110, kit.place(kit.button(300, 110, "dark", "PLAYERS", icon="down"), 152, 55)))
picture("BTN_upgrade_agent", kit.svg(330, 120, kit.place(kit.button(300, 120, "gold", "UPGRADE", icon="up"), 152, 60)))
picture("BTN_re-sign_player", kit.button(330, 120, "gold", "RE-SIGN"))
for name, icon, words, colour in ("locked", "lock", "AGENT NEEDED", kit.SOFT_TEXT), ("hired", "tick", "AVAILABLE", kit.LIME):
    picture(f"LABEL_agent_{name}", kit.svg(380, 70, kit.icon_shape(icon, 26, 35, 50, colour),
                                           kit.text(62, 35, words, 40, anchor="start")))
for name, words, colours, ink in ("you", "SIGNED", kit.MAIN, kit.INK), ("rival", "JOINED A RIVAL", kit.DANGER, kit.WHITE):
    picture(f"PANEL_signed_by_{name}", kit.svg(296, 76, kit.place(kit.ribbon(290, 72, words, colours, ink), 146, 32)))
picture("ICON_skill_all-rounder", kit.svg(
    128, 128, kit.circle(64, 64, 58, kit.PURPLE, **kit.outline(6, kit.WHITE)), kit.icon_shape("bat", 54, 58, 70, kit.WHITE),
    kit.ball_shape(86, 86, 36, kit.WHITE)))
copy_text("agent_recruit_label", "Tap a player to talk terms")
# Over the foot of a list that goes on below: the rows melt into the night there.
picture("FADE_star_list", kit.svg(1152, 150, kit.rect(0, 0, 1152, 150, kit.gradient("#1c145000", "#1c1450cc", "#1c1450f4"))))


def slice_of_row(top, height):
    """The row is one card, cut into the name strip and the body below it."""
    whole = BODY + STRIP
    return kit.svg(
        WIDTH, height, kit.panel_shape(0, 0, WIDTH, whole, "light", 28, header=STRIP, header_fill=kit.DARK_PANEL[0], shadow=6),
        kit.clipped(kit.rect(2, 2, WIDTH - 4, whole - 10, kit.WHITE, 28),
                    kit.clipped(kit.rect(0, 0, 210, whole, kit.WHITE), kit.rect(0, 0, 210, whole, kit.GOLD),
                                kit.rays_shape(105, 140, 190, opacity=0.5))),
        kit.cash_shape(776, 39, 66), view=(0, top, WIDTH, height))


screen("player_recruitment_bar_layer", NO_LAYER_OFFSET,
       sprite("PANEL_player_bar_recruit", (0, 0),
              sprite("PANEL_player_bar_prematch", (0.5, 1),
                     label("player_name_label", pt(236, 39), "", "title3", style="italic", anchor="left"),
                     label("player_price_label", pt(820, 39), "", "title3", kit.LIME, anchor="left"),
                     image="PANEL_player_bar_prematch", art=slice_of_row(0, STRIP), anchor="bottom"),
              avatar("player_recruitment_avatar", pt(106, BODY - 8), anchor="bottom", scale=0.44),
              sprite("player_gone", pt(106, 36), art=kit.svg(120, 120, kit.icon_shape("close", 60, 60, 110, kit.INK))),
              sprite("ICON_skill_bowling", pt(282, 70), scale=0.72),
              label("player_skill_label", pt(384, 70), "", "title1", kit.INK),
              label("player_style_label", pt(446, 72), "", "title4", kit.MUTED_TEXT, "italic", anchor="left"),
              image="PANEL_player_bar_recruit", art=slice_of_row(STRIP, BODY)))


# Lies behind the list, which is seldom long enough to cover it.
contract = kit.svg(
    900, 900, kit.rays_shape(450, 400, 400, kit.YELLOW, opacity=0.3),
    kit.group(kit.panel_shape(-210, -280, 420, 560, "light", 28, header=110, header_fill=kit.GOLD),
              kit.text(0, -222, "CONTRACT", 56, kit.INK),
              [kit.rect(-160, -120 + 50 * i, length, 16, kit.LIGHT_TRACK, 8) for i, length in enumerate((320, 290, 320, 200))],
              kit.line("M-160 190c30-90 50-70 30-10s40-60 50-20s30-30 44-6s30 0 50-10", kit.BATTING, 8),
              kit.line("M-165 215h200", kit.MUTED_TEXT, 4), kit.star_shape(120, 170, 120), at=(450, 400), rotate=-6),
    kit.text(450, 790, "Same price, one more season", 52, kit.SOFT_TEXT))


def star_list(name, heading, *backdrop):
    screen(name, CURRENCY_HUD, backdrop,
           sprite("heading", (0.5, 0.902), art=kit.title(heading, 64), enter="top"),
           button("BTN_next", (0.82, 0.055), sound="forward", enter="right"))


star_list("recruit_home_layer", "STAR PLAYERS")
star_list("re_sign_players_layer", "KEEP YOUR STARS", sprite("contract", pt(576, 1200), art=contract))

help_entry("recruit_home_layer", "agent",
           "Stars sign for one season, and only now, before it starts. The better your agent, the bigger the names who "
           "will take the call.", "Who shall I call?", scrolling=True)
help_entry("recruitment_home_first_run", "agent",
           "Welcome to the market! Between seasons you can sign star players. Tap one to talk terms, or tap Next when you "
           "are happy with your side.", "Tap a star to sign him", first=True, scrolling=True)
help_entry("re_sign_players_layer", "agent",
           "Your stars' contracts are up. Each will stay for the price you paid last time. Anyone you leave out goes "
           "back on the market.", "Who stays on?", first=True, scrolling=True)
help_entry("re_sign_player_completed_layer", "agent", "Done! %s is staying for another season.", "Anyone else?",
           always=True, scrolling=True)
