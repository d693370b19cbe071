"""The game's colours. A pair is a gradient from top to bottom, and can be given wherever a fill is wanted."""

WHITE = "#ffffff"
INK = "#101a3d"
NIGHT = "#0b1437"
EDGE = "#4f6fe0"
SOFT_TEXT = "#aebcf5"
MUTED_TEXT = "#56629b"
LIGHT = "#f4f7ff"
LIGHT_ROW = "#e6ebfb"
LIGHT_TRACK = "#cdd5ee"
PORTRAIT_BACK = "#cfdaff"
LIME = "#b6f23a"
YELLOW = "#ffc533"
ORANGE = "#ff7a2f"
TEAL = "#19b5a5"
PURPLE = "#7c4dff"
PINK = "#ff5fa8"
BATTING = "#2f7bff"
BOWLING = "#f0414f"
FIELDING = "#2fae4d"

BACKGROUND = ("#1b2f7a", NIGHT)
DARK_PANEL = ("#1f3478", "#152457")
MAIN = ("#d2ff5e", "#84d81f")
BLUE = ("#3d6bff", "#2743c9")
GOLD = ("#ffe27a", "#ffae1a")
DANGER = ("#ff8a7a", "#f0414f")
SILVER = ("#f4f7ff", "#aab4d4")
BRONZE = ("#f3b27a", "#b9692e")
GREY = ("#8f9abf", "#68739c")
WOOD = ("#fbe6b4", "#e2b872")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    a, b = (bytes.fromhex(colour.lstrip("#")) for colour in (first, second))
    return "#" + bytes(round(x + (y - x) * share) for x, y in zip(a, b)).hex()


def darker(colour, share=0.25):
    return mix(colour, NIGHT, share)


def lighter(colour, share=0.25):
    return mix(colour, WHITE, share)
