"""The frame round the scorecard pages after a match. Its foot row keeps to the window's foot, as in the match."""

from art import kit
from assetkit.layout import *

screen("scorecard_screen",
       label("swipe_hint", pt(60, 1944), "Swipe for batting and bowling", "body3", kit.SOFT_TEXT, "italic", anchor="left"),
       button("BTN_next", pt(944, 1950), to="match_summary", sound="forward", enter="right"))
