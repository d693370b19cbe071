"""The captain's own season. The game puts his figures in the middle, a third of the way up."""

from art import kit
from art.common.scenery import confetti, stumps_shape, turf_shape
from assetkit.layout import *

stage = kit.svg(1152, 520, kit.glow(576, 270, 250, kit.YELLOW, 0.6), kit.rays_shape(576, 260, 260, kit.YELLOW, opacity=0.7),
                confetti(1152, 440, 46))

kit_bag = kit.svg(
    760, 370, turf_shape(380, 296, 340), stumps_shape(380, 300),
    kit.group(kit.bat_shape(0, 0, 310), at=(250, 162), rotate=22), kit.ball_shape(510, 268, 70))

screen("season_summary_layer",
       sprite("heading", pt(576, 130), art=kit.title("SEASON COMPLETE", 92), enter="top"),
       sprite("stage", pt(576, 440),
              avatar("captain_portrait", pt(576, 430), anchor="bottom", scale=0.9),
              sprite("name_plate", pt(576, 470), label("captain_name", (0.5, 0.54), "", "title2", kit.INK, "italic"),
                     art=kit.ribbon(760, 104, fill=kit.GOLD)),
              art=stage, enter="top", delay=0.1),
       sprite("kit_bag", pt(600, 1590), art=kit_bag, enter="bottom"),
       button("BTN_next", (0.82, 0.055), to="post_season_summary", sound="forward", enter="right", keep_to_foot=True))

help_entry("season_summary_layer", "big_wig",
           "That is stumps on the season. Here is what you did with bat and ball, and it all goes in your career record.",
           "Your season in numbers")
