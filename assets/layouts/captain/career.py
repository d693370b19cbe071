"""The captain's career: the screen, and the rows of its table. The season summary shows a season's row too."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.captain.common import MIDDLE, WIDTH
from layouts.parts import back_button

ROW_WIDTH, MARGIN, HEADER = 1152, 48, 110
CAREER_HEIGHT, SEASON_HEIGHT = 680, 620
FIGURES = (("runs_value", "RUNS"), ("wickets_value", "WICKETS"), ("highest_runs_value", "TOP SCORE"),
           ("best_bowling_value", "BEST BOWLING"))
AWARDS = (("ICON_trophy", "trophies_label", "CHAMPIONS"), ("ICON_helmet_orange", "most_runs_label", "MOST RUNS"),
          ("ICON_green_cap", "most_wickets_label", "MOST WICKETS"), ("ICON_helmet_pink", "most_sixes_label", "MOST SIXES"),
          ("ICON_helmet_blue", "player_of_season_label", "BEST PLAYER"))


def figures(x, y, width, height):
    """Four boxes about (x, y): their art, and their labels."""
    art, labels = [], []
    for i, (name, words) in enumerate(FIGURES):
        cx, cy = x + (i % 2 - 0.5) * (width + 12), y + (i // 2 - 0.5) * (height + 12)
        art += [kit.rect(cx - width / 2, cy - height / 2, width, height, kit.LIGHT_ROW, 22),
                kit.text(cx, cy + 38, words, 28, kit.MUTED_TEXT, "plain")]
        labels.append(label(name, pt(cx, cy - 18), "", "title1", kit.INK, scale=0.88))
    return art, labels


def award_x(place):
    return MIDDLE + (place - 2) * 204


def row_panel(height, *extras):
    return kit.svg(ROW_WIDTH, height, kit.panel_shape(MARGIN, 0, WIDTH, height - 12, "light", header=HEADER), extras,
                   [kit.text(award_x(i), height - 56, words, 25, kit.MUTED_TEXT, "plain")
                    for i, (_, _, words) in enumerate(AWARDS)])


def cell(layout, image, art, *children):
    screen(layout, NO_LAYER_OFFSET, sprite(image, (0.5, 0), *children, image=image, art=art, anchor="bottom"))


boxes, values = figures(MIDDLE, 262, 240, 130)
cell("season_stats_cell", "PANEL_stats", row_panel(SEASON_HEIGHT, boxes),
    label("season_number", pt(88, HEADER / 2), "", "title2", style="italic_shadow", anchor="left"),
    label("played_for_team", pt(1064, HEADER / 2), "", "title3", style="italic", anchor="right"),
    sprite("TITLE_division_01", pt(190, 262)),
    sprite("IMAGE_division1_trophy", pt(962, 262), scale=0.92),
    values,
    [sprite(icon, pt(award_x(i), 478), scale=0.94) for i, (icon, _, _) in enumerate(AWARDS)])

boxes, values = figures(798, 318, 268, 128)
frame = kit.rect(76, 124, 426, 334, kit.WHITE, 26)
picture("StarIcon_White", kit.icon("star", 56))
cell("career_stats_cell", "PANEL_stats_career",
    row_panel(CAREER_HEIGHT, boxes, kit.clipped(frame, kit.rect(76, 124, 426, 334, kit.GOLD),
                                                kit.rays_shape(289, 370, 420, opacity=0.45))),
    label("captain_name", pt(MIDDLE, HEADER / 2), "", "title2", style="italic_shadow"),
    sprite("StarIcon_White", pt(0, HEADER / 2), anchor=(1.25, 0.5)),
    label("stats_summary_label", pt(798, 150), "Career record", "title3", kit.INK, "italic"),
    placeholder("captain_avatar_node", pt(289, 458 - 300 * 0.42), scale=0.42),
    values,
    [[sprite(icon, pt(award_x(i) - 36, 536), scale=0.86),
      label(count, pt(award_x(i) + 26, 540), "", "body3", kit.INK, anchor="left")]
     for i, (icon, count, _) in enumerate(AWARDS)])


def row_button(*art):
    """Just tall enough to keep the past seasons out of view at first (a goal asks the player to scroll to one), and
    no taller, so that the season in progress ends above the help."""
    return kit.svg(WIDTH, 200, kit.group(*art, at=(0, 30)))


picture("BTN_achievements", row_button(kit.button(WIDTH, 140, "gold", "ACHIEVEMENTS", icon="trophy")))
picture("BTN_signin", row_button(kit.button(WIDTH, 140, "blue")))
picture("BTN_sign_GPGS", row_button(kit.icon_shape("trophy", 170, 60, 64), kit.text(570, 60, "SIGN IN FOR ACHIEVEMENTS", 50)))

screen("captain_stats_layer", CURRENCY_HUD, back_button())

help_entry("captain_stats_layer", "assistant",
           "Every run, wicket and award of your career is in my book. Scroll down to look back over each season.",
           "Scroll for past seasons", flipped=True, scrolling=True)
help_entry("captain_stats_layer_no_achievements", "assistant", "You need to sign in before you can see your achievements.",
           "Sign in first", always=True, flipped=True)
help_entry("captain_stats_layer_no_internet", "assistant",
           "I can't reach your achievements just now. Check your connection and try again.", "No connection",
           always=True, flipped=True)
