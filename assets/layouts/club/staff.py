"""The staff menu, the staff's pages, and the two screens that sell one upgrade or one assistant."""

from typing import NamedTuple

from art import kit
from assetkit import picture
from assetkit.layout import (CURRENCY_HUD, NO_LAYER_OFFSET, POP_UP, button, caption, copy_text, dim, element, help_entry,
                             label, pt, screen, sprite)
from layouts.club.parts import MIDDLE, WIDE
from layouts.parts import HEADING_Y, back_button, close_button, heading, niche, price_button, price_icon


class Role(NamedTuple):
    character: str
    heading: str
    explanation: str
    hint: str
    help: str
    help_at_top: str


ROLES = {
    "batting": Role(
        "coach_batting", "Better batting", "In a match, each level adds a point to everyone's batting.",
        "Runs win matches!", "Hours in the nets turn ones into fours. The better your batting coach, the more runs "
        "the whole team scores.", "There is nothing left to teach them. Go and fill your boots!"),
    "bowling": Role(
        "coach_bowling", "Better bowling", "In a match, each level adds a point to everyone's bowling.",
        "Line and length!", "A good bowling coach dries up the runs and brings wickets, whoever has the ball.",
        "This is the finest attack I have ever worked with. Pity the batters!"),
    "fielding": Role(
        "coach_fielding", "Sharper fielding", "In a match, each level adds a point to everyone's fielding.",
        "Catches win matches!", "Quick feet and safe hands save runs in every over. A better fielding coach lifts all "
        "eleven.", "Nothing gets past this lot now. My work here is done!"),
    "agent": Role(
        "agent", "More star players", "A better agent brings bigger stars and a higher match fee.",
        "Let's talk business!", "The best players only answer the best agents. Upgrade for more stars to sign and a "
        "bigger match fee.", "Every star in the game takes my calls. Just tell me who you want."),
}
for key, role in ROLES.items():
    copy_text(f"{key}_panel_explanation_label", role.explanation)


def explanation(key, at, size, **options):
    name = f"{key}_panel_explanation_label"
    return label(name, at, None, size, copy_id=name, **options)


# The menu.

CARD = (WIDE, 270)


def card_layout(name, button_name, portrait, *children):
    width, height = CARD
    art = kit.panel(*CARD, "dark", niche(24, 20, 270, 222), kit.icon_shape("right", width - 62, 130, 60, kit.SOFT_TEXT))
    screen(name, NO_LAYER_OFFSET,
        button(button_name, pt(width / 2, 2048 - height / 2),
            sprite(portrait, pt(159, 242), anchor="bottom", scale=0.84), children,
            image="PANEL_staff_menu", art=art, to="staff_layer"))


picture("ICON_upgrades_available", kit.round_button("up", 100, "main"))
card_layout("staff_menu_card", "PANEL_staff_menu", "IMAGE_staff_coach_batting_level01_small",
    sprite("LOGO_staff_coach_batting", pt(320, 76), anchor="left"),
    label("staff_name_label", pt(328, 170), "", "title3", style="italic", anchor="left"),
    sprite("indicator_icon", (0, 0), image="ICON_upgrades_available", anchor="bottom_left"))
card_layout("assistant_menu_card", "PANEL_staff_menu_assistant", "IMAGE_staff_assistant_level01_small",
    sprite("LOGO_staff_assistant", pt(320, 76), anchor="left"),
    label("assistant_name_label", pt(328, 170), "", "title3", style="italic", anchor="left"))

CARDS = ("batting_coach_card", "bowling_coach_card", "fielding_coach_card", "agent_card", "assistant_card")
screen("staff_menu_layer", CURRENCY_HUD,
    heading("YOUR STAFF"),
    [element("assistant_menu_card" if name == "assistant_card" else "staff_menu_card", name, pt(MIDDLE, 415 + 286 * row),
             enter="right", delay=0.03 * row) for row, name in enumerate(CARDS)],
    back_button())
help_entry("staff_menu_layer", "assistant",
           "Coaches make every player better, and the agent finds you stars. A green arrow means you can afford an upgrade.",
           "Tap a card to meet the staff", first=True, flipped=True)

# The pages. The game fixes where their meters go; the panels are drawn to suit.

STAGE_Y = 900
PANEL_TOP = 1044
PANEL_HEIGHT = 650

screen("staff_layer", CURRENCY_HUD,
    button("ICON_arrow_left", pt(108, 600), sound="whoosh"),
    button("ICON_arrow_right", pt(1044, 600), sound="whoosh"),
    element("pageindex", "page_dots", pt(MIDDLE, 1750)),
    back_button())

