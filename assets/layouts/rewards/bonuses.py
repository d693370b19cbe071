"""The daily bonus, the consolation for a missed day, and the gift for coming back."""

import random

from art import kit
from assetkit import picture
from assetkit.animation import Skeleton, wave
from assetkit.layout import *
from layouts.economy import setback
from layouts.parts import VELVET, niche, price_icon

WIDTH = 1000
MIDDLE = WIDTH / 2
TRACK_DAYS, TRACK_COLUMNS = 30, 15

HEAP = [(0, -92), (-62, -34), (62, -38), (-124, 26), (0, 18), (124, 24), (-186, 84), (186, 84), (-64, 82), (64, 84)]


def heap(shape, size):
    return kit.svg(600, 400, kit.ellipse(300, 352, 280, 34, kit.SHADOW, opacity=0.4),
                   [shape(300 + x, 200 + y, size, rotate=(i * 37) % 30 - 12) for i, (x, y) in enumerate(HEAP)])


def gift_box(x, y, scale=1):
    edge = kit.outline(7)
    return kit.group(
        kit.mirrored(kit.path("M0-84C-30-170-130-160-104-104Q-88-80 0-84Z", kit.GOLD, **edge)),
        kit.rect(-112, -40, 224, 170, kit.DANGER, 14, **edge), kit.rect(-108, -20, 216, 18, kit.INK, opacity=0.2),
        kit.rect(-130, -86, 260, 66, kit.DANGER, 14, **edge), kit.rect(-26, -86, 52, 216, kit.GOLD, **edge),
        at=(x, y), scale=scale, rotate=-6)


def collect_button(name, at, **options):
    return button(name, at, art=kit.button_states(520, 160, "main", "COLLECT"), **options)


picture("IMAGE_heap_cash", heap(kit.cash_shape, 190))
picture("IMAGE_heap_tokens", heap(kit.token_shape, 156))
picture("ICON_track_done", kit.svg(56, 56, kit.circle(28, 28, 23, kit.MAIN), kit.icon_shape("tick", 28, 28, 28, kit.INK)))
picture("ICON_track_today", kit.star(66))
picture("ICON_track_ahead", kit.svg(56, 56, kit.circle(28, 28, 20, kit.NIGHT, **kit.outline(3, kit.EDGE))))


def preview(prefix, x):
    return sprite(f"{prefix}_day_card", pt(x, 960),
        sprite(f"{prefix}_bonus_sp", pt(86, 90), image="HUD_token", scale=1.15),
        label(f"{prefix}_day_num_label", pt(170, 56), "", "title4", kit.SOFT_TEXT, anchor="left"),
        label(f"{prefix}_day_reward_value", pt(170, 116), "", "title2", anchor="left"),
        label(f"{prefix}_day_allstar_name", pt(170, 90), "A STAR PLAYER", "title4", anchor="left"),
        art=kit.panel(430, 180, "inset", radius=32, shadow=0))


def track_mark(day):
    row, column = divmod(day - 1, TRACK_COLUMNS)
    return sprite(f"track_day_{day}", pt(80 + 60 * column, 1112 + 62 * row), image="ICON_track_ahead")


stage = kit.rect(56, 176, WIDTH - 112, 660, kit.WHITE, 36)
screen("daily_bonus_layer", CURRENCY_HUD,
    sprite("PANEL_daily_bonus", pt(576, 900),
        label("current_day_num_label", pt(MIDDLE, 250), "", "title1", style="italic_shadow"),
        sprite("current_bonus_heap", pt(MIDDLE, 480), image="IMAGE_heap_cash"),
        label("current_day_bonus_value", pt(MIDDLE + 56, 752), "", "title1", "#ffe27a", "italic_shadow", scale=1.4),
        price_icon("current_bonus_sp", 752, scale=1),
        preview("next", MIDDLE - 229), preview("next2next", MIDDLE + 229),
        [track_mark(day) for day in range(1, TRACK_DAYS + 1)],
        art=kit.panel(WIDTH, 1260, "dark", kit.clipped(
            stage, kit.rect(0, 176, WIDTH, 660, VELVET), kit.rays_shape(MIDDLE, 500, 620, count=16),
            kit.glow(MIDDLE, 500, 300, "#ffe27a", 0.55), kit.rect(0, 672, WIDTH, 170, kit.NIGHT, opacity=0.55)),
            title="DAILY BONUS", header=140, radius=48)),
    collect_button("BTN_collect_04", pt(576, 1660), enter="bottom"))
