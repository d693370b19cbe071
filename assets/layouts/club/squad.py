"""The eleven, the bench, and the way from one into the other."""

from art import kit
from art.common import scenery
from art.people.common import SKIN_TONES
from art.widgets.cards import LARGE_CARD, SKILLS, SMALL_CARD
from assetkit import picture
from assetkit.layout import (CURRENCY_HUD, POP_UP, button, caption, dim, help_entry, label, player_card, pt, screen,
                             sprite)
from layouts.club.parts import MIDDLE, WIDE, top_level_shape
from layouts.parts import back_button, close_button, heading, niche, price_button

# Between the eleven and the help.
LOWER_PANEL_Y = 1500

picture("IMAGE_staff_base", kit.svg(260, 260, kit.clipped(
    kit.circle(130, 130, 128, kit.WHITE), kit.rect(0, 0, 260, 260, (kit.WHITE, "#aab4d4")),
    kit.rays_shape(130, 130, 190, opacity=0.6))))


def coach(prefix, skill, column):
    width, height = 340, 410
    _, colour = SKILLS[skill]
    card = kit.panel(width, height, "dark", niche(4, 4, width - 8, 260, 30), kit.circle(150, 128, 112, kit.WHITE),
                     top_level_shape(width / 2, 337), radius=32)
    plate = kit.svg(width, 56, kit.rect(4, 0, width - 8, 56, (colour, kit.darker(colour))),
                    kit.text(width / 2, 28, f"{skill.upper()} COACH", 33, shadow=True))
    return sprite(f"{prefix}_staff_panel", pt(MIDDLE + 356 * (column - 1), LOWER_PANEL_Y),
        sprite(f"{prefix}_staff_base", pt(150, 128), image="IMAGE_staff_base", scale=0.82),
        sprite(f"{prefix}_staff_sp", pt(150, 224), image=f"IMAGE_staff_coach_{skill}_level01_small", anchor="bottom",
               scale=0.76),
        sprite(f"{prefix}_staff_plate", pt(width / 2, 248), art=plate),
        sprite(f"{prefix}_level_shield", pt(286, 58),
            label(f"{prefix}_upgrade_level_label", (0.5, 0.54), "", "title2", kit.INK),
            image="ICON_level_shield", art=kit.shield(88, kit.GOLD, edge=kit.INK)),
        button(f"{prefix}_upgrade", pt(width / 2, 340), image="BTN_staff_upgrade"),
        art=card, enter="bottom", delay=0.04 * column)


picture("BTN_staff_upgrade", kit.button(304, 110, "gold", "UPGRADE", icon="up", size=38))

screen("manage_team", CURRENCY_HUD,
    heading("BATTING ORDER"),
    [coach(prefix, skill, column) for column, (prefix, skill) in enumerate(zip(("bat", "bowl", "field"), SKILLS))],
    # The only way to the staff menu, and through it to the staff's pages and the assistants.
    button("BTN_staff", pt(MIDDLE, 1790), art=kit.button(440, 120, "blue", "ALL STAFF", icon="clipboard"),
           to="staff_menu_layer", enter="bottom"),
    back_button())
help_entry("manage_team", "assistant",
           "Drag a card to change the batting order. Put your best batters at the top! Tap More Players to see the bench.",
           "Drag cards to set the order", first=True, flipped=True)

picture("PANEL_player_card_small", kit.svg(
    *SMALL_CARD, kit.rect(7, 7, 310, 224, kit.NIGHT, 20, **kit.outline(4, kit.EDGE), stroke_dasharray="14 12"),
    kit.icon_shape("person", 162, 96, 90, kit.EDGE), kit.text(162, 184, "NO OFFER", 32, kit.SOFT_TEXT)))


