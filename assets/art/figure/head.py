"""Pictures of the figure's head from every side. Features are laid out on a globe, by longitude from the nose and by
latitude, so that all views and all styles fit together. View 0 faces the camera; later ones turn to the right."""

import math

from art import kit
from art.figure.body import SHADE, VIEWS, interpolate, steps, visible_arcs

RADIUS = 142
_TALL = 1.1
_FROM_ABOVE = 0.14

_HAIRLINE = [(0, 40), (45, 36), (72, 8), (95, 10), (125, -22), (180, -36)]
_LONG_HAIRLINE = [(0, 36), (45, 28), (70, -30), (100, -58), (180, -66)]
# By avatar index: the lower edge, the volume, and tufts as (longitude, latitude, size).
_HAIR = {
    2: (_HAIRLINE, 1.03, []),
    3: (_HAIRLINE, 1.07, [(0, 58, 70), (35, 60, 52)]),
    4: (_HAIRLINE, 1.2,
        [(lon, lat, 62) for lat in (28, 62) for lon in range(-150, 181, 60) if lat > 40 or abs(lon) > 60]),
    5: (_LONG_HAIRLINE, 1.13, []),
    6: (_HAIRLINE, 1.06, [(lon, 58, 36) for lon in range(-135, 181, 45)] + [(0, 90, 44)]),
    7: (_HAIRLINE, 1.1, [(-25, 50, 58)]),
    8: (_HAIRLINE, 1.04, [(180, 84, 66)]),
}
# By avatar index: patches as (from longitude, to longitude, upper edge by longitude, lower latitude), volume, opacity.
_JAW = [(0, -44), (24, -42), (40, -26), (80, -8), (92, 4)]
_BEARDS = {
    2: ([(-92, 92, _JAW, -89)], 1.0, 0.4),
    3: ([(-24, 24, [(0, -46), (24, -46)], -89)], 1.07, 1),
    4: ([(-92, 92, _JAW, -89)], 1.05, 1),
    5: ([(-92, 92, _JAW, -89)], 1.2, 1),
    6: ([(55, 92, _JAW, -48), (-92, -55, _JAW, -48)], 1.03, 1),
}
# By avatar index: half-width in longitude, thickness, and how far the ends droop.
_MOUSTACHES = {2: (20, 12, 2), 3: (23, 26, 5), 4: (32, 20, -6), 5: (27, 24, 24), 6: (26, 38, 9)}


class _Globe:
    def __init__(self, view):
        self.turn = (360 * view / VIEWS + 180) % 360 - 180

    @staticmethod
    def seen(around, latitude, volume=1.0):
        around, latitude, radius = math.radians(around), math.radians(latitude), RADIUS * volume
        ring = radius * math.cos(latitude)
        return ring * math.sin(around), -radius * _TALL * math.sin(latitude) + ring * math.cos(around) * _FROM_ABOVE

    def point(self, longitude, latitude, volume=1.0):
        return self.seen(longitude + self.turn, latitude, volume)

    def facing(self, longitude):
        return math.cos(math.radians(longitude + self.turn))

    def patch(self, lower, upper, volume, arc=(-90, 90)):
        """An outline between two edges, each a latitude or a table of latitude by distance from the nose."""

        def edge(table, around):
            return interpolate(table, abs((around - self.turn + 180) % 360 - 180)) if isinstance(table, list) else table

        left, right = arc
        places = [(a, edge(lower, a)) for a in steps(left, right, 18)]
        places += [(right, lat) for lat in steps(edge(lower, right), edge(upper, right), 10)]
        places += [(a, edge(upper, a)) for a in steps(right, left, 18)]
        places += [(left, lat) for lat in steps(edge(upper, left), edge(lower, left), 10)]
        return [self.seen(*place, volume) for place in places]

    def stroke(self, places, volume, colour, width):
        """A line through (longitude, latitude) places, without the parts that the head hides."""
        commands, down = [], False
        for longitude, latitude in places:
            x, y = self.point(longitude, latitude, volume)
            shows = self.facing(longitude) > 0 or math.hypot(x, y / _TALL) > RADIUS * 1.03
            if shows:
                commands.append(f"{'L' if down else 'M'}{x:.0f} {y:.0f}")
            down = shows
        return kit.line("".join(commands), colour, width) if commands else ""

    def brim(self, half_arc, latitude, inner, outer):
        """The outline of a peak or, with a `half_arc` of 180, of a hat's brim."""
        height = RADIUS * _TALL * inner * math.sin(math.radians(latitude))

        def ring(longitude, volume):
            x, y = self.point(longitude, 0, volume)
            return x, y * 1.5 - height + (volume - inner) * 34

        jut = [(lon, outer if half_arc == 180
                else inner + (outer - inner) * math.cos(math.pi / 2 * lon / half_arc) ** 0.5)
               for lon in steps(-half_arc + 0.01, half_arc - 0.01, 24)]
        return [ring(*place) for place in jut] + [ring(lon, inner * 0.9)
                                                  for lon in steps(half_arc, -half_arc, 12) if half_arc < 180]


