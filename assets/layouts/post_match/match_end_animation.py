"""The captain's reaction to a result."""

from art import kit
from art.common.scenery import cheering_crowd
from assetkit.layout import *

# By mood, from 1.
RESULTS = [
    ("Runners-up", "One step short of the trophy."), ("Knocked out", "The final will have to wait."),
    ("Defeat", "Not our day."), ("Relegated", "We'll be back."), ("Promoted!", "The final is ours."),
    ("Victory!", "Well played, everyone."), ("Staying up!", "That was too close."),
    ("Champions!", "The best team in the league."), ("It's a tie!", "Play again to settle it."),
]
for mood, (headline, remark) in enumerate(RESULTS, 1):
    copy_text(f"match_end_headline_{mood}", headline)
    copy_text(f"match_end_remark_{mood}", remark)

# The captain's bust ends 300 points below its origin, times its scale: that is where the plinth begins.
CAPTAIN_Y, CAPTAIN_SCALE = 900, 1.1
PLINTH_Y = CAPTAIN_Y + 300 * CAPTAIN_SCALE - 4

screen("match_end_animation_screen",
       sprite("spotlight", pt(576, CAPTAIN_Y - 60), art=kit.svg(600, 600, kit.glow(300, 300, 300, "#7fa2ff", 0.55)),
              scale=2.4),
       sprite("victory_rays", pt(576, CAPTAIN_Y - 60), art=kit.svg(1000, 1000, kit.rays_shape(500, 500, 500, "#bcd0ff", 16, 0.5),
                                                                   kit.glow(500, 500, 330, "#fff0b0", 0.95)), scale=1.7),
       sprite("victory_crowd", pt(576, 1530), art=cheering_crowd(1560, 800), anchor="top", enter="bottom"),
       placeholder("captain_node", pt(576, CAPTAIN_Y), scale=CAPTAIN_SCALE),
       sprite("plinth", pt(576, PLINTH_Y),
              label("result_headline", pt(480, 108), "", "title1", kit.YELLOW, "italic_shadow", scale=1.5),
              label("result_remark", pt(480, 216), "", "body2", kit.SOFT_TEXT),
              art=kit.panel(960, 300), anchor="top"),
       sprite("HUD_token_summary_bar", pt(810, 100),
              sprite("HUD_token", pt(48, 48)),
              label("user_currency_value", pt(272, 48), "0", "title3", anchor="right"),
              art=kit.pill(300, 96), keep_to_head=True),
       button("BTN_store", pt(1050, 104), art=kit.round_button("cart", 130, "gold"), to="currency_buy_screen",
              keep_to_head=True),
       button("BTN_rematch", pt(576, 1680),
              label("rematch_label", pt(90, 76), "Rematch", "title2", kit.INK, "italic", anchor="left"),
              label("rematch_fee_value", pt(500, 76), "0", "title2", kit.INK, anchor="left"),
              art=kit.button(640, 176, "gold", None, kit.token_shape(440, 76, 86), kit.circle(440, 76, 43, "none", **kit.outline(4))),
              to="coin_toss_screen", enter="bottom"),
       button("BTN_rematch_free", pt(576, 1720), art=kit.button(640, 176, "main", "PLAY AGAIN", icon="refresh"),
              to="coin_toss_screen", enter="bottom"),
       button("BTN_next", pt(576, 1890), art=kit.button(640, 160, "main", "CONTINUE"), sound="forward", enter="bottom"))
