"""The captain's skills, and the popup that sells a point of one."""

from art import kit
from assetkit.layout import *
from layouts.captain.common import MIDDLE, WIDTH, name_plate, panel, plated_panel_shape, stage
from layouts.club.parts import top_level_shape
from layouts.parts import back_button, price_button

SKILLS = {
    "bat": ("batting", "A better batsman turns more of their shots into boundaries, and is harder to get out."),
    "bowl": ("bowling", "A better bowler gives away fewer runs and takes more wickets."),
    "field": ("fielding", "A sharper fielder saves runs for the whole team."),
}
HEIGHT = 690
ROWS = (236, 404, 572)


def row(short, skill, y):
    return [sprite(f"{short}_skill_icon", pt(104, y), image=f"ICON_skill_{skill}", scale=0.9),
            label(f"{short}_skill_label", pt(184, y - 30), skill, "title3", kit.INK, "italic", anchor="left"),
            skill_bar(f"{short}_skill_bar", pt(184, y + 28), "dotted", large=True, anchor="left"),
            label(f"{short}_skill_val", pt(652, y), "", "title1", kit.INK),
            button(f"BTN_upgrade_{short}_skill", pt(870, y + 4), art=kit.button(290, 124, "gold", "UPGRADE"),
                   to="skill_upgrade_layer")]


def shortcut(name, x, words, icon, to):
    return button(name, pt(x, 1634), art=kit.button(512, 124, "blue", words, icon=icon), to=to)


screen("captain_skill_layer", CURRENCY_HUD,
    stage("YOUR SKILLS"),
    panel("PANEL_skills", kit.svg(WIDTH, HEIGHT, plated_panel_shape(HEIGHT),
                                  [[kit.rect(24, y - 76, WIDTH - 48, 152, kit.LIGHT_ROW, 28), top_level_shape(870, y, kit.INK)]
                                   for y in ROWS]),
        name_plate("skill_captain_name", "ICON_star_player_black"),
        [row(short, skill, y) for (short, (skill, _)), y in zip(SKILLS.items(), ROWS)]),
    shortcut("BTN_edit_style", MIDDLE - 270, "STYLE", "ball", "captain_style_layer"),
    shortcut("BTN_edit_appearance", MIDDLE + 270, "LOOK", "person", "appearance_home_layer"),
    # Below the shortcuts, which the wheel's point leaves open.
    button("BTN_next", pt(MIDDLE, 1850), art=kit.button(560, 150, "main", "NEXT"), to="recruit_home_layer", sound="forward"),
    back_button())

help_entry("captain_skill_layer", "assistant",
           "Stars come and go, but you play every match. Spend tokens on your batting, bowling or fielding, and the "
           "points stay with you for your whole career.", "Tokens buy skill points", flipped=True)

CARD = (1000, 1460)
CENTRE = CARD[0] / 2
card = kit.panel(
    *CARD, "dark",
    kit.clipped(kit.rect(4, 140, CARD[0] - 8, 500, kit.WHITE), kit.rect(0, 140, CARD[0], 500, kit.GOLD),
                kit.rays_shape(CENTRE, 520, 800, opacity=0.45)),
    kit.rect(4, 640, CARD[0] - 8, 140, kit.LIGHT),
    kit.circle(CENTRE - 190, 910, 84, kit.NIGHT, **kit.outline(6, kit.EDGE)), kit.icon_shape("next", CENTRE, 910, 100, kit.LIME),
    kit.glow(CENTRE + 190, 910, 130, kit.LIME), kit.circle(CENTRE + 190, 910, 92, kit.MAIN, **kit.outline(6, kit.WHITE)),
    title="UPGRADE YOUR SKILL", header=140)

screen("skill_upgrade_layer", CURRENCY_HUD,
    sprite("skill_upgrade_panel", pt(MIDDLE, 970),
        avatar("player_skill_upgrade_avatar", pt(CENTRE, 640), anchor="bottom"),
        sprite("player_icon_sp", pt(CENTRE - 170, 710), image="ICON_skill_batting", scale=0.85),
        label("player_skill_label", pt(CENTRE - 96, 710), "", "title1", kit.INK, "italic", anchor="left"),
        label("player_skill_val", pt(CENTRE - 190, 910), "", "title1", scale=1.3),
        label("upgrade_skill_val", pt(CENTRE + 190, 910), "", "title1", kit.INK, scale=1.5),
        [label(f"upgrade_{short}_explanation_label", pt(CENTRE, 1120), words, "body3", kit.SOFT_TEXT)
         for short, (_, words) in SKILLS.items()],
        price_button("btn_skill_upgrade", pt(CENTRE, 1330), "UPGRADE", "upgrade_cost_label", "upgrade_cost_icon", "HUD_token",
                     size=(700, 170), plate=280, to="close_screen"),
        art=card),
    back_button())