def _picture(pen, *body):
    return pen.spot(-270, -255, 270, 215, *body)


def _shaded(pen, outline, fill=kit.WHITE):
    shape = kit.polygon(outline, fill)
    crescent = kit.path("M-300 -300H20Q-190 0 40 300H-300Z", **SHADE)
    return [shape, kit.clipped(shape, crescent), kit.polygon(outline, "none", **pen.outline)]


def skull(pen, view, fill=kit.WHITE):
    globe = _Globe(view)
    bumps = [(0, -12, 1.02, 27, 27), (-92, -6, 1.0, 22, 33), (92, -6, 1.0, 22, 33)]
    behind = [kit.ellipse(*globe.point(lon, lat, out), rx, ry, fill, **pen.outline) for lon, lat, out, rx, ry in bumps
              if globe.facing(lon) <= 0.3]
    before = [kit.ellipse(*globe.point(lon, lat, out), rx * 0.8, ry * 0.8, **SHADE) for lon, lat, out, rx, ry in bumps
              if globe.facing(lon) > 0.3]
    return _picture(pen, behind, _shaded(pen, globe.patch(-90, 90, 1), fill), before)


def face(pen, view):
    globe, parts = _Globe(view), []
    for longitude in (-25, 25):
        if (open_to := globe.facing(longitude)) > 0.2:
            x, y = globe.point(longitude, 5, 0.97)
            parts += [kit.ellipse(x, y, 24 * open_to**0.6, 21, kit.WHITE),
                      kit.ellipse(x + globe.turn / 16, y, 14 * open_to**0.4, 16, kit.INK),
                      globe.stroke([(longitude + d, 18 - abs(d) / 6) for d in (-11, 0, 11)], 0.98, kit.INK, 12)]
    parts.append(globe.stroke([(lon, -38 + lon * lon / 90) for lon in steps(-18, 18, 6)], 0.98, kit.INK, 12))
    return _picture(pen, parts)


def hair(pen, view, style):
    if style not in _HAIR:
        return _picture(pen)
    globe, (hairline, volume, tufts) = _Globe(view), _HAIR[style]
    shapes = [lambda **paint: kit.polygon(globe.patch(hairline, 90, volume), kit.WHITE, **paint)]
    shapes += [lambda at=globe.point(lon, lat, volume), size=size, **paint: kit.circle(*at, size, kit.WHITE, **paint)
               for lon, lat, size in tufts if lat > 40 or globe.facing(lon) > -0.3]
    return _picture(pen, [shape(**kit.outline(pen.edge * 1.3)) for shape in shapes], [shape() for shape in shapes])


def beard(pen, view, style):
    globe, (patches, volume, opacity) = _Globe(view), _BEARDS.get(style, ([], 1, 1))
    return _picture(pen, [kit.polygon(globe.patch(lower, upper, volume, arc), kit.WHITE, opacity=opacity)
                          for start, end, upper, lower in patches for arc in visible_arcs(start, end, globe.turn)])


def moustache(pen, view, style):
    if style not in _MOUSTACHES:
        return _picture(pen)
    half, thickness, droop = _MOUSTACHES[style]
    places = [(lon, -26 - droop * abs(lon / half) ** 3) for lon in steps(-half, half, 10)]
    return _picture(pen, _Globe(view).stroke(places, 1.0, kit.WHITE, thickness))


def _headwear(pen, view, rim, volume, brim, *marks):
    globe = _Globe(view)
    dome = [_shaded(pen, globe.patch(rim, 90, volume)), marks]
    peak = kit.polygon(globe.brim(*brim), "#d4d9ea", **pen.outline)
    return _picture(pen, [dome, peak] if globe.facing(0) > 0.1 and brim[0] < 180 else [peak, dome])


def helmet(pen, view):
    globe = _Globe(view)
    vents = [globe.stroke([(lon, 34), (lon, 44), (lon, 54)], 1.17, "#101a3d77", 13)
             for lon in (110, 145, 180, -145, -110)
             if globe.facing(lon) > 0.25]
    return _headwear(pen, view, [(0, 32), (55, 27), (82, 4), (115, -16), (180, -20)], 1.2, (66, 31, 1.08, 1.6), vents)


def grille(pen, view):
    globe = _Globe(view)
    bars = [[(lon, -8 - drop * math.cos(math.radians(lon * 0.9))) for lon in steps(-92, 92, 24)]
            for drop in (8, 24, 42)]
    bars += [[(lon, lat) for lat in steps(-14, -42, 4)] for lon in (-32, 32)]
    gloss = kit.line("M-20 -150Q60 -156 112 -96", kit.WHITE, 20, opacity=0.45)
    return _picture(pen, gloss, [[globe.stroke(bar, 1.32, colour, width) for bar in bars]
                                 for colour, width in ((kit.INK, 21), ("#dfe6ff", 10))])


def cap(pen, view):
    return _headwear(pen, view, [(0, 34), (90, 20), (180, 6)], 1.1, (70, 36, 0.95, 1.55))


def sun_hat(pen, view):
    return _headwear(pen, view, 34, 1.12, (180, 35, 1.05, 1.75))