def dugout(floor):
    """A bench with the team's things on it, dim enough for cards to pass over."""
    slats = [kit.rect(190, floor - top, 676, 34, kit.WOOD, 10, **kit.outline()) for top in (236, 192)]
    bag = [kit.line(f"M500 {floor - 196}q50 -70 100 0", kit.INK, 10),
           kit.rect(430, floor - 206, 240, 92, kit.BLUE, 40, **kit.outline()),
           [kit.rect(x, floor - 204, 18, 88, kit.LIME) for x in (484, 598)]]
    return kit.group(
        kit.ellipse(WIDE / 2, floor, 440, 20, kit.SHADOW),
        kit.mirrored(kit.rect(240, floor - 250, 28, 250, kit.GREY, 8, **kit.outline()), about=WIDE / 2), slats,
        kit.rect(166, floor - 116, 724, 38, kit.WOOD, 12, **kit.outline()), bag, kit.ball_shape(730, floor - 142, 54),
        kit.energy_shape(340, floor - 160, 90), kit.bat_shape(140, floor - 136, 280, rotate=12),
        kit.bat_shape(918, floor - 136, 280, trim=kit.TEAL, rotate=-12), opacity=0.55)


# One tall panel, cut into the cap of its header, a band of the header that the game stretches to the title, and its
# body, which the list of the bench lies on.
BENCH_HEIGHT, BENCH_HEADER, BENCH_CAP, BENCH_SLICE = 790, 96, 24, 24
BENCH_BAND_TOP = 48
bench = kit.group(kit.panel_shape(0, 0, WIDE, BENCH_HEIGHT, "dark", header=BENCH_HEADER), dugout(730))


def bench_part(top, height):
    return kit.svg(WIDE, height, bench, view=(0, top, WIDE, height))


specials = kit.panel(
    WIDE, 620, "dark", kit.text(WIDE / 2, 50, "SPECIAL PLAYERS: ONE MATCH ONLY", 44, kit.INK),
    kit.mirrored(kit.icon_shape("star", 76, 50, 52, kit.INK), about=WIDE / 2),
    kit.rect(32, 392, WIDE - 64, 190, kit.NIGHT, 28), niche(32, 392, 190, 190), top_level_shape(846, 487),
    header=96, header_fill=kit.GOLD)

screen("more_players_layer", CURRENCY_HUD,
    heading("MORE PLAYERS"),
    sprite("PANEL_special_players", pt(MIDDLE, 585),
        [sprite(f"special_player{slot}_card", pt(WIDE / 2 + 336 * (slot - 2), 246), image="PANEL_player_card_small")
         for slot in (1, 2, 3)],
        sprite("agent_staff_sp", pt(127, 582), image="IMAGE_staff_agent_level01_small", anchor="bottom", scale=0.66),
        label("agent_level_title", pt(250, 440), "Agent level", "title3", style="italic", anchor="left"),
        label("agent_level_label", pt(540, 438), "", "title2", kit.YELLOW, "italic", anchor="left"),
        label("agent_hint", pt(250, 520), "Better agents bring in\nbigger names.", "body4", kit.SOFT_TEXT, anchor="left"),
        button("agent_upgrade", pt(846, 490), image="BTN_staff_upgrade", to="staff_member_simplified_layer"),
        art=specials, enter="top"),
    # The game stretches the band to the title's height, centres it a little above the middle of the screen, puts
    # the cap and the body of the panel on its edges, and hangs the list from the middle.
    sprite("PANEL_team_middle", (0.5, 0.5), art=bench_part(BENCH_BAND_TOP, BENCH_SLICE)),
    sprite("PANEL_team_top", (0.5, 0.5), art=bench_part(0, BENCH_CAP), anchor="bottom"),
    sprite("PANEL_team_bottom", (0.5, 0.5), art=bench_part(BENCH_HEADER, BENCH_HEIGHT - BENCH_HEADER), anchor="top"),
    sprite("TITLE_bench", (0.5, 0.5), art=kit.svg(WIDE - 80, BENCH_HEADER - BENCH_CAP, kit.text(
        (WIDE - 80) / 2, (BENCH_HEADER - BENCH_CAP) / 2 - 6, "BENCH", 44, shadow=True))),
    back_button())
