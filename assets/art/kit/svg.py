"""SVG as strings. Keyword options become attributes (stroke_width is stroke-width); y runs down."""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from art.kit.palette import INK, WHITE
from assetkit import svg_size

_FACES = {
    "plain": 'font-family="Lato" font-weight="900"',
    "italic": 'font-family="Lato" font-weight="900" font-style="italic"',
    "condensed": 'font-family="Bebas Neue" font-weight="700"',
    "display": 'font-family="League Spartan" font-weight="700"',
}
_definitions = {}


def _joined(parts):
    return "".join(part if isinstance(part, str) else _joined(part) for part in parts if part)


def _value(value):
    if isinstance(value, tuple):
        return gradient(*value)
    return f"{round(value, 2):g}" if isinstance(value, float) else value


def tag(name, *body, **options):
    attributes = "".join(f' {key.replace("_", "-")}="{_value(v)}"' for key, v in options.items() if v is not None)
    return f"<{name}{attributes}>{_joined(body)}</{name}>" if body else f"<{name}{attributes}/>"


def define(name, *body, **options):
    """A definition (gradient, clip path, mask, filter) that svg() includes wherever the returned url is used."""
    key = "d" + hashlib.sha1(tag(name, *body, **options).encode()).hexdigest()[:8]
    _definitions[key] = tag(name, *body, id=key, **options)
    return f"url(#{key})"


def svg(width, height, *body, view=None):
    """A whole picture. The body may hold nested lists and None. `view` is the (x, y, w, h) to show, if not all."""
    content, used = _joined(body), {}
    pending = [content]
    while pending:
        for key in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if key in _definitions and key not in used:
                used[key] = _definitions[key]
                pending.append(used[key])
    box = " ".join(f"{number:g}" for number in view or (0, 0, width, height))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width:g}" height="{height:g}" viewBox="{box}">'
            f'<defs>{"".join(used.values())}</defs>{content}</svg>')


def _stops(colours):
    return [tag("stop", offset=i / (len(colours) - 1), stop_color=colour) for i, colour in enumerate(colours)]


def gradient(*colours, across=False):
    """Evenly spaced colours, top to bottom or left to right. "#rrggbbaa" gives transparency."""
    return define("linearGradient", _stops(colours), x2=int(across), y2=int(not across))


def radial(*colours):
    return define("radialGradient", _stops(colours))


def outline(width=5, colour=INK):
    """Options for a round-cornered outline: rect(..., **outline())."""
    return {"stroke": colour, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def rect(x, y, width, height, fill, radius=0, **options):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **options)


def circle(x, y, radius, fill, **options):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **options)


def ellipse(x, y, rx, ry, fill, **options):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **options)


def path(d, fill, **options):
    return tag("path", d=d, fill=fill, **options)


def line(d, colour=INK, width=5, **options):
    """A path that is only stroked."""
    return path(d, "none", **outline(width, colour) | options)


def polygon(points, fill, **options):
    return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z", fill, **options)


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y), clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def text(x, y, words, size, fill=WHITE, face="italic", anchor="middle", shadow=False, edge=0, edge_colour=INK,
         **options):
    """Words whose capitals are centred on y. Faces: plain, italic, condensed, display. `edge` is an outline's width."""

    def layer(drop, **paint):
        made = tag("text", escape(str(words)), x=x, y=y + size * 0.36 + drop, font_size=size, text_anchor=anchor,
                   **paint | options)
        return made.replace("<text", f"<text {_FACES[face]}", 1)

    border = outline(edge * 2, edge_colour) if edge else {}
    below = layer(size * 0.07, fill=edge_colour, **border) if shadow else ""
    return below + (layer(0, fill=edge_colour, **border) if edge else "") + layer(0, fill=fill)


def group(*body, at=None, rotate=0, scale=1, **options):
    """Scales (a number or (x, y)), then rotates clockwise, then moves the origin to `at`."""
    scale = scale if isinstance(scale, tuple) else (scale, scale)
    steps = [at and "translate(%g %g)" % tuple(at), rotate and f"rotate({rotate:g})",
             scale != (1, 1) and "scale(%g %g)" % scale]
    return tag("g", "", *body, transform=" ".join(filter(None, steps)) or None, **options)


def mirrored(*body, about=0):
    """The body and its reflection in the vertical line x = `about`."""
    content = _joined(body)
    return content + group(content, at=(2 * about, 0), scale=(-1, 1))


def clipped(shape, *body):
    return group(*body, clip_path=define("clipPath", shape))


def place(picture, x, y, scale=1, rotate=0, **options):
    """A whole picture as a fragment, centred on (x, y)."""
    width, height = svg_size(picture)
    return group(group(picture, at=(-width / 2, -height / 2)), at=(x, y), scale=scale, rotate=rotate, **options)


def glow(x, y, radius, colour=WHITE, opacity=0.6):
    return circle(x, y, radius, radial(colour, colour + "00"), opacity=opacity)


def blank(width=2, height=2):
    return svg(width, height)
