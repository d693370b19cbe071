"""What lies over the field during play: the HUD's plates, the hit buttons, and the pause and speed buttons."""
from art import kit
from art.kit import circle, ellipse, group, icon_shape, line, outline, path, rect, svg, text
from assetkit import PICTURE_FOLDER, picture, sheet

SHADOW = "#050a20"

# The HUD hangs its labels at fractions of a plate's size. The panel fills the upper half; name plates hang below it.
PLATE_WIDTH, PLATE_HEIGHT = 590, 326
PANEL_TOP, PANEL_HEIGHT, PANEL_WIDTH = 10, 152, 566


def plate(left):
    """The two plates overlap a little on a phone, so each panel keeps to its own side."""
    return svg(PLATE_WIDTH, PLATE_HEIGHT,
               rect(left, PANEL_TOP + 5, PANEL_WIDTH, PANEL_HEIGHT, SHADOW, 26, opacity=0.45),
               rect(left, PANEL_TOP, PANEL_WIDTH, PANEL_HEIGHT, kit.DARK_PANEL, 26, **outline(4, kit.EDGE)),
               line(f"M{left + 24} 78h{PANEL_WIDTH - 48}", kit.EDGE, 2, opacity=0.35))


picture("HUD/HUD_standard_batting", plate(4))
picture("HUD/HUD_standard_bowling", plate(PLATE_WIDTH - PANEL_WIDTH - 4))
sheet("HUD_standard.plist", {
    "HUD_standard_player.png": svg(510, 72, rect(4, 5, 502, 67, SHADOW, 20, opacity=0.4),
                                   rect(4, 0, 502, 67, (kit.WHITE, kit.LIGHT_ROW), 20)),
    "ICON_star_player_black.png": svg(60, 60, kit.star_shape(30, 30, 54, kit.INK, kit.INK)),
}, f"{PICTURE_FOLDER}/HUD")

LEFT_ARROW = "M-62 0L-4-54V-24H58V24H-4V54Z"


def hit_button(size, radius, direction, pressed):
    """The picture is larger than the button, and all of it takes the tap. `direction` is -1 for left, 1 for right."""
    face, lip = (kit.MAIN, "#4f9410") if pressed else (kit.GOLD, "#c9820c")
    depth = radius * 0.09
    x, base = size / 2, size / 2 + depth / 2
    y = base - (depth * 0.25 if pressed else depth)
    return svg(size, size,
               circle(x, base + depth, radius, SHADOW, opacity=0.3), circle(x, base, radius, lip),
               circle(x, y, radius * 0.97, face, **outline(radius * 0.06, kit.WHITE)),
               ellipse(x, y - radius * 0.48, radius * 0.62, radius * 0.36, kit.WHITE, opacity=0.3),
               group(path(LEFT_ARROW, kit.INK, **outline(12)), at=(x, y),
                     scale=(-direction * radius / 135, radius / 135)))


for layout, size, radius in (("Classic", 380, 138), ("Thumb", 232, 102)):
    for side, direction in (("L", -1), ("R", 1)):
        for state, pressed in (("", False), ("_Pressed", True)):
            picture(f"IngameTapButtons/BTN_T1_{layout}_{side}{state}", hit_button(size, radius, direction, pressed))

picture("btn_PAUSE", svg(140, 140, kit.place(kit.round_button("pause", 112, "dark"), 70, 76)))

for speed in (2, 4, 8):
    face = kit.button(260, 140, "blue", None, icon_shape("fast", 78, 60, 68), text(178, 60, f"x{speed}", 68, shadow=True))
    picture(f"BTN_auto_play_speed_x{speed}", svg(356, 236, kit.place(face, 178, 118)))
