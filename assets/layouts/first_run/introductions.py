"""The two screens that speak only through their help: the welcome, and the hand-over of the captaincy."""

from art import kit
from art.common.scenery import confetti, ground_card
from assetkit.layout import *


def ladder():
    """A flight of division steps with the trophy on the last."""
    steps = [("15", kit.GREY), ("12", kit.BRONZE), ("8", kit.SILVER), ("4", kit.BLUE), ("1", kit.GOLD)]
    parts = [kit.rays_shape(888, 190, 230, kit.YELLOW, opacity=0.7)]
    for index, (number, fill) in enumerate(steps):
        left, top = 76 + index * 181, 730 - index * 105
        parts += [kit.rect(left, top, 181, 940 - top, kit.DARK_PANEL, 16, **kit.outline(5)),
                  kit.rect(left - 4, top, 189, 34, fill, 14, **kit.outline(5)),
                  kit.text(left + 90, top + 74, "DIVISION", 26, kit.SOFT_TEXT, "plain"),
                  kit.text(left + 88, top + 132, number, 76, shadow=True)]
    return ground_card(1056, 1000, 700, kit.ellipse(528, 940, 500, 26, kit.INK, opacity=0.3), parts, kit.trophy_shape(890, 196, 240),
                       kit.line("M260,520 Q380,170 740,170", kit.LIME, 12, stroke_dasharray="2 30"),
                       kit.bat_shape(186, 596, 280, rotate=16), kit.ball_shape(470, 246, 92),
                       [kit.sparkle_shape(x, y, size) for x, y, size in ((750, 80, 54), (1010, 90, 40), (90, 120, 36), (300, 90, 26))],
                       stand=170)


screen("game_intro_screen",
       sprite("LOGO_MOX2_horizontal_full", (0.5, 0.915), scale=1.2, enter="top"),
       label("tagline", (0.5, 0.835), "Fifteen divisions. One trophy.", "title2", kit.WHITE, "italic_shadow"),
       sprite("ladder", pt(576, 916), art=ladder(), enter="right"))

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

STAGE_Y, PLATE_Y = 640, 980
stage = kit.svg(
    1152, 1000, kit.rays_shape(576, 500, 500, kit.YELLOW, opacity=0.5), confetti(1152, 860, 60),
    kit.circle(576, 500, 370, kit.GOLD, **kit.outline(12, kit.WHITE)),
    kit.clipped(kit.circle(576, 500, 364, kit.WHITE), kit.glow(576, 500, 360, opacity=0.8), kit.rays_shape(576, 500, 460, opacity=0.7)))
crossed_bats = kit.svg(900, 900, [kit.bat_shape(450, 450, 900, rotate=turn) for turn in (-138, 138)])


def duty(index, icon, colour, verb, what):
    tile = kit.panel(336, 270, "dark", kit.circle(168, 84, 60, colour, **kit.outline(6, kit.WHITE)),
                     kit.icon_shape(icon, 168, 84, 72), kit.text(168, 180, verb, 34, kit.SOFT_TEXT), kit.text(168, 222, what, 42))
    return sprite(f"duty{index}", pt(216 + 360 * index, 1282), art=tile, enter="bottom", delay=0.1 * index)


def plate(name, words=""):
    return sprite(f"{name}_plate", pt(576, PLATE_Y), label(f"{name}_name", (0.5, 0.53), words, "title2", style="italic"),
                  art=kit.panel(780, 130, "blue", radius=30), anchor=(0.5, 0.98))


screen("introduce_assistant_layer",
       sprite("stage", pt(576, STAGE_Y), art=stage),
       sprite("captain_heading", pt(576, 150), art=kit.title("OUR NEW CAPTAIN"), enter="top"),
       sprite("crossed_bats", pt(576, STAGE_Y), art=crossed_bats),
       sprite("captains_cap", pt(576, STAGE_Y), sprite("cap_trim", (0.5, 0.5), art=CAP_TRIM),
              art=kit.svg(620, 470, kit.path(CROWN, kit.WHITE), kit.path(BRIM, kit.WHITE)), scale=0.9, enter="top"),
       plate("club"),
       sprite("assistant_heading", pt(576, 150), art=kit.title("YOUR ASSISTANT")),
       plate("assistant"),
       duty(0, "shirt", kit.BATTING, "PICK THE", "ELEVEN"), duty(1, "star", kit.ORANGE, "SIGN THE", "STARS"),
       duty(2, "clipboard", kit.FIELDING, "HIRE THE", "COACHES"))

for page, character, words in (
        ("", "big_wig", "What a season! %s is stepping down, and the dressing room has spoken: the captain's cap is "
                        "yours."),
        ("1", "big_wig", "A captain does more than bat. You pick the eleven, sign the stars and hire the coaches. "
                         "Don't worry, you won't be doing it alone."),
        ("2", "assistant", "Hello, skipper! I'm your assistant. Whenever you're unsure what to do, just tap me at the "
                           "foot of the screen.")):
    help_entry(f"introduce_assistant_layer{page}", character, words, "A word, skipper?", always=True, dark=False)
