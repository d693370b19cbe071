"""Before a match: the frame with the buttons, and its two pages."""

from art import kit
from assetkit.layout import *
from layouts.helmets import disc_shape, helmet, versus_shape

# The play buttons stand right of the middle, clear of the help's character at the foot of the left edge.
PLAY_X = 700

screen("scrollable_pre_match", CURRENCY_HUD,
       label("match_day_title", pt(576, 256), "Match day", "title1", style="italic_shadow", scale=1.25, enter="top"),
       button("BTN_back", pt(123, 260), to="season_home_layer", sound="back", enter="left"),
       element("pageindex", "page_dots", pt(604, 1790), anchor="bottom_left"),
       button("BTN_Play", pt(PLAY_X, 1730), art=kit.button(640, 180, "main", "PLAY", icon="play"), sound="forward", enter="bottom"),
       button("BTN_play_energy", pt(PLAY_X, 1920),
              label("energy_value_label", pt(500, 78), "x0", "body2", anchor="left"),
              art=kit.button(640, 180, "main", None, kit.text(200, 78, "PLAY", 72, kit.INK),
                             kit.rect(384, 26, 226, 104, kit.INK, 52, opacity=0.85), kit.energy_shape(448, 78, 84)),
              sound="forward", enter="bottom"))

help_entry("scrollable_pre_match", "big_wig",
           "The win predictor sizes up the two sides. It knows nothing of your timing, so go and prove it wrong!", first=True)
help_entry("pre_match_first_run_final", "big_wig",
           "This is it, %s: the final! Nobody has waited longer for this than %s. Go out there and bring home the trophy.",
           "Win us the final!", first=True)


def predictor_label(name, at, text=""):
    return label(name, at, text, "title2", style="italic")


WIDTH = 1056
PAGE_TOP = 360
FACE_OFF_HEIGHT, BAND, CAPTAINS_FOOT, PREDICTOR_TOP = 1220, 130, 756, 930
WINDOW_HEIGHT = CAPTAINS_FOOT - BAND

face_off = kit.panel(
    WIDTH, FACE_OFF_HEIGHT, "dark", kit.rect(4, BAND, WIDTH - 8, PREDICTOR_TOP - BAND, kit.LIGHT),
    [disc_shape(x, 66, 54) for x in (84, WIDTH - 84)], title="HEAD TO HEAD", header=BAND)


def captain(side):
    """He stands before his half of a window, which takes his team's colour."""
    def half(*body):
        shape = kit.path(f"M4,0H580L476,{WINDOW_HEIGHT}H4Z", kit.WHITE)
        return kit.svg(WIDTH, WINDOW_HEIGHT, kit.group(kit.clipped(shape, body), rotate=180 * (side - 1),
                                                      at=(WIDTH, WINDOW_HEIGHT) if side == 2 else None))

    light = half(kit.rect(0, 0, WIDTH, WINDOW_HEIGHT, kit.WHITE, opacity=0.3), kit.glow(254, 308, 400, opacity=0.85),
                 kit.rays_shape(254, 308, 460, opacity=0.55))
    return sprite(f"team{side}_backdrop", pt(WIDTH / 2, BAND), sprite(f"team{side}_light", (0.5, 0.5), art=light),
                  avatar(f"team{side}_captain", pt(WIDTH * (0.24 if side == 1 else 0.76), WINDOW_HEIGHT), anchor="bottom", scale=1.16),
                  art=half(kit.rect(0, 0, WIDTH, WINDOW_HEIGHT, kit.WHITE)), anchor="top")


seam = kit.svg(260, WINDOW_HEIGHT, kit.path(f"M174,0h16L86,{WINDOW_HEIGHT}h-16Z", kit.WHITE),
               kit.circle(130, 308, 92, kit.DARK_PANEL, **kit.outline(10, kit.WHITE)), versus_shape(130, 306, 92))

