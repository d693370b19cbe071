"""The season's leaders, during the season and after it, and the leaderboards behind them."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.parts import back_button, heading

CARD_WIDTH, CARD_HEIGHT = 516, 690
PORTRAIT_FLOOR = 500

# Panel name, label prefix, figure label, title picture, words, icon, colours.
BOARDS = [
    ("player_of_the_season", "man_of_the_season", "playerpoints", "player_of_season", "PLAYER OF THE SEASON", "crown", kit.GOLD),
    ("most_runs", "most_runs", "player_runs", "most_runs", "MOST RUNS", "bat", ("#8fc4ff", kit.BATTING)),
    ("most_sixes", "most_sixes", "player_sixes", "most_sixes", "MOST SIXES", "bolt", ("#c9b0ff", kit.PURPLE)),
    ("most_wickets", "most_wickets", "player_wickets", "most_wickets", "MOST WICKETS", "stumps", ("#ffab9c", kit.BOWLING)),
]


def leader_card(words, icon, colours):
    middle = CARD_WIDTH / 2
    return kit.panel(
        CARD_WIDTH, CARD_HEIGHT, "light",
        kit.clipped(kit.rect(2, 2, CARD_WIDTH - 4, CARD_HEIGHT - 14, kit.WHITE, 40),
                    kit.rect(0, 90, CARD_WIDTH, PORTRAIT_FLOOR - 90, colours),
                    kit.rays_shape(middle, 360, 420, opacity=0.45),
                    kit.rect(0, 0, CARD_WIDTH, 90, kit.BLUE),
                    kit.rect(0, PORTRAIT_FLOOR, CARD_WIDTH, 84, kit.DARK_PANEL)),
        kit.text(middle, 47, words, min(48, 780 / len(words)), shadow=True),
        kit.circle(60, 150, 40, kit.INK, opacity=0.3), kit.icon_shape(icon, 60, 150, 52, kit.WHITE),
        kit.icon_shape("right", CARD_WIDTH - 48, 630, 40, kit.MUTED_TEXT))


def leader_panels(top):
    middle = CARD_WIDTH / 2
    for i, (name, prefix, figure, _, words, icon, colours) in enumerate(BOARDS):
        column, row = i % 2, i // 2
        yield button(
            f"PANEL_{name}", pt(306 + 540 * column, top + CARD_HEIGHT / 2 + (CARD_HEIGHT + 16) * row),
            avatar(f"AVATAR_{name}", pt(middle, PORTRAIT_FLOOR), anchor="bottom", scale=0.84),
            label(f"{prefix}_playername", pt(middle, 542), "No leader yet", "title3", style="italic"),
            sprite(f"{prefix}_star_sprite", pt(40, 542), image="ICON_leader_star", art=kit.star(50), anchor="top_right"),
            label(f"{prefix}_{figure}", pt(middle, 630), "", "title2", kit.INK),
            image=f"PANEL_leader_{name}", art=leader_card(words, icon, colours), to="rankings_layer",
            enter="right" if column else "left", delay=0.08 * row)


screen("rankings_summary_layer", CURRENCY_HUD,
       heading("SEASON LEADERS"),
       leader_panels(310),
       label("hint", pt(576, 1770), "Tap a card to see the top ten", "body3", kit.SOFT_TEXT),
       back_button())

screen("post_season_summary",
       sprite("heading", pt(576, 140), art=kit.title("SEASON AWARDS", 92), enter="top"),
       label("hint", pt(576, 236), "Tap a card to see the top ten", "body3", kit.SOFT_TEXT),
       leader_panels(300),
       button("BTN_next", (0.82, 0.055), to="division_change_layer", sound="forward", enter="right"))

help_entry("post_season_summary", "big_wig",
           "These are the players everyone is talking about. Score the runs or take the wickets and your face goes up here.",
           "The best of the season")

for _, _, _, title, words, icon, colours in BOARDS:
    picture(f"TITLE_{title}", kit.svg(
        1152, 150, kit.place(kit.ribbon(960, 140, fill=colours), 576, 75), kit.icon_shape(icon, 200, 70, 84, kit.INK),
        kit.text(630, 70, words, min(72, 1220 / len(words)), kit.INK)))

# The rows are wider than their faces, which leaves room for the arrows at the sides.
picture("PANEL_rankings_large", kit.svg(
    1152, 220, kit.panel_shape(130, 6, 892, 208, "dark", 32, shadow=12),
    kit.clipped(kit.rect(134, 10, 884, 190, kit.WHITE, 30), kit.path("M130 0H334L310 204H130Z", kit.GOLD),
                kit.rays_shape(236, 130, 130, opacity=0.5))))
# The club's name is written in pale grey, so it has a dark tab.
for suffix, style in ("", "light"), ("_captain", "highlight"):
    picture(f"PANEL_rankings_small{suffix}", kit.svg(
        1152, 132, kit.panel_shape(130, 0, 892, 130, style, 26, shadow=4), kit.circle(196, 63, 38, kit.LIGHT_TRACK),
        kit.polygon([(274, 68), (830, 68), (814, 118), (258, 118)], kit.gradient(kit.INK, kit.DARK_PANEL[0], across=True))))

screen("ranking_table_layer",
       sprite("title", (0, 0.87), image="TITLE_player_of_season", anchor="left"),
       label("no_entries", (0.5, 0.5), "Nobody is on this board yet", "body2", kit.SOFT_TEXT))

screen("rankings_layer",
       sprite("heading", pt(576, 100), art=kit.title("TOP TEN", 72), enter="top"),
       element("pageindex", "pageindex", (0.5, 0.095)),
       button("ICON_arrow_left", (0.058, 0.5)),
       button("ICON_arrow_right", (0.942, 0.5)),
       back_button())
