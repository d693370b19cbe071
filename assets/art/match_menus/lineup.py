"""The menu between overs: its buttons, the line-up's cards and titles, the scorecards, and their help."""

from art import kit
from art.kit import circle, clipped, icon_shape, outline, polygon, rect, svg, text
from assetkit import help_entry, picture

picture("PANEL_hud_shade", svg(32, 960, rect(0, 0, 32, 960, (kit.NIGHT, kit.NIGHT, kit.NIGHT + "00"))))
picture("BTN_play", kit.button(500, 190, "main", "PLAY", icon="play"))
picture("BTN_auto_play", kit.button(500, 190, "main", "AUTO PLAY", icon="play", size=54))
picture("BTN_fast_track", kit.button(500, 190, "blue", "FAST TRACK", icon="fast", size=50))
picture("BTN_change", kit.button(360, 140, "gold", "CHANGE", icon="swap"))

CARD_WIDTH, CARD_HEIGHT = 1056, 420
# The portrait stands on the card's lower edge, inside this slanted window.
WINDOW = [(0, 0), (430, 0), (380, CARD_HEIGHT), (0, CARD_HEIGHT)]


def card(window_fill, *extras):
    box = (3, 8, CARD_WIDTH - 6, CARD_HEIGHT - 29)
    return svg(
        CARD_WIDTH, CARD_HEIGHT, rect(3, 18, *box[2:], kit.SHADOW, 36, opacity=0.5),
        clipped(rect(*box, kit.WHITE, 36),
                rect(*box, kit.DARK_PANEL), rect(0, 0, CARD_WIDTH, 98, kit.LIGHT), polygon(WINDOW, window_fill),
                clipped(polygon(WINDOW, kit.WHITE), kit.rays_shape(200, 230, 330, opacity=0.55)), extras),
        rect(*box, "none", 36, **outline(5, kit.EDGE)))


picture("PANEL_player_card_end_over",
        card(("#e2ffb0", "#a8dd55"), rect(858, 109, 176, 84, kit.NIGHT, 42, **outline(3, "#27387f"))))
picture("PANEL_player_card_end_over_2", card((kit.PORTRAIT_BACK, "#8fa5ee")))


TITLE_WIDTH, TITLE_HEIGHT = 800, 130


def side_title(words, icon, fill, from_left):
    """A slanted bar that comes in from one side of the layout box."""
    def across(x):
        return x if from_left else TITLE_WIDTH - x

    bar = [(across(x), y) for x, y in ((48, 6), (TITLE_WIDTH - 10, 6), (TITLE_WIDTH - 50, 112), (48, 112))]
    left = 84 if from_left else 96
    return svg(TITLE_WIDTH, TITLE_HEIGHT,
               kit.group(polygon(bar, kit.SHADOW, **outline(10, kit.SHADOW)), at=(0, 8), opacity=0.5),
               polygon(bar, fill, **outline(10, fill[1])), icon_shape(icon, left + 36, 59, 72),
               text(left + 100, 59, words, 58, anchor="start", shadow=True))


picture("TITLE_current_batsmen", side_title("AT THE CREASE", "bat", kit.BLUE, from_left=False))
picture("TITLE_current_bowler", side_title("BOWLING", "ball", ("#f6606a", "#cf2c3e"), from_left=True))

for side, x in (("left", 48 + 146), ("right", 146)):
    picture(f"BTN_scorecard_{side}",
            svg(340, TITLE_HEIGHT, kit.place(kit.button(292, 126, "light", "SCORECARD", size=39), x, 65)))

picture("ICON_versus_divider", svg(
    1056, 136, rect(3, 24, 1050, 84, kit.NIGHT, 42, **outline(4, kit.EDGE)),
    circle(528, 66, 58, kit.NIGHT, **outline(5, kit.EDGE)), text(524, 66, "VS", 60, kit.YELLOW)))

for words, icon in (("batting", "bat"), ("bowling", "ball")):
    picture(f"TITLE_{words}_scorecard", svg(
        1100, 170, kit.panel_shape(0, 20, 1100, 150, "dark", radius=36, shadow=0),
        icon_shape(icon, 140, 95, 88, kit.LIME), text(600, 95, f"{words.upper()} SCORECARD", 72, shadow=True)))

# The game writes ten points below the middle of the header.
picture("PANEL_scorecard_header", svg(1100, 140, rect(2, 28, 1096, 106, kit.BLUE, 28)))
picture("PANEL_scorecard_bar", svg(1100, 112, rect(2, 2, 1096, 108, (kit.WHITE, kit.LIGHT_ROW), 24)))
picture("ICON_star_player_white", svg(60, 60, kit.star_shape(30, 30, 54, kit.WHITE, kit.WHITE)))

help_entry("first_match_intro", "assistant",
           "Ten to win off two balls, %s! Each ball stops level with the top of the front pad, the moment to hit: "
           "tap the button on its side. The arrow keys hit too.", always=True)
help_entry("introduce_fast_track", "assistant",
           "The team finishes this innings for you, %s. Tap FAST TRACK to watch it done.",
           always=True)
help_entry("first_run_final_change_lineup_batting", "assistant",
           "It's the final, %s! You pick the batting order: tap CHANGE to send in someone else, or PLAY to begin.",
           always=True)
help_entry("first_run_final_change_lineup_bowling", "assistant",
           "Now to defend it, %s. Tap CHANGE to pick who bowls each over, then AUTO PLAY to watch it.", always=True)
help_entry("first_run_suggest_auto_play", "assistant",
           "A tough over, %s. Hit earlier, as the ball comes level with the top of the front pad, or tap FAST TRACK "
           "and leave it to the team.",
           always=True)
help_entry("change_batsmen_menu", "coach_batting",
           "Pick anyone who has yet to bat. The better his batting, the more runs he'll make and the harder he is "
           "to get out.", "Who's in next?", flipped=True)
help_entry("change_bowlers_menu", "coach_bowling",
           "Nobody may bowl two overs in a row, and each bowler has a limit. Save your best for their best batsmen.",
           "Who takes the ball?", flipped=True)