help_entry("daily_bonus_layer", "assistant",
           "There is a bonus for each of thirty days, and they keep growing. Miss a day and the run starts again.",
           "Come back every day!")

sparkles = Skeleton("daily_bonus")
twinkle = sparkles.animation("daily_bonus", 3.0)
chance = random.Random(30)
for index, (x, y) in enumerate([(-350, 400), (-250, 290), (-380, 180), (-170, 400), (340, 420), (240, 330), (380, 220),
                                (130, 380), (-60, 260), (90, 170)]):
    spark = f"spark{index}"
    sparkles.bone(spark, x=x, y=y)
    sparkles.slot(spark, spark, kit.svg(64, 64, kit.sparkle_shape(32, 32, 62, "#fff6d0")))
    twinkle.bone(spark, scale=wave(3.0, 0.5, cycles=2, centre=0.5, phase=chance.random()), rotation=[(0, 0), (3.0, 90)])
sparkles.write()


def calendar(x, y):
    """A run of days, ticked off until the one that was missed."""
    days = [(-108 + 108 * (day % 3), -20 + 108 * (day // 3)) for day in range(6)]
    marks = [(kit.MAIN, "tick", kit.INK)] * 4 + [(kit.DANGER, "close", kit.WHITE), (kit.LIGHT_TRACK, None, None)]
    page = kit.rect(-186, -190, 372, 356, kit.LIGHT, 30)
    return kit.group(
        page, kit.clipped(page, kit.rect(-186, -190, 372, 96, kit.GOLD)), kit.rect(-186, -190, 372, 356, "none", 30, **kit.outline(7)),
        kit.mirrored(kit.rect(-112, -218, 28, 72, kit.SILVER, 14, **kit.outline(6))),
        [[kit.circle(*at, 44, fill), icon and kit.icon_shape(icon, *at, 50, ink)] for at, (fill, icon, ink) in zip(days, marks)],
        at=(x, y), rotate=6)


screen("missed_bonus_layer", CURRENCY_HUD,
    sprite("missed_bonus_panel", pt(576, 880),
        label("missed_bonus_panel_Label", pt(740, 300), "The daily bonus starts again tomorrow", "body2",
              style="shadow"),
        sprite("bonus_currency_sp", pt(390, 1146), image="HUD_cash", scale=1.4),
        label("missed_bonus_value", pt(480, 1146), "", "title1", "#ffe27a", "italic_shadow", anchor="left", scale=1.25),
        art=setback.setback_panel("YOU MISSED A DAY!", calendar(810, 690),
                                  kit.text(setback.WIDTH / 2, 1040, "A LITTLE CONSOLATION", 40, kit.SOFT_TEXT))),
    collect_button("collect_bonus_btn", pt(576, 1660), enter="bottom"))


def gift(currency, x, icon):
    return [sprite(f"{currency}_reward_sp", pt(x, 640), image=icon, scale=1.5),
            label(f"{currency}_reward_val", pt(x, 770), "", "title1", "#ffe27a", "italic_shadow")]


screen("welcome_back_layer", POP_UP, CURRENCY_HUD, NO_STORE_BUTTON, NO_SETTINGS_BUTTON,
    dim(),
    sprite("PANEL_welcome_back", (0.5, 0.52),
        label("come_back_tomorrow_label", pt(610, 338), "We missed you,\nskipper! The team\nhad a whip-round.", "body2"),
        gift("cash", MIDDLE - 229, "HUD_cash"), gift("token", MIDDLE + 229, "HUD_token"),
        collect_button("BTN_collect_small", pt(MIDDLE, 980), to="close_screen"),
        art=kit.panel(WIDTH, 1120, "dark", niche(56, 176, WIDTH - 112, 324, 32, VELVET, 0.2), gift_box(226, 350, 0.9),
                      [kit.panel_shape(x, 530, 430, 320, "inset", 32, shadow=0) for x in (56, 514)],
                      title="WELCOME BACK!", header=140, radius=48)))
