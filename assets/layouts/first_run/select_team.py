"""The list of teams by region, and the question that follows a choice."""

from art import kit
from assetkit.layout import *

screen("select_team_screen",
       sprite("heading", (0.5, 0.935), art=kit.title("PICK YOUR CLUB", 80), enter="top"),
       label("subheading", (0.5, 0.885), "Every club starts out as strong as any other", "body4", kit.SOFT_TEXT),
       button("BTN_back", (0.09, 0.94), to="close_screen", sound="back"))

help_entry("select_team_screen", "big_wig",
           "Clubs from all over the world play in this league. Tap a region to see who is looking for a player.",
           "Tap a region", scrolling=True)
help_entry("select_team_screen_team", "big_wig",
           "Pick the name and colours you like best. How far the club goes is down to you.", "Now tap a club",
           scrolling=True)

screen("select_team_confirmation_screen", POP_UP,
       dim(),
       sprite("panel", (0.5, 0.52),
              label("select_team_team_name", pt(490, 250), "", "title1", style="italic_shadow"),
              label("select_team_confirm_label", pt(490, 350), "Is this the club for you?", "body2", kit.SOFT_TEXT),
              button("BTN_no", pt(265, 500), art=kit.button(400, 150, "blue", "NO"), to="close_screen", sound="back"),
              button("BTN_yes", pt(715, 500), art=kit.button(400, 150, "main", "SIGN")),
              art=kit.panel(980, 630, "dark", title="YOUR CONTRACT"),
              enter="bottom"))
