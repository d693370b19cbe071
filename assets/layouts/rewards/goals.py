"""The goals: a card for each giver. The game stands their portraits on the name plates."""

from art import kit
from assetkit.layout import *
from layouts.parts import back_button, heading, price_icon

WIDTH, HEIGHT = 1056, 1400
TEXT_X = 684
PORTRAIT_WIDTH = 314
BAR_WIDTH = 660


def card(top, bottom, foot, name, colours):
    """`foot` is the height, as a share of the panel's, at which the portrait stands."""
    plate = HEIGHT * (1 - foot)
    frame = kit.rect(4, top + 4, WIDTH - 8, bottom - top - 18, kit.WHITE, 38)
    return [kit.panel_shape(0, top, WIDTH, bottom - top), kit.clipped(
        frame, kit.clipped(kit.rect(0, top, PORTRAIT_WIDTH, bottom - top, kit.WHITE),
                           kit.rect(0, top, PORTRAIT_WIDTH, bottom - top, colours), kit.rays_shape(158, plate - 150, 320)),
        kit.rect(0, plate, PORTRAIT_WIDTH, bottom - plate, kit.NIGHT),
        kit.text(162, (plate + bottom - 14) / 2, name, 34))]


def giver(name, text_y, reward_y):
    def money(icon, value, at, colour):
        return [price_icon(f"{name}_{icon}", at.y, scale=0.75),
                label(f"{name}_{value}", at, "", "title2", colour)]

    return [
        label(f"{name}_goal_label", pt(TEXT_X, text_y), "", "body2"),
        label(f"{name}_reward_label", pt(TEXT_X - 170, reward_y), "Reward", "title3", kit.SOFT_TEXT, "italic"),
        money("reward_sp", "reward_value", pt(TEXT_X + 150, reward_y), "#ffe27a"),
        button(f"{name}_collect", pt(TEXT_X, reward_y),
               caption("Collect", size="title3", at=pt(128, 60)),
               money("collect_reward_sp", "collect_reward_label", pt(456, 60), kit.INK),
               image="BTN_collect_goal", art=kit.button_states(610, 140))]


def meter(name, x, anchor, colours):
    return sprite(name, pt(x, 90), anchor=anchor, art=kit.svg(300, 36, kit.rect(0, 0, 300, 36, colours, 10)))


screen("goals_layer", CURRENCY_HUD,
    heading("GOALS"),
    sprite("PANEL_goals", pt(576, 960),
        giver("owner", 150, 322), giver("bookmaker", 550, 722), giver("allstar", 950, 1296),
        sprite("goals_bar", pt(TEXT_X, 1120),
            label("allstar_short_name", pt(8, 30), "", "title4", "#ff8a7a", anchor="left"),
            label("user_cap_short_name", pt(BAR_WIDTH - 8, 30), "", "title4", kit.LIME, anchor="right"),
            label("allstar_goal_result", pt(BAR_WIDTH / 2, 16), "", "title3", "#ffe27a", "italic"),
            meter("METER_team2_small", 8, "left", kit.DANGER),
            meter("METER_team1_small", BAR_WIDTH - 8, "right", kit.MAIN),
            sprite("goals_bar_divider", pt(BAR_WIDTH / 2, 90), art=kit.trophy(80)),
            art=kit.svg(BAR_WIDTH, 130, kit.panel_shape(-2, 62, BAR_WIDTH + 4, 56, "inset", 16, shadow=0))),
        button("allstar_dismiss", pt(TEXT_X, 1296), art=kit.button(610, 140, "blue", "TRY AGAIN")),
        art=kit.svg(WIDTH, HEIGHT, card(36, 436, 0.735, "THE OWNER", kit.BLUE),
                    card(444, 834, 0.451, "BOOKMAKER", (kit.TEAL, kit.darker(kit.TEAL))),
                    card(842, HEIGHT, 0.082, "STAR RIVAL", kit.GOLD)),
        enter="right"),
    back_button())

copy_text("goals_all_done", "Nothing more to ask of you. Well played!")
help_entry("goals_layer", "assistant",
           "The owner and the bookmaker pay for every job done, and there is always a star to race. Collect a reward to "
           "get the next goal.", "Goals pay well!", first=True, flipped=True)
