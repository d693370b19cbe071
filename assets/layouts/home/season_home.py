"""The season's home, and the two panels that it can hold: the league table and the knock-outs."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.helmets import helmet, versus_shape

WIDTH = 1056
MIDDLE = WIDTH / 2
TOP_ROW = 238

# The game puts the play button a quarter of the panel's width and 0.55 of its height from the panel's position, so the
# anchor is set off by as much from where the button belongs.
NEXT_TOP, NEXT_HEIGHT, PLAY_Y = 1622, 232, 1775
PLAY_HEIGHT_SHARE = (NEXT_TOP + NEXT_HEIGHT - PLAY_Y) / NEXT_HEIGHT
next_match = kit.svg(WIDTH, NEXT_HEIGHT, kit.rect(0, 0, WIDTH, 68, kit.gradient(
    kit.NIGHT + "00", kit.NIGHT + "cc", kit.NIGHT + "cc", kit.NIGHT + "00", across=True)))

screen("season_home_layer", CURRENCY_HUD, BOTTOM_HUD,
       sprite("LOGO_MOX2_horizontal", pt(48, TOP_ROW), image="LOGO_MOX2_horizontal_full", anchor="left", scale=0.54),
       placeholder("cross_promo_tile", pt(48, TOP_ROW)),
       sprite("PANEL_next_bonus", pt(1104, TOP_ROW),
              label("next_bonus_label", pt(222, 30), "Next bonus", "title5", kit.SOFT_TEXT),
              label("next_bonus_time_label", pt(222, 72), "", "title3"),
              art=kit.pill(360, 104, "inset", kit.circle(54, 52, 42, kit.GOLD), kit.icon_shape("gift", 54, 50, 52, kit.INK)),
              anchor="right"),
       sprite("PANEL_next_match_info", pt(576 - WIDTH / 4, PLAY_Y + 0.55 * NEXT_HEIGHT),
              label("next_match_label", pt(MIDDLE - 24, 34), "Next match:", "title3", kit.SOFT_TEXT, "italic",
                    anchor="right"),
              label("next_vs_team_label", pt(MIDDLE - 4, 34), "", "title3", kit.YELLOW, "italic", anchor="left"),
              art=next_match, anchor=(0.25, PLAY_HEIGHT_SHARE - 0.55), leave="bottom"),
       button("BTN_Play", pt(576, PLAY_Y), art=kit.button(700, 164, "main", "PLAY MATCH", size=68), to="pre_match",
              leave="bottom"))

picture("PANEL_league_table", kit.panel(240, 240, "dark"))
BOARD_WIDTH = 1112
HEADER_BOX = (2, 2, BOARD_WIDTH - 4, 300)
table_header = kit.svg(
    BOARD_WIDTH, 236,
    kit.clipped(kit.rect(*HEADER_BOX, kit.WHITE, 40),
                kit.rect(0, 0, BOARD_WIDTH, 228, kit.BLUE),
                kit.clipped(kit.rect(0, 0, BOARD_WIDTH, 228, kit.WHITE), kit.rays_shape(160, 114, 620, opacity=0.3),
                            kit.group(kit.ball_shape(0, 0, 250), at=(1040, 170), rotate=24, opacity=0.95),
                            kit.line("M810,150H888M840,190H896M830,110H900", kit.WHITE, 10, opacity=0.3)),
                kit.rect(0, 224, BOARD_WIDTH, 8, kit.GOLD)),
    kit.text(300, 86, "LEAGUE TABLE", 70, anchor="start", shadow=True))
fixture = kit.svg(
    WIDTH, 380, kit.group(kit.glow(0, 0, 190, "#7fa2ff", 0.6), at=(MIDDLE, 190), scale=(2.7, 1)),
    [kit.circle(x, 190, 166, (kit.LIGHT, kit.PORTRAIT_BACK), **kit.outline(8, kit.EDGE)) for x in (MIDDLE - 290, MIDDLE + 290)],
    versus_shape(MIDDLE, 190, 150))

screen("league_table_layer", NO_LAYER_OFFSET,
       sprite("PANEL_league_table_header", pt(576, 446),
              sprite("TITLE_division_01", pt(156, 104), scale=1.02),
              label("total_match_player", pt(302, 162), "", "body3", "dbe4ff", anchor="left"),
              art=table_header),
       sprite("next_fixture", pt(576, 1400),
              helmet("ICON_team1_base_clr", pt(MIDDLE - 290, 186), 1, scale=0.9),
              helmet("ICON_team2_base_clr", pt(MIDDLE + 290, 186), 2, scale=0.9),
              art=fixture))

CARD_HEIGHT = 580
PLATE_DROP = 205  # The game keeps the names a tenth of the layout's height below the middle of their card.


def card(name, y, semi_title, final_title, enter):
    face = kit.panel(WIDTH, CARD_HEIGHT, "dark",
                     kit.clipped(kit.rect(4, 124, WIDTH - 8, CARD_HEIGHT - 140, kit.WHITE, 36),
                                 kit.glow(MIDDLE, 280, 480, "#7fa2ff", 0.5),
                                 [kit.glow(x, 286, 220, kit.PORTRAIT_BACK, 0.8) for x in (MIDDLE - 250, MIDDLE + 250)],
                                 kit.rays_shape(MIDDLE, 280, 520, opacity=0.2)),
                     versus_shape(MIDDLE, 280, 130), header=124)
    plate = kit.panel(1000, 104, "light", kit.rect(498, 20, 4, 64, kit.LIGHT_TRACK), radius=26, shadow=0)
    return [
        sprite(f"PANEL_{name}", pt(576, y),
               sprite(f"Division_Num_{name}", pt(96, 58), image="TITLE_division_01", scale=0.62),
               sprite(semi_title, pt(MIDDLE, 64)), sprite(final_title, pt(MIDDLE, 64)),
               helmet(f"{name}_team1_clr", pt(MIDDLE - 250, 286), 1), helmet(f"{name}_team2_clr", pt(MIDDLE + 250, 286), 2),
               art=face, enter=enter),
        sprite(f"PANEL_{name}_part2", pt(576, y + PLATE_DROP),
               [label(f"{name}_team{side}_name", pt(500 * side - 250, 52), "", "title4", kit.INK) for side in (1, 2)],
               art=plate, enter=enter)]


def stakes(name, emblem, colour, words):
    return sprite(name, pt(576, 1380), label(f"{name}_label", pt(450, 490), words, "body2", style="italic_shadow"),
                  art=kit.svg(900, 560, kit.rays_shape(450, 260, 260, colour, 16, 0.6), kit.glow(450, 250, 240, colour, 0.4),
                              emblem))


screen("during_finals_layer", NO_LAYER_OFFSET,
       label("knockouts_title", pt(576, 366), "The knock-outs", "title1", style="italic_shadow"),
       card("semi1", 722, "TITLE_semi_01", "TITLE_final", "left"),
       card("semi2", 1322, "TITLE_semi_02", "TITLE_relegation", "right"),
       stakes("final_stakes", [kit.trophy_shape(450, 240, 360), kit.sparkle_shape(250, 130, 70), kit.sparkle_shape(660, 300, 50)],
              kit.YELLOW, "One win from the trophy"),
       stakes("relegation_stakes", [kit.shield_shape(450, 240, 340, kit.DANGER), kit.icon_shape("down", 450, 226, 170, kit.WHITE)],
              kit.BOWLING, "It all comes down to this"))
