"""The panel on which the captain shrugs at a piece of bad news."""

from art import kit

WIDTH, HEIGHT = 1056, 1300
HEADER = 140
# The screens stand the captain at 0.465 of the panel's height; his bust ends this far below that.
STAGE_FOOT = HEIGHT * (1 - 0.465) + 225


def setback_panel(title, *extras):
    stage = kit.rect(4, HEADER, WIDTH - 8, STAGE_FOOT - HEADER, (kit.BLUE[1], "#6f97ff"))
    return kit.panel(
        WIDTH, HEIGHT, "dark", stage, kit.clipped(stage, kit.rays_shape(790, 690, 720, count=18), kit.glow(790, 690, 280, opacity=0.5)),
        kit.rect(4, STAGE_FOOT, WIDTH - 8, 10, kit.GOLD), kit.panel_shape(48, 984, WIDTH - 96, 256, "inset", 32, shadow=0),
        extras, title=title, radius=48, header=HEADER, header_fill=kit.DANGER)
