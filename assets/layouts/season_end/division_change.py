"""Promotion, relegation or another season in the same division."""

from art import kit
from assetkit import picture
from assetkit.layout import *

for season in "this", "next":
    picture(f"TITLE_{season}_season", kit.svg(
        960, 110, kit.place(kit.ribbon(520, 88, f"{season.upper()} SEASON", kit.GOLD, kit.INK), 480, 44)))

picture("TITLE_division", kit.panel(
    960, 190, "blue", kit.clipped(kit.rect(2, 2, 956, 176, kit.WHITE, 40), kit.rays_shape(140, 95, 330, opacity=0.3)),
    kit.text(600, 90, "LEAGUE TABLE", 72, shadow=True)))
picture("EFFECT_division_result_blur", kit.svg(360, 110, [
    kit.rect(0, 6 + 21 * i, length, 13, kit.gradient(kit.WHITE, kit.WHITE + "00", across=True), 6)
    for i, length in enumerate((230, 340, 270, 360, 210))]))

screen("division_change_layer",
       button("BTN_change_team", (0.745, 0.155), art=kit.button(490, 140, "blue", "CHANGE TEAM", icon="swap"),
              to="select_team_screen", enter="right"),
       button("BTN_next", (0.82, 0.055), sound="forward", enter="right"))

for key, text, hint in (
        ("win_div1", "Champions of Division %s! There is nowhere higher to go. Now, can you do it all again?", "The best in the world!"),
        ("promoted", "Up you go! Next season you play in Division %s, with tougher bowling and bigger match fees.", "Onwards and upwards!"),
        ("relegated", "A hard season. You drop to Division %s. Strengthen the side and bounce straight back.", "You will be back"),
        ("no_change", "You stay in Division %s for another season. Win the final next time and you go up.", "One more go")):
    help_entry(f"division_change_layer_{key}", "big_wig", text, hint, dark=False)
