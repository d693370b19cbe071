"""The captain asks for a rating."""

from art import kit
from assetkit.layout import *

WIDTH = 1000
MIDDLE = WIDTH / 2
FOOT = 800

stage = kit.clipped(
    kit.rect(56, 176, WIDTH - 112, FOOT - 176, kit.WHITE, 36), kit.rect(0, 176, WIDTH, FOOT, kit.BLUE),
    kit.rays_shape(MIDDLE, 600, 620, count=16),
    [kit.star_shape(*kit.polar(MIDDLE, 660, 390, angle), 150 - abs(angle) / 2, rotate=angle / 2)
     for angle in (-64, -32, 0, 32, 64)])

screen("rating_prompt_layer",
    sprite("PANEL_rating", (0.5, 0.51),
        avatar("player_rating_avatar", pt(MIDDLE, FOOT), anchor="bottom"),
        label("rate_game_label", pt(MIDDLE, 940), "If you are enjoying Sweet Spot, a rating helps other players find it.",
              "body2"),
        button("BTN_rate", pt(MIDDLE, 1150), art=kit.button(620, 160, "main", "RATE IT", icon="star"), to="close_screen"),
        button("BTN_no_thanks", pt(MIDDLE, 1310), art=kit.button(620, 130, "blue", "NO THANKS"), to="close_screen",
               sound="button_close"),
        art=kit.panel(WIDTH, 1440, "dark", stage, title="HAVING A GOOD INNINGS?", header=140, radius=48), enter="bottom"))
