"""What a match has paid. Each panel opens its own help; the game sets the amounts against their right ends."""

from art import kit
from assetkit.layout import *

WIDTH, HALF = 1056, 516


def hint(x, y):
    return [kit.circle(x, y, 26, kit.NIGHT, opacity=0.55), kit.text(x, y, "?", 36, face="plain")]


def well(right, y, width, height=124):
    return kit.rect(right - width, y - height / 2, width, height, kit.NIGHT, height / 2, **kit.outline(4, "#27387f"))


def amount(label_name, icon_name, currency, size="title1"):
    return [label(label_name, (0.8, 0.5), "0", size, anchor="right"),
            sprite(icon_name, (0.5, 0.5), image=currency, anchor="right")]


NOTES = [(150, 350, -8), (290, 356, 7), (220, 286, -3), (140, 226, 10), (296, 220, -14), (222, 150, 4)]
fee = kit.panel(
    WIDTH, 460, "dark",
    kit.clipped(kit.rect(4, 4, WIDTH - 8, 442, kit.WHITE, 38),
                kit.clipped(kit.path("M0,0H470L410,460H0Z", kit.WHITE), kit.rect(0, 0, 470, 460, kit.GOLD),
                            kit.rays_shape(220, 260, 420, opacity=0.7))),
    [kit.group(kit.cash_shape(0, 0, 200), at=(x, y), rotate=turn) for x, y, turn in NOTES],
    kit.sparkle_shape(80, 100, 60), kit.sparkle_shape(370, 84, 44),
    kit.text(730, 130, "MATCH FEE", 72, shadow=True), kit.text(730, 206, "For taking the field", 38, kit.SOFT_TEXT, "plain"),
    well(976, 331, 490), hint(1004, 52))
win = kit.panel(
    WIDTH, 300, "dark", kit.clipped(kit.rect(4, 4, WIDTH - 8, 282, kit.WHITE, 38),
                                    kit.path("M0,0H300L262,300H0Z", kit.PORTRAIT_BACK)),
    kit.text(328, 100, "AGENT'S", 60, anchor="start", shadow=True), kit.text(328, 168, "BONUS", 60, anchor="start", shadow=True),
    kit.text(328, 240, "On top of every match fee", 34, kit.SOFT_TEXT, "plain", "start"), well(966, 135, 410, 112), hint(1004, 52))


def bonus(title, note, emblem):
    return kit.panel(HALF, 400, "dark", kit.glow(130, 180, 130, "#7fa2ff", 0.5), well(466, 180, 240), emblem,
                     kit.text(HALF / 2, 290, title, 54, shadow=True), kit.text(HALF / 2, 346, note, 32, kit.SOFT_TEXT, "plain"),
                     hint(HALF - 52, 52))


six = [kit.ball_shape(120, 160, 160), kit.text(116, 160, "6", 120, edge=7)]
hundred = [kit.group(kit.bat_shape(0, 0, 230), at=(124, 140), rotate=28), kit.text(116, 186, "100", 84, kit.GOLD, edge=7)]

# The collected icons fly to these two places, which are given here from the strip's left edge.
LANDING_Y, DOLLARS_X, TOKENS_X = 307, 217, 586
takings = kit.svg(WIDTH, 92, kit.rect(2, 2, WIDTH - 4, 88, kit.NIGHT, 44, **kit.outline(4, "#27387f")),
                  kit.text(96, 46, "PAID", 38, kit.SOFT_TEXT), kit.cash_shape(DOLLARS_X, 46, 84), kit.token_shape(TOKENS_X, 46, 72),
                  kit.text(WIDTH - 36, 46, "into club funds", 32, kit.SOFT_TEXT, "plain", "end"))

screen("reward_summary", CURRENCY_HUD,
       label("rewards_title", pt(576, 204), "Match rewards", "title1", style="italic_shadow", enter="top"),
       sprite("PANEL_takings", pt(576, LANDING_Y),
              label("dollars_taken", pt(DOLLARS_X + 62, 44), "+0", "title3", anchor="left"),
              label("tokens_taken", pt(TOKENS_X + 62, 44), "+0", "title3", anchor="left"), art=takings, enter="top"),
       button("PANEL_reward_match_fee", pt(576, 600), amount("reward_screen_match_fee_value", "HUD_cash_1", "HUD_cash"),
              art=fee, enter="left"),
       button("PANEL_win_bonus", pt(576, 996), amount("reward_screen_win_bonus_value", "HUD_cash_2", "HUD_cash", "title2"),
              sprite("agent_avatar_sp", pt(142, 286), image="IMAGE_staff_agent_level01_small", anchor="bottom"),
              art=win, enter="right", delay=0.05),
       button("PANEL_sixes_bonus", pt(306, 1362), amount("reward_screen_sixes_bonus_value", "sixes_bonus", "HUD_token", "title2"),
              art=bonus("SIXES", "For clearing the ropes", six), enter="left", delay=0.1),
       button("PANEL_centuries_bonus", pt(846, 1362),
              amount("reward_screen_centuries_bonus_value", "centuries_bonus", "HUD_token", "title2"),
              art=bonus("CENTURIES", "For raising the bat", hundred), enter="right", delay=0.1),
       button("BTN_collect", pt(576, 1700), art=kit.button(520, 180, "main", "COLLECT"), sound="reward", enter="bottom"),
       button("BTN_next", pt(576, 1700), art=kit.button(520, 180, "main", "CONTINUE"), sound="forward", enter="bottom"))

HINT = "Tap a reward to learn more"
help_entry("reward_summary", "agent", "Every match pays. Collect your rewards, then spend them on star players and coaches.",
           HINT, first=True)
for key, text in {
    "match_fee": "The league pays a fee for every match you finish. The higher the division, the bigger the fee.",
    "bonus": "I talk the league into a bonus on top of your match fee. A better agent gets you a bigger share.",
    "sixes": "Crowds love a big hit. The more sixes your team hits in a match, the more tokens you earn.",
    "centuries": "A hundred is something special. You earn tokens for the centuries that your batsmen score.",
}.items():
    help_entry(f"reward_summary_{key}", "agent", text, HINT)
