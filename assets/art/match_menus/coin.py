"""The two faces of the coin that is tossed."""

from art import kit
from art.kit import circle, icon_shape, outline, text

RIM, RELIEF = "#c9820c", "#a86404"


def face_shape(side, x, y, size):
    """Heads bears a helmet, tails the stumps."""
    emblem = "helmet" if side == "heads" else "stumps"
    return kit.group(
        circle(0, 0, 194, kit.GOLD, **outline(10, RIM)),
        [circle(*kit.polar(0, 0, 172, 12 * i), 5, RIM) for i in range(30)],
        circle(0, 0, 152, ("#ffb92e", "#ffd45c"), **outline(7, "#dd930f")),
        icon_shape(emblem, 0, -22, 170, RELIEF), icon_shape(emblem, 0, -29, 170, "#fff6d0"),
        text(0, 92, side.upper(), 48, RELIEF, "plain"),
        kit.line("M-122-62A137 137 0 0 1-58-124", kit.WHITE, 10, opacity=0.7), at=(x, y), scale=size / 400)
