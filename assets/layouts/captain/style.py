"""The captain's hands and bowling style. The game puts the three toggles on the panel."""

from art import kit
from assetkit import picture
from assetkit.layout import *
from layouts.captain.common import MIDDLE, WIDTH, name_plate, panel, plated_panel_shape, stage
from layouts.parts import back_button

# The toggles are placed by fractions of this picture, so it is taller than the panel drawn in it.
HEIGHT = 1100
ROWS = (("Batting hand", "batting", 0.795), ("Bowling hand", "bowling", 0.63), ("Bowling style", "bowling", 0.47))
STYLES = {"fast": "FAST", "fast_spin": "FAST SWING", "medium": "MEDIUM", "slow": "SLOW", "wrist_spin": "WRIST SPIN",
          "finger_spin": "FINGER SPIN"}


def toggle(prefix, choices):
    """The dots show which of the choices this is."""
    for chosen, (name, words) in enumerate(choices.items()):
        dots = [kit.circle(200 + (i - (len(choices) - 1) / 2) * 26, 98, 7, kit.LIME if i == chosen else kit.NIGHT)
                for i in range(len(choices))]
        picture(f"{prefix}_{name}", kit.button(440, 140, "blue", None, kit.text(200, 52, words, 46), dots,
                                               kit.icon_shape("right", 392, 60, 52)))


toggle("BTN_hand", {"right": "RIGHT", "left": "LEFT"})
toggle("BTN_bowl", STYLES)

picture("BTN_special_bat_no", kit.button(720, 130, "light", "SPECIAL BATS", icon="bat"))
picture("BTN_special_bat", kit.button(720, 130, "gold", "YOUR SPECIAL BAT", icon="bat"))
picture("ITEM_Bat_00_Display", kit.svg(260, 520, kit.glow(130, 300, 130, opacity=0.3), kit.bat_shape(130, 260, 490)))


def row_y(fraction):
    return HEIGHT * (1 - fraction)


screen("captain_style_layer", CURRENCY_HUD,
    stage("YOUR STYLE"),
    placeholder("special_bat_placeholder", pt(960, 850), scale=0.9),
    panel("PANEL_edit_avatar_01", kit.svg(WIDTH, HEIGHT, plated_panel_shape(696), [
              kit.rect(24, row_y(y) - 82, WIDTH - 48, 160, kit.LIGHT_ROW, 28) for _, _, y in ROWS]),
        name_plate("edit_captain_name", "StarIcon_Black"),
        [[sprite(f"row_{i}_icon", pt(104, row_y(y)), image=f"ICON_skill_{skill}", scale=0.9),
          label(f"row_{i}_label", pt(184, row_y(y)), words, "title3", kit.INK, "italic", anchor="left")]
         for i, (words, skill, y) in enumerate(ROWS)]),
    button("BTN_special_bat_no", pt(MIDDLE, 1640), to="blockchain_info_popup_layer"),
    back_button())

help_entry("captain_style_layer", "assistant",
           "Left hand or right? Raw pace or cunning spin? Tap a button to step through the choices. You can change "
           "them whenever you like.", "Tap a choice to change it", flipped=True)
