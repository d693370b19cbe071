"""The two screens that speak only through their help: the welcome, and the hand-over of the captaincy."""

from art import kit
from assetkit.layout import *

HALO = kit.rays(1300, opacity=0.22)


def ladder():
    """A flight of division steps with the trophy on the last."""
    steps = [("15", kit.GREY), ("12", kit.BRONZE), ("8", kit.SILVER), ("4", kit.BLUE), ("1", kit.GOLD)]
    parts = [kit.rays_shape(880, 190, 190, kit.YELLOW, opacity=0.6)]
    for index, (number, fill) in enumerate(steps):
        left, top = 20 + index * 190, 640 - index * 85
        parts += [kit.rect(left, top, 184, 790 - top, kit.DARK_PANEL, 22, **kit.outline(5, kit.EDGE)),
                  kit.rect(left, top, 184, 30, fill, 15, **kit.outline(5)),
                  kit.text(left + 92, top + 90, number, 72, shadow=True)]
    return kit.svg(1080, 800, parts, kit.trophy_shape(872, 186, 240),
                   kit.line("M130,540 Q300,130 720,170", kit.LIME, 10, stroke_dasharray="2 28"),
                   kit.bat_shape(96, 500, 290, rotate=-18), kit.ball_shape(400, 232, 84),
                   [kit.sparkle_shape(x, y, size) for x, y, size in ((740, 70, 54), (1010, 110, 40), (990, 280, 30))])


screen("game_intro_screen",
       sprite("LOGO_MOX2_horizontal_full", (0.5, 0.915), scale=1.2, enter="top"),
       label("tagline", (0.5, 0.835), "Fifteen divisions. One trophy.", "title2", kit.WHITE, "italic_shadow"),
       sprite("ladder", (0.53, 0.61), art=ladder(), enter="right"))

help_entry("game_intro_screen", "big_wig",
           "So you're the youngster everyone is talking about! There's a place for you in the bottom division. "
           "Time your shots, win your matches, and we'll see how far you climb.",
           "Welcome to the league!", always=True, dark=False)

CROWN = "M70,330 C60,130 190,50 320,50 C450,50 560,130 552,330 Z"
BRIM = "M64,318 Q310,270 558,318 Q640,400 590,446 Q310,370 32,446 Q-14,400 64,318 Z"
CAP_TRIM = kit.svg(
    620, 470, kit.line("M316,52 Q190,130 178,302 M316,52 Q436,130 446,302", kit.INK, 6, opacity=0.35),
    kit.path(CROWN, "none", **kit.outline(11)), kit.path(BRIM, kit.INK + "40", **kit.outline(11)),
    kit.line("M124,220 Q146,124 236,90", kit.WHITE, 18, opacity=0.45),
    kit.ellipse(316, 46, 34, 18, kit.GOLD, **kit.outline(8)), kit.shield_shape(312, 196, 170, kit.GOLD, "C"))

screen("introduce_assistant_layer",
       sprite("halo", (0.5, 0.66), art=HALO),
       sprite("captain_heading", (0.5, 0.9), art=kit.title("OUR NEW CAPTAIN"), enter="top"),
       sprite("captains_cap", (0.5, 0.66), sprite("cap_trim", (0.5, 0.5), art=CAP_TRIM),
              art=kit.svg(620, 470, kit.path(CROWN, kit.WHITE), kit.path(BRIM, kit.WHITE)), scale=1.25, enter="top"),
       sprite("assistant_heading", (0.5, 0.92), art=kit.title("YOUR ASSISTANT")),
       sprite("assistant_plate", (0.5, 0.505), label("assistant_name", (0.5, 0.53), "", "title2", style="italic"),
              art=kit.panel(780, 130, "blue", radius=30), anchor="top"))

for page, character, words in (
        ("", "big_wig", "What a season! %s is stepping down, and the dressing room has spoken: the captain's cap is "
                        "yours."),
        ("1", "big_wig", "A captain does more than bat. You pick the eleven, sign the stars and hire the coaches. "
                         "Don't worry, you won't be doing it alone."),
        ("2", "assistant", "Hello, skipper! I'm your assistant. Whenever you're unsure what to do, just tap me at the "
                           "foot of the screen.")):
    help_entry(f"introduce_assistant_layer{page}", character, words, "A word, skipper?", always=True, dark=False)
