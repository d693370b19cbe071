"""Pictures of the figure below the neck. They are drawn in millimetres and, where they are to be tinted, in white.

A limb lies from left to right, as a stretching slot wants it. Each function returns the picture and how to place it.
"""

import math

from art import kit
from art.figure.pose import BLADE, HANDLE, SPINE

VIEWS = 16
SHADE = {"fill": kit.INK, "opacity": 0.17}

# Height above the hips, half-width and half-depth of the trunk.
_TRUNK = [(10, 188, 150), (120, 176, 140), (300, 196, 148), (430, 210, 146), (510, 200, 122), (560, 140, 95),
          (585, 75, 68)]


def interpolate(table, at, column=1):
    """Reads a table whose rows start with rising positions."""
    for low, high in zip(table, table[1:]):
        if at <= high[0]:
            return low[column] + (high[column] - low[column]) * max(0, at - low[0]) / (high[0] - low[0])
    return table[-1][column]


def steps(start, end, count):
    return [start + (end - start) * i / count for i in range(count + 1)]


class Pen:
    """How finely a figure is drawn: `unit` points to the metre, with outlines `edge` millimetres wide."""

    def __init__(self, unit, edge):
        self.unit, self.edge = unit, edge
        self.outline = kit.outline(edge)

    def _points(self, millimetres):
        return round(millimetres * self.unit / 1000, 2)

    def span(self, length, before, after, half_width, *body):
        """A picture whose two bones are at x = 0 and x = `length`."""
        before, after, half_width = (side + self.edge for side in (before, after, half_width))
        box = (-before, -half_width, before + length + after, 2 * half_width)
        return kit.svg(*map(self._points, box[2:]), *body,
                       view=box), {"ends": [self._points(before), self._points(after)]}

    def spot(self, left, top, right, bottom, *body):
        """A picture whose bone is at the origin."""
        box = (left, top, right - left, bottom - top)
        return kit.svg(*map(self._points, box[2:]), *body,
                       view=box), {"pivot": (self._points(-left), self._points(-top))}


def limb(pen, length, first, last, *, joined=False, bulge=0, blunt=1.0):
    """A tapering capsule. A `joined` one has no outline at its start, so that it runs on from the limb before it."""
    middle = (first + last) / 2 + bulge
    sides = (f"M0 {-first}Q{length * 0.4} {-middle} {length} {-last}A{last * blunt} {last} 0 0 1 {length} {last}"
             f"Q{length * 0.4} {middle} 0 {first}")
    start = first - pen.edge / 2 if joined else first
    shape = f"{sides}V{start}A{start} {start} 0 0 1 0 {-start}Z"
    shade = kit.polygon([(-first, first * 0.4), (0, first * 0.4), (length + last, last * 0.35), (length + last, 200),
                         (-first, 200)], **SHADE)
    return pen.span(length, first, last * blunt, max(first, middle), kit.path(shape, kit.WHITE),
                    kit.clipped(kit.path(shape, kit.WHITE), shade),
                    kit.line(sides if joined else shape, width=pen.edge))


def stripe(pen, length, first, last):
    """The band down a trouser leg whose radii these are."""
    return pen.span(length, 0, 0, first, kit.line(f"M0 {-first * 0.3}L{length} {-last * 0.3}", kit.WHITE, 30))


def pad(pen):
    shape = "M0 -88Q60 -112 130 -108L490 -84Q530 -84 530 -40V40Q530 84 490 84L130 108Q60 112 0 88Q-70 50 -70 0T0 -88Z"
    canes = "".join(f"M215 {y}L500 {y * 0.8}" for y in (-52, 0, 52))
    rolls = "".join(f"M{x} -104Q{x + 22} 0 {x} 104" for x in (60, 120, 180))
    return pen.span(490, 70, 40, 112, kit.path(shape, kit.WHITE),
                    kit.clipped(kit.path(shape, kit.WHITE), kit.rect(-80, 45, 640, 90, **SHADE),
                                kit.line(canes + rolls, width=9, opacity=0.4)), kit.line(shape, width=pen.edge))


def pad_sheen(pen):
    """Untinted, so that a pad stands out from trousers of the same colour."""
    canes = "".join(f"M222 {y}L492 {y * 0.8}" for y in (-76, -26, 26))
    return pen.span(490, 70, 40, 112, kit.line(canes + "M-22 -44Q-34 -10 -26 24", kit.WHITE, 24, opacity=0.42),
                    kit.line("M92 -88Q112 0 92 88M152 -88Q172 0 152 88", kit.WHITE, 30, opacity=0.6))


SHOE_VIEWS = ("rightwards", "leftwards", "end on")


def shoe(pen, view, accent):
    if view == "end on":
        shape = "M0 -58L180 -62A56 62 0 0 1 180 62L0 58A58 58 0 0 1 0 -58Z"
        trim = kit.rect(-70, -16, 310, 32, accent)
    else:
        shape = "M-52 -58H48Q90 -22 170 -14Q238 -4 238 56H-58Q-68 0 -52 -58Z"
        trim = kit.rect(-70, 30, 320, 30, accent) + kit.line("M50 -22L22 18M92 -10L68 18", accent, 15)
    drawn = [kit.path(shape, kit.WHITE), kit.clipped(kit.path(shape, kit.WHITE), trim), kit.line(shape, width=pen.edge)]
    return pen.span(180, 66, 60, 64, kit.group(drawn, scale=(1, -1 if view == "leftwards" else 1)))


