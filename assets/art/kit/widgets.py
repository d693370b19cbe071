"""Panels, buttons and bars. The size given is the whole picture's, shadow and lip included."""

from art.kit.icons import icon_shape
from art.kit.palette import (BLUE, DANGER, DARK_PANEL, EDGE, GOLD, GREY, INK, LIGHT, LIGHT_ROW, LIGHT_TRACK, MAIN, NIGHT,
                             SILVER, WHITE)
from art.kit.svg import circle, clipped, ellipse, gradient, group, outline, polygon, rect, svg, text

SHADOW = "#050a20"

# Face, lip, and the colour of what is written on the face.
BUTTON_STYLES = {
    "main": (MAIN, "#4f9410", INK),
    "blue": (BLUE, "#182a8a", WHITE),
    "gold": (GOLD, "#c27808", INK),
    "danger": (DANGER, "#a82033", WHITE),
    "light": (SILVER, "#707ca8", INK),
    "dark": (DARK_PANEL, "#0d173f", WHITE),
    "disabled": (GREY, "#454e73", "#d5dbf0"),
}
# Fill and edge.
PANEL_STYLES = {
    "dark": (DARK_PANEL, EDGE),
    "light": (LIGHT, None),
    "row": (LIGHT_ROW, None),
    "highlight": ("#e2ffb0", "#84d81f"),
    "inset": (NIGHT, "#27387f"),
    "blue": (BLUE, None),
    "gold": (GOLD, None),
}


def panel_shape(x, y, width, height, style="dark", radius=40, header=0, header_fill=BLUE, shadow=10):
    """`header` is the height of a coloured band at the top; `shadow` is how much of the height the shadow takes."""
    fill, edge = PANEL_STYLES[style]
    box = (x + 2, y + 2, width - 4, height - 4 - shadow)
    radius = min(radius, box[3] / 2)
    return group(
        shadow and rect(box[0], box[1] + shadow, *box[2:], SHADOW, radius, opacity=0.4),
        rect(*box, fill, radius),
        header and clipped(rect(*box, WHITE, radius), rect(x, y, width, header, header_fill)),
        edge and rect(*box, "none", radius, **outline(4, edge)))


def panel(width, height, style="dark", *extras, title=None, **options):
    """Styles: see PANEL_STYLES; options: see panel_shape. A title gets a header; `extras` are drawn on top."""
    header = options.setdefault("header", 120 if title else 0)
    return svg(width, height, panel_shape(0, 0, width, height, style, **options),
               title and text(width / 2, header / 2 + 2, title, header * 0.46, shadow=True), extras)


def pill(width, height, style="inset", *extras):
    return panel(width, height, style, extras, radius=height / 2, shadow=0)


def _depth(height):
    return max(5, min(12, round(height * 0.07)))


def button_shape(x, y, width, height, style="main", radius=None):
    face, lip, _ = BUTTON_STYLES[style]
    depth = _depth(height)
    tall = height - 2 * depth
    radius = radius or min(36, tall * 0.28)
    inset = min(14, tall * 0.09)
    return group(
        rect(0, 2 * depth, width, tall, SHADOW, radius, opacity=0.4), rect(0, depth, width, tall, lip, radius),
        rect(0, 0, width, tall, face, radius),
        rect(inset, inset * 0.7, width - 2 * inset, min(tall * 0.36, 64), WHITE, radius * 0.75,
             opacity=0.12 if style in ("dark", "disabled") else 0.28), at=(x, y))


def button(width, height, style="main", words=None, *extras, icon=None, size=None, radius=None):
    """Styles: see BUTTON_STYLES. `words` and `icon` are drawn into the picture; the words shrink to fit."""
    ink = BUTTON_STYLES[style][2]
    tall = height - 2 * _depth(height)
    icon_size = min(tall * (0.52 if words else 0.62), 110) if icon else 0
    room = icon_size * 1.25
    letters = 0.62 * len(words or "")
    size = size or (words and min(tall * 0.44, 72, (width - 56 - room) / letters))
    left = (width - room - letters * size) / 2 if words else (width - icon_size) / 2
    return svg(width, height, button_shape(0, 0, width, height, style, radius),
               icon and icon_shape(icon, left + icon_size / 2, tall / 2, icon_size, ink),
               words and text((width + room) / 2, tall / 2, words, size, ink), extras)


def button_states(width, height, style="main", words=None, *extras, **options):
    """A button with its disabled picture, for a layout's `art=`."""
    return {"": button(width, height, style, words, *extras, **options),
            "_disabled": button(width, height, "disabled", words, *extras, **options)}


def round_button(icon, size=140, style="blue", *extras):
    face, lip, ink = BUTTON_STYLES[style]
    depth = size * 0.045
    radius = size / 2 - depth
    x, y = size / 2, radius
    return svg(size, size, circle(x, y + 2 * depth, radius, SHADOW, opacity=0.4), circle(x, y + depth, radius, lip),
               circle(x, y, radius * 0.97, face, **outline(radius * 0.06, WHITE)),
               ellipse(x, y - radius * 0.48, radius * 0.6, radius * 0.36, WHITE, opacity=0.25),
               icon and icon_shape(icon, x, y, radius * 1.1, ink), extras)


def segments_shape(x, y, width, height, filled, colour, count=10, empty=LIGHT_TRACK):
    """A skill meter of slanted segments."""
    slant = height * 0.3
    pitch = (width - slant) / count
    wide = pitch * 0.86
    return group(polygon([(left + slant, y), (left + slant + wide, y), (left + wide, y + height), (left, y + height)],
                         colour if i < filled else empty) for i in range(count) for left in [x + i * pitch])


def ribbon(width, height, words=None, fill=BLUE, ink=WHITE):
    """A slanted banner for a heading."""
    slant, tall = height * 0.28, height - 8
    corners = [(slant, 0), (width, 0), (width - slant, tall), (0, tall)]
    size = words and min(tall * 0.58, (width - 3 * slant) / (0.62 * len(words)))
    return svg(width, height, group(polygon(corners, SHADOW, opacity=0.4), at=(0, 8)), polygon(corners, fill),
               words and text(width / 2, tall / 2, words, size, ink))


def title(words, size=84, fill=WHITE, width=None):
    """A heading as a picture."""
    width = width or round(size * (0.68 * len(words) + 0.6))
    return svg(width, round(size * 1.4), text(width / 2, size * 0.66, words, size, fill, shadow=True, edge=size * 0.05))


def divider(width, colour=EDGE):
    return svg(width, 4, rect(0, 0, width, 4, gradient(colour + "00", colour, colour, colour + "00", across=True)))
