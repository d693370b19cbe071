"""The prize wheel that opens a season. A segment is a quarter, drawn pointing up, with the hub at its foot."""

import math

from art import kit
from assetkit import picture
from assetkit.layout import *

RADIUS = 440
BASE = 1040
HALF_CHORD = RADIUS * math.sin(math.radians(45))
SEGMENT_WIDTH = 624
SEGMENTS = {"batting": kit.BATTING, "bowling": kit.BOWLING, "fielding": kit.FIELDING, "mystery": kit.PURPLE}


def arc(x, y, radius, start, end):
    """A slice from the hub, between two angles."""
    (x1, y1), (x2, y2) = kit.polar(x, y, radius, start), kit.polar(x, y, radius, end)
    return f"M{x} {y}L{x1:.1f} {y1:.1f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x2:.1f} {y2:.1f}Z"


def face_icon(*emblem):
    """The segment's name is the game's own label, nearer the hub, so that it stays when the prize replaces the icon."""
    return kit.svg(300, 240, emblem)


for name, colour in SEGMENTS.items():
    hub = (SEGMENT_WIDTH / 2, RADIUS)
    picture(f"spinwheel_segment_{name}", kit.svg(
        SEGMENT_WIDTH, RADIUS, kit.path(arc(*hub, RADIUS, -45, 45), (kit.lighter(colour, 0.2), kit.darker(colour, 0.3))),
        [kit.path(arc(*hub, RADIUS, start, start + 10), kit.WHITE, opacity=0.09) for start in range(-45, 45, 20)]))

picture("ICON_batting_spinwheel", face_icon(kit.bat_shape(150, 96, 210, rotate=48),
                                            kit.ball_shape(204, 130, 56)))
picture("ICON_bowling_spinwheel", face_icon(
    [kit.line(f"M{x} {y}h50", kit.WHITE, 9, opacity=0.7) for x, y in ((44, 72), (24, 102), (44, 132))],
    kit.ball_shape(168, 102, 132, kit.WHITE)))
picture("ICON_fielding_spinwheel", face_icon(
    kit.icon_shape("glove", 150, 108, 140, kit.INK), kit.icon_shape("glove", 150, 100, 140),
    kit.ball_shape(222, 62, 54)))
picture("ICON_mystery_spinwheel", face_icon(
    kit.cash_shape(78, 118, 96, rotate=-14), kit.token_shape(222, 118, 84),
    kit.text(150, 100, "?", 170, kit.GOLD, "plain", edge=7)))
picture("MSG_1skillpoint_spinwheel", kit.svg(
    340, 190, kit.text(170, 70, "+1", 120, kit.GOLD, edge=7), kit.text(170, 152, "SKILL POINT", 46, edge=5)))

middle = BASE / 2
picture("spinwheel_base", kit.svg(
    BASE, BASE, kit.circle(middle, middle + 14, 502, kit.SHADOW, opacity=0.45),
    kit.circle(middle, middle, 500, kit.GOLD, **kit.outline(7)), kit.circle(middle, middle, 472, "none", **kit.outline(34, "#c27808")),
    kit.circle(middle, middle, RADIUS + 6, kit.INK),
    [[kit.glow(*at, 30, opacity=0.7), kit.circle(*at, 11, "#fffbe6")]
     for at in (kit.polar(middle, middle, 472, angle) for angle in range(0, 360, 15))]))
picture("spinwheel_dividers", kit.svg(
    2 * RADIUS + 40, 2 * RADIUS + 40,
    [kit.group(kit.line(f"M0 0V{-RADIUS}", kit.INK, 18), kit.line(f"M0 0V{-RADIUS}", kit.WHITE, 8),
               kit.circle(0, 6 - RADIUS, 16, kit.SILVER, **kit.outline(5)), at=(RADIUS + 20, RADIUS + 20), rotate=angle)
     for angle in range(45, 360, 90)]))
picture("spinwheel_tint", kit.svg(
    2 * RADIUS + 20, 2 * RADIUS + 20, kit.path(arc(RADIUS + 10, RADIUS + 10, RADIUS, 45, 315), kit.NIGHT, opacity=0.65),
    kit.path(arc(RADIUS + 10, RADIUS + 10, RADIUS, -45, 45), "none", **kit.outline(12, "#ffe27a"))))
picture("spinwheel_centre", kit.svg(
    200, 200, kit.circle(100, 100, 90, kit.GOLD, **kit.outline(7)), kit.ball_shape(100, 100, 146)))
# Drawn in the top half, so that its tip just reaches into the segments.
picture("spinwheel_pointer", kit.svg(
    130, 300, kit.path("M65 162L18 76A53 53 0 1 1 112 76Z", kit.DANGER, **kit.outline(7), transform="translate(0 8)"),
    kit.circle(65, 60, 20, kit.WHITE, **kit.outline(5))))


screen("level_up_reward_layer", CURRENCY_HUD,
    sprite("rays", (0.5, 0.5), art=kit.rays(760, "#ffe27a", 18, 0.5), scale=2.2),
    sprite("title", pt(576, 290), art=kit.title("NEW SEASON SPIN", 96), enter="top"),
    label("subtitle", pt(576, 396), "Win a skill point or a mystery prize", "title3", kit.SOFT_TEXT, enter="top"),
    button("BTN_collect", pt(576, 1626), art=kit.button_states(520, 150, "main", "COLLECT")),
    button("BTN_try_again", pt(576, 1774), art=kit.button_states(520, 120, "blue", "SPIN AGAIN", icon="video")))

help_entry("level_up_reward_layer", "assistant",
           "Every new season starts with a free spin. Tap once to set the wheel going, and again to stop it.",
           "Give it a spin!", first=True)
help_entry("level_up_reward_layer_idle", "assistant",
           "A skill point makes your captain better for good. A mystery prize pays dollars or tokens.", "Every spin wins!")
