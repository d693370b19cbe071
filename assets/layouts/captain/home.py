"""The captain's hub, and the popup that shares his picture."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.captain.common import MIDDLE, WIDTH, name_plate, panel, plated_panel_shape, stage
from layouts.parts import back_button

HEIGHT = 930
TILE = (484, 356)


def tile(name, place, style, emblem, words, hint, to):
    middle, ink = TILE[0] / 2, kit.BUTTON_STYLES[style][2]
    art = kit.button(*TILE, style, None, kit.circle(middle, 110, 84, kit.NIGHT, opacity=0.9), emblem(middle, 110),
                     kit.text(middle, 234, words, 54, ink), kit.text(middle, 286, hint, 32, ink, "plain", opacity=0.8))
    return button(name, pt(WIDTH / 2 + (place % 2 - 0.5) * 512, 344 + place // 2 * 372), art=art, to=to)


def icon(name, colour):
    return lambda x, y: kit.icon_shape(name, x, y, 112, colour)


screen("captain_home_layer", CURRENCY_HUD,
    stage("YOUR CAPTAIN"),
    button("BTN_share_avatar", pt(1020, 730), label("share_label", (0.5, -0.12), "Share", "title4", style="italic_shadow"),
           art=kit.round_button("share", 140), to="share_profile_popup"),
    panel("PANEL_captain", kit.svg(WIDTH, HEIGHT, plated_panel_shape(HEIGHT)),
        name_plate("skill_captain_name", "StarIcon"),
        tile("BTN_skills", 0, "main", lambda x, y: kit.star_shape(x, y, 124), "SKILLS", "Train for the big games",
             "captain_skill_layer"),
        tile("BTN_edit_style", 1, "blue", lambda x, y: kit.ball_shape(x, y, 116), "STYLE", "How you bat and bowl",
             "captain_style_layer"),
        tile("BTN_edit_appearance", 2, "blue", icon("person", kit.LIME), "LOOK", "Face, hair and extras",
             "appearance_home_layer"),
        tile("BTN_stats", 3, "blue", lambda x, y: kit.trophy_shape(x, y, 120), "CAREER", "Records and awards",
             "captain_stats_layer")),
    back_button())

picture("avatar_bg", kit.svg(400, 480, kit.rect(0, 0, 400, 480, kit.GOLD), kit.rays_shape(200, 300, 520, opacity=0.45)),
        "EngineResources/{size}/PlayerComposite")

# The game frames the picture in white a little above the middle, and puts the label just below it.
screen("share_profile_popup", POP_UP,
    dim(),
    label("sharing_label", pt(576, 1100), "Sharing your picture...", "title3", style="italic_shadow", anchor="top"))
