"""The result, both innings in brief, and the man of the match."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.helmets import disc_shape, helmet

WIDTH, BLOCK = 1056, 400
HEADER = 170
ROWS = (HEADER + 60, HEADER + 148)
COLUMNS = {"batsman": (24, "score", "bat", kit.BATTING), "bowler": (540, "figures", "ball", kit.BOWLING)}
COLUMN_WIDTH = 492


def banner(words, fill, edge, *extras):
    tail = kit.path("M0,50H130V190H0L44,120Z", edge)
    return kit.svg(960, 200, kit.mirrored(tail, kit.path("M90,160L130,190V160Z", kit.INK), about=480),
                   kit.rect(90, 10, 780, 150, fill, 14), kit.rect(104, 20, 752, 52, kit.WHITE, 10, opacity=0.22),
                   kit.text(480, 84, words, 100, edge=7, shadow=True), extras)


picture("TITLE_you_won", banner("YOU WON!", kit.GOLD, "#c27808",
                                kit.mirrored(kit.star_shape(160, 84, 76, kit.WHITE, kit.INK), about=480)))
picture("TITLE_you_lost", banner("YOU LOST", kit.DANGER, "#a82033"))


def block_shape(top):
    return [kit.panel_shape(0, top, WIDTH, BLOCK - 14, "light", header=HEADER), disc_shape(96, top + 86, 68),
            [[kit.rect(left, top + y - 38, COLUMN_WIDTH, 76, kit.LIGHT_ROW, 20), kit.circle(left + 40, top + y, 28, colour),
              kit.icon_shape(icon, left + 40, top + y, 36, kit.WHITE)] for left, _, icon, colour in COLUMNS.values() for y in ROWS]]


def performer(name, left, y, figure):
    return [label(f"{name}_name_str", pt(left + 82, y), "-", "title4", kit.INK, anchor="left"),
            label(f"{name}_{figure}_value", pt(left + COLUMN_WIDTH - 18, y), "", "title3", kit.INK, anchor="right"),
            sprite(f"{name}_star_sp", pt(left + 16, y - 24), image="ICON_star_small", art=kit.star(44))]


def team(prefix, top):
    return [helmet(f"{prefix}_helmet_base_clr", pt(96, top + 85), scale=0.39),
            label(f"{prefix}_name_str", pt(470, top + 86), "", "title3", style="italic_shadow", scale=1.1),
            label(f"{prefix}_score_value", pt(1020, top + 66), "", "title1", kit.YELLOW, "shadow", anchor="right"),
            label(f"{prefix}_overs_value", pt(1020, top + 130), "", "title5", "dbe4ff", anchor="right"),
            [performer(f"{prefix}_{role}{rank}", left, top + y, figure)
             for role, (left, figure, *_) in COLUMNS.items() for rank, y in enumerate(ROWS, 1)]]


BEST_HEIGHT, BEST_FLOOR, BEST_SCALE = 430, 416, 0.52
best_panel = kit.panel(
    WIDTH, BEST_HEIGHT, "dark",
    kit.clipped(kit.rect(4, 4, WIDTH - 8, BEST_FLOOR - 4, kit.WHITE, 38),
                kit.clipped(kit.path("M0,0H480L420,430H0Z", kit.WHITE), kit.rect(0, 0, 480, 430, kit.GOLD),
                            kit.rays_shape(226, 250, 400, opacity=0.7))),
    kit.trophy_shape(750, 104, 130), kit.text(750, 222, "PLAYER OF THE MATCH", 46, kit.YELLOW))


def next_button(name):
    return button(name, pt(784, 1916), image="BTN_summary_continue", art=kit.button(640, 164, "main", "CONTINUE"),
                  to="reward_summary", sound="forward", enter="bottom")


screen("match_summary",
       sprite("division_number_sp", pt(140, 130), image="TITLE_division_01", scale=0.8, enter="top"),
       sprite("division_state", pt(620, 130), image="TITLE_final", enter="top"),
       label("match_number_label", pt(576, 130), "", "title2", style="italic_shadow", enter="top"),
       sprite("match_outcome_sprite", pt(576, 330), image="TITLE_you_won", enter="top"),
       label("match_result_str", pt(576, 476), "", "title3", style="shadow", enter="top"),
       sprite("PANEL_match_summary", pt(576, 540), team("team1", 0), team("team2", BLOCK),
              art=kit.svg(WIDTH, 2 * BLOCK, block_shape(0), block_shape(BLOCK)), anchor="top", enter="left"),
       sprite("PANEL_man_of_the_match", pt(576, 1346),
              placeholder("man_of_the_match_node", pt(226, BEST_FLOOR - 300 * BEST_SCALE), scale=BEST_SCALE),
              label("man_of_the_match_name", pt(750, 350), "", "title2", style="italic_shadow", anchor="bottom"),
              sprite("man_of_the_match_star_sp", pt(500, 320), image="ICON_star_small", anchor=(1.2, 0.5)),
              art=best_panel, anchor="top", enter="right"),
       sprite("LOGO_MOX2_horizontal_full", pt(576, 1910)),
       button("BTN_share", pt(238, 1916), art=kit.button(380, 164, "blue", "SHARE", icon="share"), enter="bottom"),
       [next_button(name) for name in ("BTN_next", "BTN_next_first_run", "BTN_next_first_run_final")])
