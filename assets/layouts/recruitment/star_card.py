"""A star player's card, and the picture of a new signing."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.parts import back_button

WIDTH, HEIGHT = 1000, 1130
MIDDLE = WIDTH / 2
PORTRAIT_FLOOR, PLATE = 620, 116
SKILLS = {"batting": kit.BATTING, "bowling": kit.BOWLING, "fielding": kit.FIELDING}

for skill, colour in SKILLS.items():
    for level in range(11):
        picture(f"METER_star_{skill}_{level}", kit.svg(540, 44, kit.segments_shape(0, 2, 540, 40, level, colour)))

card = kit.panel(
    WIDTH, HEIGHT, "light",
    kit.clipped(kit.rect(2, 2, WIDTH - 4, HEIGHT - 14, kit.WHITE, 48),
                kit.rect(0, 0, WIDTH, PORTRAIT_FLOOR, kit.GOLD),
                kit.clipped(kit.rect(0, 0, WIDTH, PORTRAIT_FLOOR, kit.WHITE),
                            kit.rays_shape(MIDDLE, 520, 820, count=18, opacity=0.55)),
                kit.rect(0, PORTRAIT_FLOOR, WIDTH, PLATE, kit.DARK_PANEL)),
    kit.star_shape(92, 88, 112, kit.WHITE, None),
    [kit.sparkle_shape(x, y, size) for x, y, size in ((850, 130, 70), (910, 220, 40), (150, 380, 48))], radius=48)


def skill_row(skill, y):
    styled = skill != "fielding"
    return [label(f"{skill}_caption", pt(48, y - 18 * styled), skill, "title3", kit.INK, anchor="left"),
            label(f"{skill}_style", pt(48, y + 26), "", "title5", kit.MUTED_TEXT, anchor="left") if styled else None,
            sprite(f"{skill}_meter", pt(590, y), image=f"METER_star_{skill}_0"),
            label(f"{skill}_value", pt(WIDTH - 48, y), "", "title2", kit.INK, anchor="right")]


screen("allstar_card_layer", CURRENCY_HUD,
       sprite("PANEL_player_card", pt(576, 200 + HEIGHT / 2),
              avatar("star_portrait", pt(MIDDLE, PORTRAIT_FLOOR), anchor="bottom", scale=1.24),
              label("star_name", pt(48, PORTRAIT_FLOOR + PLATE / 2), "", "title2", style="italic", anchor="left"),
              label("star_role", pt(WIDTH - 48, PORTRAIT_FLOOR + PLATE / 2), "", "title3", kit.LIME, anchor="right"),
              [skill_row(skill, 812 + 116 * i) for i, skill in enumerate(SKILLS)],
              art=card, enter="top"),
       sprite("asking_price_sp", pt(576, 1414),
              label("asking_price_val", pt(640, 62), "", "title1", kit.LIME, anchor="left"),
              art=kit.pill(WIDTH, 124, "inset", kit.text(56, 62, "ASKING PRICE", 52, kit.SOFT_TEXT, anchor="start"),
                           kit.cash_shape(570, 62, 96)), enter="left"),
       button("BTN_negotiate", pt(318, 1594), art=kit.button(484, 164, "blue", "NEGOTIATE"),
              to="player_negotiations_screen", enter="left"),
       button("BTN_season_contract", pt(834, 1594), art=kit.button_states(484, 164, "main", "SIGN NOW"),
              to="close_screen", sound="transaction_button", enter="right"),
       back_button())

help_entry("allstar_card_layer_negotiate", "agent",
           "Pay his asking price and he is yours for the season. Or let me negotiate: you may save money, or you may lose "
           "him to a rival.", "Pay up or haggle?", flipped=True)
help_entry("allstar_card_layer_re_sign", "agent",
           "He played for you last season and would happily come back. Pay his price, or try to talk him down.",
           "A familiar face", flipped=True)
help_entry("allstar_card_layer_upgrade_agent", "agent",
           "He will not return my calls. You need a better agent to deal with a star this big.", "Out of my league",
           flipped=True)

picture("IMAGE_star_signed_rays", kit.svg(
    1100, 1100, kit.glow(550, 550, 480, kit.YELLOW, 0.8), kit.rays_shape(550, 550, 550, kit.GOLD[0], 18, 0.8),
    [kit.star_shape(*kit.polar(550, 560, 430, angle), size) for angle, size in ((-80, 80), (-52, 120), (52, 120), (80, 80))]))
picture("TITLE_star_signed", kit.ribbon(800, 190, "SIGNED!", kit.MAIN, kit.INK))
