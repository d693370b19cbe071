"""The prompts of the tutorial match."""

from art import kit
from art.kit import icon_shape, outline, path, svg, text
from assetkit import picture

picture("TITLE_wait_for_it", kit.title("WAIT FOR IT...", 104))

WIDTH, HEIGHT = 1100, 1400
ARROW = "M-34-110H34V0H80L0 96L-80 0H-34Z"


def prompt(side, direction):
    """The words stand above the batsman and the arrow below him, so that the ball stays in sight."""
    middle = WIDTH / 2
    return svg(
        WIDTH, HEIGHT, kit.panel_shape(20, 0, WIDTH - 40, 400, "dark", radius=48),
        text(middle, 100, f"HIT {side.upper()} NOW!", 112, kit.GOLD, shadow=True),
        text(middle, 216, f"Tap the {side} button", 54, face="plain"),
        text(middle - 50, 306, f"or press the {side} arrow key", 46, kit.SOFT_TEXT, "plain"),
        kit.button_shape(middle + 270, 262, 96, 96, "light"), icon_shape(side, middle + 318, 303, 54, kit.INK),
        kit.group(path(ARROW, kit.MAIN, **outline(10, kit.WHITE)), at=(middle + direction * 350, 1220),
                  rotate=-14 * direction))


picture("TITLE_hit_left_now", prompt("left", -1))
picture("TITLE_hit_right_now", prompt("right", 1))
