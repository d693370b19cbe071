"""Fast track: the win predictor, whose meters the screen before a match shows too, and the graph of the runs."""

from art import kit
from art.kit import circle, clipped, icon_shape, line, outline, rect, svg, text
from assetkit import help_entry, picture

picture("TITLE_fast_track", svg(
    1056, 176, kit.panel_shape(0, 16, 1056, 156, "dark", radius=36, shadow=0),
    icon_shape("fast", 230, 94, 100, kit.LIME),
    text(600, 94, "FAST TRACK", 92, shadow=True)))
picture("BTN_start", kit.button(640, 220, "main", "START", icon="fast", size=84))
help_entry("fast_track_screen", "assistant",
           "Fast track is free. Your players' skills and your coaches decide each ball, and the predictor shows who is "
           "likely to win from here.", "How does it work?", flipped=True)

# Helmets, names and meters hang at fractions of the picture's height, so the panel fills only its lower part.
TEAMS_BOX = (3, 204, 1050, 880)
picture("PANEL_prematch_teams", svg(
    1056, 1100, rect(3, 216, 1050, 880, kit.SHADOW, 44, opacity=0.4),
    clipped(rect(*TEAMS_BOX, kit.WHITE, 44),
            rect(*TEAMS_BOX, (kit.PORTRAIT_BACK, kit.LIGHT, kit.LIGHT)), kit.rays_shape(528, 528, 560, opacity=0.9),
            rect(0, 200, 1056, 124, kit.BLUE), rect(0, 830, 1056, 270, kit.DARK_PANEL)),
    rect(*TEAMS_BOX, "none", 44, **outline(5, kit.EDGE)),
    text(528, 264, "HEAD TO HEAD", 58, shadow=True), text(522, 528, "VS", 150, kit.GOLD, edge=9, shadow=True),
    rect(72, 980, 912, 64, kit.LIGHT_ROW, 18, **outline(3, kit.SOFT_TEXT))))
# On a pale track and outlined, a meter shows in any team's colour.
for team in (1, 2):
    picture(f"METER_skill_team{team}_large",
            svg(868, 40, rect(2, 2, 864, 36, (kit.WHITE, "#c4cbe0"), 8, **outline(4))))

USER, OPPOSITION = "#abff00", "#ff00ff"
GRID_WIDTH, GRID_HEIGHT = 780, 900


def graph_panel(heading, key_words):
    """The key is at the foot, because wickets pile up over the top of the graph. The first innings draws only the side
    that bats, in its colour, which may be either: only the chase, which draws both, has a key."""
    key = [[circle(x, 1176, 14, colour), text(x + 26, 1176, words, 34, kit.SOFT_TEXT, "plain", "start")]
           for x, colour, words in key_words]
    return kit.panel(1080, 1270, "dark", text(56, 62, heading, 44, anchor="start"), key)


picture("PANEL_worm_base_first_innings", graph_panel("FIRST INNINGS", ()))
picture("PANEL_worm_base_second_innings", graph_panel("THE CHASE", ((190, USER, "YOU"), (740, OPPOSITION, "OPPOSITION"))))
# The axes' labels hang at fractions of this picture.
picture("PANEL_worm_overlay", svg(1100, 1100, rect(150, 24, 836, 944, kit.NIGHT, 20, **outline(3, "#27387f"))))
picture("graphArea", svg(
    GRID_WIDTH, GRID_HEIGHT,
    [line(f"M0 {GRID_HEIGHT * (1 - 0.97 * row / 6):g}h{GRID_WIDTH}", kit.EDGE, 3, opacity=0.4) for row in range(1, 7)],
    line(f"M2 0V{GRID_HEIGHT - 2}H{GRID_WIDTH}", kit.SOFT_TEXT, 4)))
for name, colour in (("worm_wicket", USER), ("worm_wicket_opponent", OPPOSITION)):
    picture(name,
            svg(60, 60, circle(30, 30, 26, kit.WHITE, **outline(6, colour)), text(30, 30, "W", 30, kit.INK, "plain")))

picture("PANEL_fast_track_base", svg(1080, 150, rect(0, 0, 1080, 150, kit.BLUE, 36)))
picture("PANEL_fast_track_text", kit.title("FAST TRACK", 88))
picture("PANEL_fast_track_arrows", svg(
    330, 130, [line(f"M{20 + 80 * i} 16l50 49l-50 49", kit.LIME, 26, opacity=0.2 + 0.2 * i) for i in range(4)]))
picture("BTN_pause_fast_track", kit.button(400, 150, "blue", "TAKE OVER", icon="pause", size=42))
