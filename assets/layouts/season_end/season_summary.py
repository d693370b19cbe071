"""The captain's own season. The game puts his figures in the middle, a third of the way up."""

import random

from art import kit
from assetkit.layout import *


def confetti(width, height, count):
    chance = random.Random(73)
    colours = kit.YELLOW, kit.LIME, kit.PINK, kit.TEAL, kit.WHITE, kit.ORANGE
    return [kit.group(kit.rect(-12, -6, 24, 12, chance.choice(colours), 3), rotate=chance.uniform(0, 180),
                      at=(chance.uniform(30, width - 30), chance.uniform(30, height - 30)), opacity=0.85)
            for _ in range(count)]


stage = kit.svg(1152, 520, kit.glow(576, 270, 250, kit.YELLOW, 0.6), kit.rays_shape(576, 260, 260, kit.YELLOW, opacity=0.7),
                confetti(1152, 440, 46))

kit_bag = kit.svg(
    760, 330, kit.ellipse(380, 300, 340, 24, kit.NIGHT, opacity=0.6),
    [kit.rect(x, 60, 22, 240, kit.WOOD, 10, **kit.outline()) for x in (310, 369, 428)],
    [kit.rect(x, 46, 56, 14, kit.WOOD, 7, **kit.outline(4)) for x in (322, 382)],
    kit.group(kit.bat_shape(0, 0, 310), at=(250, 162), rotate=22), kit.ball_shape(510, 268, 70))

screen("season_summary_layer",
       sprite("heading", pt(576, 130), art=kit.title("SEASON COMPLETE", 92), enter="top"),
       sprite("stage", pt(576, 440),
              avatar("captain_portrait", pt(576, 430), anchor="bottom", scale=0.9),
              sprite("name_plate", pt(576, 470), label("captain_name", (0.5, 0.54), "", "title2", kit.INK, "italic"),
                     art=kit.ribbon(760, 104, fill=kit.GOLD)),
              art=stage, enter="top", delay=0.1),
       sprite("kit_bag", pt(620, 1600), art=kit_bag, enter="bottom"),
       button("BTN_next", (0.82, 0.055), to="post_season_summary", sound="forward", enter="right"))

help_entry("season_summary_layer", "big_wig",
           "That is stumps on the season. Here is what you did with bat and ball, and it all goes in your career record.",
           "Your season in numbers")
