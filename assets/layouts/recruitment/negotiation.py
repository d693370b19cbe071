"""The talks with a star: his card, the bar on which the offer slides, and what the agent reports."""

from art import kit
from assetkit import picture
from assetkit.animation import Skeleton
from assetkit.layout import *

WIDTH = 1056
CARD_HEIGHT = 340
DESK_TOP, DESK_HEIGHT = 540, 1150
BAR_X = 130
# The game slides the offer between these heights above the desk's lower edge.
BAR_FOOT, BAR_LENGTH = 50, 880
CONTROLS_X = 832


def height_of(share):
    """The y in the desk's picture of an offer of this share of the asking price."""
    return DESK_HEIGHT - BAR_FOOT - BAR_LENGTH * share


card = kit.panel(
    WIDTH, CARD_HEIGHT, "light",
    kit.clipped(kit.rect(2, 2, WIDTH - 4, CARD_HEIGHT - 14, kit.WHITE, 40), kit.rect(320, 0, WIDTH, 104, kit.LIGHT_TRACK),
                kit.clipped(kit.rect(0, 0, 320, CARD_HEIGHT, kit.WHITE), kit.rect(0, 0, 320, CARD_HEIGHT, kit.GOLD),
                            kit.rays_shape(160, 230, 300, opacity=0.5))))

bar = kit.rect(BAR_X - 40, height_of(1) - 24, 80, BAR_LENGTH + 44, kit.WHITE, 40)
desk = kit.panel(
    WIDTH, DESK_HEIGHT, "dark",
    kit.text(48, 64, "ASKING PRICE", 52, anchor="start", shadow=True), kit.cash_shape(640, 62, 92),
    kit.clipped(bar, kit.rect(0, height_of(1) - 24, 300, BAR_LENGTH + 44,
                              kit.gradient(kit.FIELDING, kit.LIME, kit.YELLOW, kit.ORANGE, kit.BOWLING, "#a82033")),
                kit.rect(BAR_X - 28, 0, 14, DESK_HEIGHT, kit.WHITE, opacity=0.3)),
    kit.rect(BAR_X - 40, height_of(1) - 24, 80, BAR_LENGTH + 44, "none", 40, **kit.outline(6, kit.WHITE)),
    [kit.line(f"M24 {height_of(share)}h54M190 {height_of(share)}H590", kit.EDGE, 3, stroke_dasharray="4 14") for share in (0.5, 0.75, 1)],
    [kit.group(kit.text(0, 0, words, 36, colour), at=(50, height_of(share)), rotate=-90)
     for share, words, colour in ((0.875, "TEMPTING", kit.LIME), (0.625, "TOO LOW", kit.YELLOW), (0.25, "INSULTING", kit.DANGER[0]))],
    kit.panel_shape(CONTROLS_X - 190, 430, 380, 200, "inset", 32, shadow=0),
    kit.text(CONTROLS_X, 480, "YOUR OFFER", 38, kit.SOFT_TEXT), header=124)


def pointer(words, fill):
    return kit.svg(430, 112, kit.path("M6 56L56 6H400Q424 6 424 30V82Q424 106 400 106H56Z", fill, **kit.outline(6, kit.WHITE)),
                   kit.text(224, 28, words, 26, kit.INK), [kit.line(f"M376 {y}h26", kit.INK, 5, opacity=0.5) for y in (42, 56, 70)])


def arrow(icon):
    return {"": kit.round_button(icon, 180), "_disabled": kit.round_button(icon, 180, "disabled")}


def skill(name, x, rank, style=None):
    return [sprite(f"ICON_skill_{name}", pt(x - 44, 192), scale=0.72),
            label(rank, pt(x + 12, 192), "", "title1", kit.INK, anchor="left"),
            label(style or "fielding_caption", pt(x, 278), "" if style else "Fielding", "title5", kit.MUTED_TEXT)]


picture("PANEL_rival_offer", pointer("RIVAL'S OFFER", ("#ffc2b8", kit.DANGER[0])))

screen("player_negotiations_screen", CURRENCY_HUD, NO_STORE_BUTTON, NO_SETTINGS_BUTTON,
       sprite("card", pt(576, 186 + CARD_HEIGHT / 2),
              avatar("player_negotiation_avatar", pt(162, CARD_HEIGHT - 12), anchor="bottom", scale=0.65),
              sprite("ICON_star_player_black", pt(380, 54)),
              label("negotiations_player_name", pt(426, 54), "", "title2", kit.INK, "italic", anchor="left"),
              skill("batting", 450, "batting_rank", "bat_skill_type_label"),
              skill("bowling", 690, "bowling_rank", "bowl_skill_type_label"),
              skill("fielding", 930, "fielding_rank"),
              art=card, enter="top"),
       sprite("desk", pt(576, DESK_TOP + DESK_HEIGHT / 2),
              label("negotiations_asking_price_value", pt(704, 64), "", "title1", style="shadow", anchor="left"),
              sprite("PANEL_your_offer_small", pt(BAR_X + 44, height_of(0) - 20),
                     label("panel_offer_price_value", pt(224, 72), "", "title2", kit.INK),
                     art=pointer("YOUR OFFER", kit.GOLD), anchor="left"),
              button("BTN_arrow_increase_offer", pt(CONTROLS_X, 310), art=arrow("plus"), sound="tick"),
              label("panel_your_offer_value", pt(CONTROLS_X, 560), "", "title1", kit.LIME),
              button("BTN_arrow_decrease_offer", pt(CONTROLS_X, 756), art=arrow("minus"), sound="tick"),
              button("BTN_make_offer", pt(CONTROLS_X, 1000), art=kit.button_states(390, 170, "main", "MAKE OFFER")),
              art=desk),
       button("BTN_end", (0.82, 0.055), art=kit.button(330, 140, "danger", "END TALKS"), to="close_screen", sound="back",
              enter="right"))

# Chevrons that climb the bar; the skeleton stands in the middle of the screen.
LOOP, CHEVRONS = 2.4, 4
shine = Skeleton("negotiation_bar")
climb = shine.animation("animation", LOOP)
chevron = kit.svg(60, 44, kit.line("M10 34L30 12L50 34", kit.WHITE, 10))
for i in range(CHEVRONS):
    name, stretch = f"chevron_{i}", BAR_LENGTH / CHEVRONS
    shine.bone(name, x=BAR_X - WIDTH / 2, y=1024 - DESK_TOP - height_of(i / CHEVRONS))
    shine.slot(name, name, chevron)
    climb.bone(name, y=[(0, 0), (LOOP, stretch)],
               opacity=[(0, 0 if i == 0 else 0.8), (LOOP, 0 if i == CHEVRONS - 1 else 0.8)])
shine.write()

help_entry("player_negotiations_screen", "agent",
           "Once you make an offer, he signs now or not at all. Go too low and he takes offence; dither and a "
           "rival steps in.", "Name your price", first=True)
for key, text, hint in (
        ("offer_rejected", "%s says no. You will have to do better than that.", "Try a little more"),
        ("player_offended", "Ouch. %s is insulted! One more offer like that and he walks.", "Careful now"),
        ("player_walked_off", "%s has walked out. He will not talk to us again before next season.", ""),
        ("offer_rivaled", "A rival has offered %s $%s. Match it now, or he is theirs.", "Match it or lose him")):
    help_entry(f"player_negotiations_screen_{key}", "agent", text, hint, always=True)
help_entry("player_negotiations_screen_offer_accepted", "agent",
           "It's a deal! %s is yours for the season. Remember to give him a place in your eleven.", always=True, dark=False)