screen("pre_match",
       sprite("PANEL_prematch_teams", pt(576, PAGE_TOP),
              captain(1), captain(2), sprite("seam", pt(WIDTH / 2, BAND), art=seam, anchor="top"),
              helmet("ICON_team1_base_clr", pt(84, 65), 1, scale=0.31),
              helmet("ICON_team2_base_clr", pt(WIDTH - 84, 65), 2, scale=0.31),
              label("Player1Helmet", (0.24, 0.335), "", "title2", "000000"),
              label("Player2Helmet", (0.76, 0.335), "", "title2", "000000"),
              [label(f"team{side}_nick", (x, 0.28), "", "title3", kit.MUTED_TEXT, "italic") for side, x in ((1, 0.24), (2, 0.76))],
              predictor_label("Head2HeadLabel", (0.5, 0.15), "WIN PREDICTOR"),
              predictor_label("CalculatingLabel", (0.5, 0.075), "CALCULATING..."),
              predictor_label("UserTeamPercentageLabel", (0.14, 0.15)),
              predictor_label("OpponentTeamPercentageLabel", (0.87, 0.15)),
              # Light, so that the darkest team colours show on it.
              sprite("meter_track", (0.5, 0.08), art=kit.svg(912, 64, kit.rect(0, 0, 912, 64, kit.WHITE, 18))),
              sprite("METER_skill_team1_large", (0.08, 0.08), anchor="left"),
              sprite("METER_skill_team2_large", (0.92, 0.08), anchor="right"),
              art=face_off, anchor="top", enter="right"),
       button("BTN_more_details", pt(576, 1668), art=kit.button(640, 130, "blue", "COACHES & STARS", icon="people"),
              enter="right"))

HEIGHT = 1370
COLUMNS = {"user": 270, "opponent": 786}
SKILLS = {"batting": kit.BATTING, "bowling": kit.BOWLING, "fielding": kit.FIELDING}
COACH_PITCH, COACH_FOOT = 164, 480
STARS_TOP, STAR_PITCH = 800, 98

COACH_BASE = kit.svg(152, 190, kit.path("M0,190V24Q0,0 24,0H128Q152,0 152,24V190Z", (kit.WHITE, "#b9c0d8")))
STAR_TILE = kit.panel(480, 88, "light", kit.star_shape(50, 44, 56), radius=20, shadow=0)


def heading(y, words):
    return [kit.line(f"M40,{y}H360M696,{y}H1016", kit.EDGE, 3), kit.text(WIDTH / 2, y, words, 36, kit.SOFT_TEXT)]


def coach_places(x):
    return [(skill, x + (index - 1) * COACH_PITCH) for index, skill in enumerate(SKILLS)]


def column_shape(x):
    return [
        [[kit.rect(at - 76, COACH_FOOT - 190, 152, 220, kit.NIGHT, 24),
          kit.path(f"M{at - 76},{COACH_FOOT}h152v26q0,20 -20,20h-112q-20,0 -20,-20Z", SKILLS[skill]),
          kit.text(at, COACH_FOOT + 23, skill.upper(), 27, face="plain")] for skill, at in coach_places(x)]]


def coach(side, skill, x):
    name = f"{side}_{skill}_coach"
    is_user = side == "user"
    return [
        sprite(f"{name}_base", pt(x, COACH_FOOT), image="PANEL_coach_base", art=COACH_BASE, anchor="bottom"),
        sprite(name, pt(x, COACH_FOOT), image=f"IMAGE_staff_coach_{skill}_level00_small", anchor="bottom", scale=0.63),
        sprite(f"{name}_level", pt(x - 52, COACH_FOOT - 172), image="ICON_shield_level0", scale=0.5),
        button(f"{name}_upgrade", pt(x, COACH_FOOT + 118), image="BTN_coach_upgrade",
               art=kit.button(152, 112, "gold", icon="up")) if is_user else None]


def team(side, number):
    x = COLUMNS[side]
    edge, inwards, anchor = (0, 1, "left") if side == "user" else (WIDTH, -1, "right")
    return [
        helmet(f"ICON_team{number}_base_clr", pt(edge + inwards * 84, 84), number, scale=0.36),
        label(f"pre_match_{side}_team_name", pt(edge + inwards * 156, 62), "", "title3", anchor=anchor),
        label(f"pre_match_{side}_team_nick", pt(edge + inwards * 156, 110), "", "title4", "dbe4ff", "italic", anchor=anchor),
        [coach(side, skill, at) for skill, at in coach_places(x)],
        [sprite(f"{side}_allstar_player{row + 1}", pt(x, STARS_TOP + row * STAR_PITCH),
                image="PANEL_star_player_tile", art=STAR_TILE) for row in range(6)]]


screen("detailed_pre_match",
       sprite("PANEL_team_details", pt(576, PAGE_TOP + HEIGHT / 2), team("user", 1), team("opponent", 2),
              art=kit.panel(WIDTH, HEIGHT, "dark", [disc_shape(x, 84, 62) for x in (84, WIDTH - 84)],
                            versus_shape(WIDTH / 2, 84, 58), heading(222, "COACHES"),
                            heading(712, "STAR PLAYERS"), [column_shape(x) for x in COLUMNS.values()], header=166)))