def hand(pen):
    return pen.span(55, 50, 62, 62, kit.ellipse(45, 0, 66, 54, kit.WHITE, **pen.outline))


def glove(pen, accent):
    fingers = [kit.rect(30, y, 104, 46, kit.WHITE, 23, **kit.outline(pen.edge * 0.6)) for y in (-69, -23, 23)]
    return pen.span(55, 48, 84, 78, kit.rect(-10, -74, 146, 148, kit.WHITE, 56, **pen.outline), fingers,
                    kit.rect(62, -62, 22, 78, accent), kit.rect(-42, -60, 52, 120, accent, 18, **pen.outline))


def bat_handle(pen, grip):
    length = HANDLE * 1000
    return pen.span(length, 16, 16, 26, kit.rect(-10, -23, length + 24, 46, grip, 14, **pen.outline))


BLADE_VIEWS = ("face", "back", "edge")


def bat_blade(pen, view, wood, sticker):
    length = BLADE * 1000
    if view == "edge":
        shape = f"M0 -24H{length - 14}Q{length + 6} -24 {length} 16Q{length * 0.68} 74 {length * 0.3} 42L0 24Z"
    else:
        shape = (f"M-6 -26Q22 -72 70 -74H{length - 40}Q{length + 10} -72 {length + 10} 0"
                 f"T{length - 40} 74H70Q22 72 -6 26Z")
    marks = [kit.path("M105 -80H215L255 0L215 80H105L145 0Z", sticker),
             kit.path("M240 -80H266L306 0L266 80H240L280 0Z", sticker),
             kit.rect(-20, 0 if view == "back" else 44, length + 60, 90, **SHADE)]
    return pen.span(length, 12, 16, 76, kit.path(shape, wood), kit.clipped(kit.path(shape, wood), marks),
                    kit.line(shape, width=pen.edge))


def visible_arcs(start, end, turn):
    """The parts of an arc round the body that face the camera, in degrees from the middle of the view."""
    arcs = [(max(start + turn + lap, -90), min(end + turn + lap, 90)) for lap in (-720, -360, 0, 360)]
    return [(low, high) for low, high in arcs if low < high]


def _trunk_point(view, height, degrees):
    """`degrees` is measured from the middle of the view."""
    turn, around = math.tau * view / VIEWS, math.radians(degrees)
    radius = math.hypot(interpolate(_TRUNK, height) * math.cos(turn), interpolate(_TRUNK, height, 2) * math.sin(turn))
    return height - 32 * math.cos(around) * (height < 570), -radius * math.sin(around)


def _trunk_patch(view, low, high, start, end):
    edge = [(low, a) for a in steps(start, end, 8)] + [(h, end) for h in steps(low, high, 16)]
    edge += [(high, a) for a in steps(end, start, 8)] + [(h, start) for h in steps(high, low, 16)]
    return [_trunk_point(view, *place) for place in edge]


def trunk(pen, view, layer, number):
    """One of the shirt's layers ("shirt", "yoke", "panels", "lines"), turned `view` steps from facing the camera."""
    turn, (hem, *_), (collar, *_) = 360 * view / VIEWS, _TRUNK[0], _TRUNK[-1]
    whole, fill = _trunk_patch(view, hem, collar, -90, 90), kit.WHITE
    if layer == "shirt":
        body = kit.polygon(whole, fill)
    elif layer == "yoke":
        body = kit.polygon(_trunk_patch(view, 455, collar, -90, 90), fill)
    elif layer == "panels":
        body = [kit.polygon(_trunk_patch(view, hem, 455, *arc), fill)
                for side in (-90, 90) for arc in visible_arcs(side - 24, side + 24, turn)]
    else:
        body = [kit.polygon(_trunk_patch(view, hem, collar, 32, 90), **SHADE)]
        back = (turn + 360) % 360 - 180
        if number and abs(back) < 70:
            # An eight reads the same when the field is mirrored for a left-hander.
            digit = kit.text(0, 0, "8", 270, face="plain", edge=7)
            body.append(kit.clipped(kit.polygon(whole, fill), kit.group(
                digit, at=_trunk_point(view, 290, back), rotate=90, scale=(math.cos(math.radians(back)), 1))))
        body += [kit.polygon(_trunk_patch(view, 560, collar, -90, 90), kit.WHITE, **kit.outline(pen.edge * 0.6)),
                 kit.polygon(whole, "none", **pen.outline)]
    return pen.span(SPINE * 1000, 30, collar - SPINE * 1000, 212, body)


def shadow(pen):
    return pen.spot(-480, -130, 480, 130, kit.ellipse(0, 0, 470, 120, kit.INK, opacity=0.24))


def ball(pen):
    return pen.spot(-90, -90, 90, 90, kit.circle(0, 0, 72, kit.WHITE, **pen.outline))