help_entry("more_players_layer", "agent",
           "Tap a player to bring him into the eleven. Bench players are free. My special players cost a fee, and stay "
           "for one match.", "Tap a player to bring him in", first=True, flipped=True)

screen("manage_team_player_popup", POP_UP, CURRENCY_HUD,
    dim(),
    sprite("PANEL_player_popup", (0.5, 0.53),
        player_card("PANEL_player_card", pt(550, 420), scale=0.98),
        button("BTN_add_to_team", pt(550, 810), caption("Add to team"), art=kit.button(620, 150),
               to="replace_player_layer"),
        price_button("BTN_one_match_contract", pt(550, 810), "SIGN FOR A MATCH", "one_match_contract_cost",
                     "one_match_contract_currency", size=(1000, 150), to="replace_player_layer", sound="button_standard"),
        close_button(1100),
        art=kit.panel(1100, 930, "dark", title="BRING HIM IN?")))

GROUND_HEIGHT, HORIZON = 1480, 460


def ground_view():
    """The boards carry the game's name, and the far end is set for the next ball: the bowler has let it go, the umpire
    watches, and the fielders wait."""
    middle, far = WIDE / 2, HORIZON + 96
    boards = [kit.text(x + 66, HORIZON - 12, ("SWEET", "SPOT")[index % 2], 19, face="italic")
              for index, x in enumerate(range(0, int(WIDE), 132))]
    creases = [kit.line(f"M{middle - half},{y}H{middle + half}", kit.WHITE, width, opacity=0.9)
               for y, half, width in ((far + 14, 118, 5), (far + 52, 150, 6), (HORIZON + 330, 330, 9))]
    skins = [f"#{tone}" for tone in SKIN_TONES]
    shirt, trousers = kit.ORANGE, "#27387f"
    deep = [scenery.cricketer_shape(x, y, size, skins[tone], shirt, trousers, pose)
            for x, y, size, tone, pose in ((120, HORIZON + 60, 92, 4, "standing"), (WIDE - 104, HORIZON + 74, 96, 1, "standing"),
                                           (190, HORIZON + 250, 150, 2, "ready"), (WIDE - 200, HORIZON + 214, 140, 5, "ready"))]
    return scenery.ground_card(
        WIDE, GROUND_HEIGHT, HORIZON, boards, creases, deep,
        scenery.cricketer_shape(middle - 92, far + 16, 118, skins[3], kit.WHITE, kit.INK, "standing", hat="umpire"),
        kit.ellipse(middle, far + 4, 70, 9, kit.INK, opacity=0.3), scenery.stumps_shape(middle, far, 0.36),
        scenery.cricketer_shape(middle + 78, far + 34, 124, skins[0], shirt, trousers, "bowling"),
        kit.ellipse(middle + 54, HORIZON + 300, 26, 8, kit.INK, opacity=0.3), kit.ball_shape(middle + 54, HORIZON + 236, 44))


screen("player_energy", CURRENCY_HUD,
    heading("PLAYER CARD"),
    sprite("PANEL_ground", pt(MIDDLE, 1050),
        player_card("PANEL_player_card", pt(WIDE / 2, 1150), scale=0.94),
        art=ground_view(), enter="bottom"),
    back_button())

screen("replace_player_layer", CURRENCY_HUD,
    heading("WHO MAKES WAY?"),
    sprite("PANEL_incoming", pt(MIDDLE, LOWER_PANEL_Y),
        label("swap_hint", pt(170, 296), "Tap a player\nto swap", "title4", style="italic"),
        player_card("player_to_add_card_sp", pt(684, 201), scale=700 / LARGE_CARD[0]),
        art=kit.panel(WIDE, 410, "dark", kit.icon_shape("swap", 170, 150, 150, kit.LIME)),
        enter="bottom"),
    back_button())
help_entry("replace_player_layer", "assistant",
           "Tap the player who should sit this one out. The new man takes his place in the order. The captain always plays!",
           "Pick who drops to the bench", flipped=True)