picture("IMAGE_staff_spotlight", kit.svg(
    1000, 660, kit.rays_shape(500, 380, 480, opacity=0.3), kit.glow(500, 380, 340, "#8fa8f5", 0.7)))
picture("PANEL_staff_name", kit.panel(WIDE, 130, "light", radius=32))


def stage(character, portrait, *on_name_plate):
    return [sprite("spotlight", pt(MIDDLE, STAGE_Y + 10), image="IMAGE_staff_spotlight", anchor="bottom"),
            sprite("staff_logo", pt(MIDDLE, HEADING_Y + 10), image=f"LOGO_staff_{character}", scale=1.15),
            sprite(portrait, pt(MIDDLE, STAGE_Y + 4), image=f"IMAGE_staff_{character}_level01", anchor="bottom", scale=0.97),
            sprite("PANEL_reward", pt(MIDDLE, STAGE_Y), *on_name_plate, image="PANEL_staff_name", anchor="top")]


def comparison(key):
    words, current, upgraded = (
        ("STAR PLAYERS", "agent_current_players_access_val", "agent_upgraded_players_access_val") if key == "agent" else
        ("LEVEL", "staff_current_percentage_val", "staff_upgraded_percentage_val"))
    return sprite("PANEL_comparison", pt(852, 222),
        label(current, pt(72, 112), "", "title1", style="italic"),
        sprite("ICON_arrow_upgrade", pt(170, 112), art=kit.icon("next", 56, kit.SOFT_TEXT)),
        label(upgraded, pt(268, 112), "", "title1", kit.LIME, "italic"),
        art=kit.panel(340, 190, "inset", kit.text(170, 36, words, 32, kit.SOFT_TEXT), radius=28, shadow=0))


for key, role in ROLES.items():
    layout = "staff_agent_layer" if key == "agent" else f"staff_{key}_coach_layer"
    screen(layout, CURRENCY_HUD,
        stage(role.character, "staff_current_image",
              label("staff_current_name", pt(48, 61), "", "title2", kit.INK, "italic", anchor="left")),
        sprite("PANEL_coaches", pt(MIDDLE, PANEL_TOP),
            label(f"{key}_panel_title_label", pt(664, 52), role.heading, "title2", style="italic_shadow", anchor=(0.6, 0.5)),
            sprite(f"IMAGE_staff_{role.character}_level01_small", pt(158, 318), anchor="bottom"),
            label("staff_next_name", pt(312, 150), "", "title3", style="italic", anchor="left"),
            comparison(key),
            explanation(key, pt(WIDE / 2, 350), "body3", anchor="top"),
            price_button("BTN_hire", pt(WIDE / 2, 548), "HIRE", "curreny_required_for_hire", "hire_currency_sp"),
            price_button("BTN_upgrade", pt(WIDE / 2, 548), "UPGRADE", "curreny_required_for_level_up", "upgrade_currency_sp"),
            image="PANEL_coaches", art=kit.panel(WIDE, PANEL_HEIGHT, "dark", kit.rect(20, 20, 276, 306, kit.LIGHT, 34),
                                                 niche(28, 28, 260, 290), header=100),
            anchor="top", enter="bottom"))
    help_entry(layout, role.character, role.help, role.hint, flipped=True)
    help_entry(f"{layout}_max", role.character, role.help_at_top, "The best in the business!", flipped=True)

HEAD = (236, 320)
# The assistant at work cannot be picked again: his head is the disabled one, and it is lit.
head_panels = {
    "": kit.svg(*HEAD, kit.rect(4, 4, 228, 312, kit.LIGHT, 28), niche(12, 12, 212, 296, 22)),
    "_disabled": kit.svg(*HEAD, kit.rect(4, 4, 228, 312, kit.LIME, 28), niche(12, 12, 212, 296, 22, kit.MAIN, 0.8)),
}
# The game lays it on every head, between the panel and the portrait.
picture("highlight_assistant", kit.svg(*HEAD, kit.glow(118, 150, 104, opacity=0.5),
                                       kit.rect(8, 8, 220, 304, "none", 24, **kit.outline(4, kit.WHITE), opacity=0.6)))


