"""The captain's own season: the game puts his row of figures across the middle, a third of the way up."""

from assetkit.layout import *

screen("season_summary_layer",
       button("BTN_next", (0.82, 0.055), to="post_season_summary", sound="forward", enter="right"))

help_entry("season_summary_layer", "big_wig",
           "That is stumps on the season. Here is what you did with bat and ball, and it all goes in your career record.",
           "Your season in numbers")
