"""The list of teams by region, and the question that follows a choice."""

from art import kit
from assetkit import picture
from assetkit.layout import *

# Each region's colour and skyline, which stands on y = 0 and is about 420 wide.
SKYLINES = {
    "americas": (kit.ORANGE, "M0,0 V-60 H36 V-110 H76 V-70 H100 V-130 H114 L122,-176 L130,-130 H144 V-50 H176 V-96 H216 "
                             "V-20 L290,-130 L330,-76 L366,-112 L440,0 Z"),
    "europe": (kit.BATTING, "M0,0 V-52 L30,-80 L60,-52 L90,-80 L120,-52 H150 V-124 H144 L172,-182 L200,-124 H194 V-56 H250 "
                            "V-100 H268 V-86 H286 V-100 H304 V-86 H322 V-100 H340 V-44 Q390,-110 440,-44 V0 Z"),
    "africa": (kit.YELLOW, "M0,0 L70,-92 H190 L260,-8 H318 L322,-70 L286,-112 H236 Q250,-150 300,-148 Q340,-176 384,-148 "
                           "Q432,-148 440,-112 H384 L342,-70 L348,-8 H440 V0 Z"),
    "subcontinent": (kit.PINK, "M20,0 L26,-120 L36,-140 L46,-120 L52,-30 H96 V-70 Q118,-118 140,-70 H168 Q140,-136 220,-166 "
                               "V-184 H224 V-166 Q304,-136 276,-70 H304 Q326,-118 348,-70 V-30 H392 L398,-120 L408,-140 "
                               "L418,-120 L424,0 Z"),
    "pacific": (kit.TEAL, "M0,0 L100,-124 H136 L220,-20 H250 Q246,-110 316,-168 L312,-20 H324 V-140 Q386,-96 396,-20 H440 "
                          "L426,0 Z"),
}
for region, (colour, outline) in SKYLINES.items():
    picture(f"IMAGE_region_{region}", kit.svg(1040, 230, kit.clipped(
        kit.rect(4, 26, 1032, 192, kit.WHITE, 34), kit.rect(0, 0, 34, 230, colour),
        kit.rect(0, 0, 1040, 230, kit.gradient(colour + "00", colour + "00", colour + "44", across=True)),
        kit.group(kit.path(outline, colour, opacity=0.4), at=(450, 219)))))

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
              sprite("team_helmet", pt(490, 350), sprite("ICON_team1_outline", (0.5, 0.5)), image="ICON_team1_base_clr",
                     scale=1.2),
              label("select_team_team_name", pt(490, 600), "", "title1", style="italic_shadow"),
              label("select_team_confirm_label", pt(490, 700), "Is this the club for you?", "body2", kit.SOFT_TEXT),
              button("BTN_no", pt(265, 870), art=kit.button(400, 150, "blue", "NO"), to="close_screen", sound="back"),
              button("BTN_yes", pt(715, 870), art=kit.button(400, 150, "main", "SIGN")),
              art=kit.panel(980, 1000, "dark", kit.rays_shape(490, 350, 300, opacity=0.35), title="YOUR CONTRACT"),
              enter="bottom"))