def head(level):
    name = f"BTN_assistant_{level:02}"
    return button(name, pt(WIDE / 2 + 252 * (level - 2.5), 290),
        sprite(f"{name}_picture", pt(118, 304), image=f"IMAGE_staff_assistant_level{level:02}_small", anchor="bottom",
               scale=0.95),
        image="PANEL_assistant_head", art=head_panels, to="buy_assistant_popup")


copy_text("assistant_panel_explanation_label", "Your assistant guides you round the club. Hire once, then swap whenever you like.")
screen("staff_assistant_layer", CURRENCY_HUD,
    stage("assistant", "IMAGE_staff_assistant_level01_small",
          label("staff_asst_name", pt(WIDE / 2, 61), "", "title2", kit.INK, "italic")),
    sprite("PANEL_coaches_assistant", pt(MIDDLE, PANEL_TOP),
        label("assistant_panel_title_label", pt(WIDE / 2, 52), "Choose your assistant", "title2", style="italic_shadow"),
        [head(level) for level in range(1, 5)],
        explanation("assistant", pt(WIDE / 2, 486), "body3", anchor="top"),
        art=kit.panel(WIDE, PANEL_HEIGHT, "dark", header=100), anchor="top", enter="bottom"))
help_entry("staff_assistant_layer", "assistant",
           "Fancy a new face in the dressing room? Tap an assistant to hire them. No hard feelings, I promise!",
           "Always here to help!", flipped=True)

# The popups.

screen("buy_assistant_popup", POP_UP, CURRENCY_HUD,
    dim(),
    sprite("PANEL_confirmation", (0.5, 0.52),
        sprite("assistant_image", pt(480, 620), image="IMAGE_staff_assistant_level01", anchor="bottom", scale=0.74),
        label("assistant_name_label", pt(480, 664), "", "title2", kit.INK, "italic"),
        label("assistant_skills_pitch_label", pt(480, 800),
              "\"I know the game inside out, and I make a fine cup of tea. Shall we?\""),
        price_icon("assistant_cost_sp", 936, "HUD_token", 1),
        label("assistant_cost_val_label", pt(534, 936), "", "title1", kit.YELLOW),
        button("BTN_confirm_buy", pt(480, 1090), caption("Hire"), art=kit.button(520, 150), to="close_screen",
               sound="transaction_button"),
        close_button(960),
        art=kit.panel(960, 1210, "dark", kit.rect(180, 540, 600, 170, kit.LIGHT, 36), niche(180, 150, 600, 470, 36),
                      kit.rect(180, 620, 600, 40, kit.LIGHT), title="NEW ASSISTANT")))

UPSELL_WIDTH, UPSELL_HEIGHT = 1000, 1400
UPSELL_FOOT = 720
# The game puts the last shield 98 points to the right of the first one's place.
shields = sprite("level_shields", pt(500, 964),
    sprite("staff_arrow_sp", pt(190, 70), art=kit.icon("next", 56, kit.LIME)),
    sprite("ICON_shield_level1", pt(92, 70)),
    sprite("ICON_shield_level2", pt(298, 70)),
    art=kit.blank(380, 140), scale=1.45)
upsell_panel = kit.panel(
    UPSELL_WIDTH, UPSELL_HEIGHT, "dark", niche(4, 140, UPSELL_WIDTH - 8, UPSELL_FOOT - 140, 0, kit.GOLD, 0.45),
    kit.circle(500, 500, 222, kit.WHITE), kit.rect(4, UPSELL_FOOT, UPSELL_WIDTH - 8, 120, kit.LIGHT),
    title="UPGRADE YOUR STAFF", header=140)

screen("staff_member_simplified_layer", CURRENCY_HUD,
    sprite("PANEL_upsell", pt(MIDDLE, 940),
        sprite("staff_title", pt(500, 208), image="LOGO_staff_coach_batting"),
        sprite("staff_image_base", pt(500, 500), image="IMAGE_staff_base", scale=1.64),
        sprite("staff_image", pt(500, UPSELL_FOOT), image="IMAGE_staff_coach_batting_level01_small", anchor="bottom", scale=1.6),
        label("staff_panel_label", pt(500, UPSELL_FOOT + 60), "Better staff, better cricket", "title3", kit.INK, "italic",
              copy_id="staff_upgrade_panel_label"),
        shields,
        [explanation(key, pt(500, 1140), "body3", colour=kit.SOFT_TEXT) for key in ROLES],
        price_button("btn_upsell_upgrade", pt(500, 1292), "UPGRADE", "upgrade_cost_label", "upsell_upgrade_currency_sp"),
        art=upsell_panel, enter="bottom"),
    back_button())
