"""The season's home, and the two panels that it can hold: the league table and the knock-outs."""

from art import kit
from art.common.scenery import ground_card, stumps_shape
from assetkit import picture
from assetkit.layout import *
from layouts.helmets import disc_shape, helmet, versus_shape

WIDTH = 1056
MIDDLE = WIDTH / 2
TOP_ROW = 214

# The game puts the play button a quarter of the panel's width and 0.55 of its height from the panel's position, so the
# anchor is set off by as much from where the button belongs.
NEXT_TOP, NEXT_HEIGHT, PLAY_Y = 1622, 232, 1775
PLAY_HEIGHT_SHARE = (NEXT_TOP + NEXT_HEIGHT - PLAY_Y) / NEXT_HEIGHT
next_match = kit.svg(WIDTH, NEXT_HEIGHT, kit.rect(0, 0, WIDTH, 68, kit.gradient(
    kit.NIGHT + "00", kit.NIGHT + "cc", kit.NIGHT + "cc", kit.NIGHT + "00", across=True)))

screen("season_home_layer", CURRENCY_HUD, BOTTOM_HUD,
       sprite("LOGO_MOX2_horizontal", pt(28, TOP_ROW), image="LOGO_MOX2_horizontal_full", anchor="left", scale=0.54),
       placeholder("cross_promo_tile", pt(28, TOP_ROW)),
       sprite("PANEL_next_bonus", pt(1128, TOP_ROW),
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

BOARD_WIDTH, ROW_WIDTH = 1112, 1084
picture("PANEL_league_table", kit.panel(240, 240, "light"))
# These lie over the plain rows, and are wide enough to hold the helmets that the game hangs on a row's left edge.
for name, style in ("PANEL_league_row", "row"), ("PANEL_league_row_user", "highlight"):
    picture(name, kit.svg(ROW_WIDTH, 148, kit.panel_shape(0, 18, ROW_WIDTH, 130, style, 28, shadow=0)))

FIXTURE_HEIGHT, BAND = 206, 84
CENTRE = BOARD_WIDTH / 2
table_header = kit.svg(
    BOARD_WIDTH, BAND, kit.rect(2, 2, BOARD_WIDTH - 4, 200, kit.BLUE[1], 40), kit.rect(2, 2, BOARD_WIDTH - 4, 100, kit.BLUE, 40),
    kit.text(44, 44, "LEAGUE TABLE", 48, anchor="start", shadow=True))
fixture = kit.panel(
    BOARD_WIDTH, FIXTURE_HEIGHT, "dark",
    kit.clipped(kit.rect(4, 4, BOARD_WIDTH - 8, FIXTURE_HEIGHT - 18, kit.WHITE, 38),
                kit.glow(CENTRE, 100, 330, "#7fa2ff", 0.45), kit.rays_shape(CENTRE, 100, 420, opacity=0.16),
                kit.mirrored(kit.path("M0,0H216L180,210H0Z", (kit.LIGHT, kit.PORTRAIT_BACK)), about=CENTRE)))


def fixture_side(side, inwards):
    return [helmet(f"ICON_team{side}_base_clr", pt(CENTRE - inwards * 456, 96), side, scale=0.6),
            label(f"fixture_team{side}_name", pt(CENTRE - inwards * 212, 76), "", "title3"),
            label(f"fixture_team{side}_nick", pt(CENTRE - inwards * 212, 128), "", "title4", kit.SOFT_TEXT, "italic")]


GROUND_HEIGHT = 660
ground = ground_card(
    BOARD_WIDTH, GROUND_HEIGHT, 320, kit.ellipse(CENTRE, 520, 190, 16, kit.INK, opacity=0.25), stumps_shape(CENTRE, 516, 1.15),
    kit.bat_shape(CENTRE - 138, 366, 340, rotate=18), kit.ball_shape(CENTRE + 150, 494, 70),
    kit.rect(0, 552, BOARD_WIDTH, 110, kit.DARK_PANEL), kit.trophy_shape(150, 598, 70),
    kit.text(CENTRE + 40, 598, "WIN THE FINAL TO GO UP A DIVISION", 44, shadow=True))
note = kit.svg(760, 76, kit.rect(2, 2, 756, 72, kit.NIGHT, 36, **kit.outline(3, "#27387f")), kit.trophy_shape(56, 38, 52),
               kit.text(408, 38, "The top four reach the semi-finals", 38, kit.SOFT_TEXT, "plain"))

screen("league_table_layer", NO_LAYER_OFFSET,
       sprite("next_fixture", pt(576, 278), fixture_side(1, 1), fixture_side(2, -1), art=fixture, anchor="top"),
       # Between the two sides, below the top row, which a promotion may fill from the logo to the bonus countdown.
       sprite("TITLE_division_01", pt(576, 381), scale=0.7),
       sprite("PANEL_league_table_header", pt(576, 486),
              label("total_match_player", pt(BOARD_WIDTH - 44, 44), "", "body3", "dbe4ff", anchor="right"),
              art=table_header, anchor="top"),
       sprite("ground_view", pt(576, 1250), art=ground),
       sprite("semi_finals_note", pt(576, 1550), art=note))

CARD_HEIGHT = 580
PLATE_DROP = 205  # The game keeps the names a tenth of the layout's height below the middle of their card.


def band(words, colour=kit.WHITE):
    """A card's title, on the band across its top; inset so that the card's edge shows around it."""
    return kit.svg(WIDTH, 124, kit.clipped(kit.rect(4, 4, WIDTH - 8, 300, kit.WHITE, 38), kit.rect(0, 0, WIDTH, 124, kit.BLUE)),
                   kit.text(MIDDLE, 64, words, 60, colour, shadow=True))


def card(name, y, title, words, other_title, other_words, enter):
    """The first card serves for the final too, which it shows without a band: the final's title heads the stage."""
    face = kit.panel(WIDTH, CARD_HEIGHT, "dark",
                     kit.clipped(kit.rect(4, 124, WIDTH - 8, CARD_HEIGHT - 140, kit.WHITE, 36),
                                 kit.glow(MIDDLE, 280, 480, "#7fa2ff", 0.5),
                                 kit.rays_shape(MIDDLE, 280, 520, opacity=0.2)),
                     [disc_shape(x, 282, 144) for x in (MIDDLE - 250, MIDDLE + 250)],
                     versus_shape(MIDDLE, 280, 120))
    plate = kit.panel(1000, 104, "light", kit.rect(498, 20, 4, 64, kit.LIGHT_TRACK), radius=26, shadow=0)
    titles = [sprite(title, pt(MIDDLE, 62), image=f"{title}_band", art=band(words))]
    if other_title:
        titles.append(sprite(other_title, pt(MIDDLE, 62), image=f"{other_title}_band", art=band(other_words)))
    return [
        sprite(f"PANEL_{name}", pt(576, y), titles,
               sprite(f"Division_Num_{name}", pt(96, 58), image="TITLE_division_01", scale=0.62),
               [helmet(f"{name}_team{side}_clr", pt(MIDDLE + 500 * side - 750, 280), side, scale=0.8) for side in (1, 2)],
               art=face, enter=enter),
        sprite(f"PANEL_{name}_part2", pt(576, y + PLATE_DROP),
               [label(f"{name}_team{side}_name", pt(500 * side - 250, 52), "", "title4", kit.INK) for side in (1, 2)],
               art=plate, enter=enter)]


def stakes(name, emblem, colour, words):
    return sprite(name, pt(576, 1380), label(f"{name}_label", pt(450, 490), words, "body2", style="italic_shadow"),
                  art=kit.svg(900, 560, kit.rays_shape(450, 260, 260, colour, 16, 0.6), kit.glow(450, 250, 240, colour, 0.4),
                              emblem))


# The final's title heads the stage rather than its card, so that it stays when the relegation card takes the card's
# place: it names the stage, of which both matches are part.
picture("TITLE_finals", kit.title("FINALS", 72, kit.GOLD))

screen("during_finals_layer", NO_LAYER_OFFSET,
       sprite("TITLE_final", pt(576, 352), image="TITLE_finals", enter="top"),
       card("semi1", 722, "TITLE_semi_01", "SEMI-FINAL 1", None, None, "left"),
       card("semi2", 1322, "TITLE_semi_02", "SEMI-FINAL 2", "TITLE_relegation", "RELEGATION MATCH", "right"),
       stakes("final_stakes", [kit.trophy_shape(450, 240, 360), kit.sparkle_shape(250, 130, 70), kit.sparkle_shape(660, 300, 50)],
              kit.YELLOW, "One win from the trophy"),
       stakes("relegation_stakes", [kit.shield_shape(450, 240, 340, kit.DANGER), kit.icon_shape("down", 450, 226, 170, kit.WHITE)],
              kit.BOWLING, "It all comes down to this"))
