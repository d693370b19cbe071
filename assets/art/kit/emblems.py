"""Full-colour emblems: currencies, stars, shields, trophies, bat and ball, rays."""

from art.kit.icons import icon_shape
from art.kit.palette import BLUE, DANGER, GOLD, INK, WHITE, WOOD, darker
from art.kit.svg import (circle, clipped, ellipse, group, line, mirrored, outline, path, polar, polygon, radial, rect, svg,
                         text)

SHIELD = "M0-48Q20-39 41-38V0Q41 33 0 49Q-41 33-41 0V-38Q-20-39 0-48Z"


def _emblem(x, y, size, *body, **options):
    """Fits a drawing made in the box from -50 to 50."""
    return group(*body, at=(x, y), scale=size / 100, **options)


def token_shape(x, y, size, **options):
    return _emblem(
        x, y, size, circle(0, 3, 45, "#b86e06"), circle(0, -1, 44, GOLD, **outline(3, "#c9820c")),
        circle(0, -1, 33, ("#ffb92e", "#ffd45c"), **outline(3, "#dd930f")), icon_shape("star", 0, 1, 48, "#b86e06"),
        icon_shape("star", 0, -1.5, 48, "#fff6d0"), line("M-35-16A38 38 0 0 1-14-36", WHITE, 4, opacity=0.8), **options)


def cash_shape(x, y, size, **options):
    def note(fill):
        return rect(-43, -24, 86, 48, fill, 6, **outline(3, "#14642c"))

    return _emblem(
        x, y, size, group(note("#2b9444"), at=(0, 7), rotate=-4),
        group(note(("#63d873", "#35ac4e")), rect(-35, -17, 70, 34, "none", 4, **outline(2.5, "#c9f7c4")),
              circle(0, 0, 16, "#dcffd6"), text(0, 0, "$", 26, "#1d7a37", "plain"), mirrored(circle(26, 0, 3, "#dcffd6")),
              at=(0, -3), rotate=-15), **options)


def energy_shape(x, y, size, **options):
    return _emblem(
        x, y, size, rect(-22, -48, 44, 96, "#d8dff5", 7, **outline(3)), rect(-28, -40, 56, 80, DANGER, 10, **outline(3)),
        rect(-22, -33, 7, 66, WHITE, 3.5, opacity=0.4), icon_shape("bolt", 3, 0, 58, "#fff3b8"), **options)


def star_shape(x, y, size, fill=GOLD, edge="#c9820c", **options):
    points = [polar(0, 4, 23 if i % 2 else 48, 36 * i) for i in range(10)]
    facets = [polygon([(0, 4), points[i], points[i + 1]], INK, opacity=0.1) for i in range(0, 10, 2)]
    return _emblem(x, y, size, polygon(points, fill, **outline(5, edge) if edge else {}), edge and facets, **options)


def shield_shape(x, y, size, fill=BLUE, words=None, edge=WHITE, **options):
    return _emblem(
        x, y, size, path(SHIELD, fill), clipped(path(SHIELD, WHITE), rect(0, -50, 50, 100, INK, opacity=0.18)),
        path(SHIELD, "none", **outline(5, edge)), words is not None and text(0, -1, words, 54, WHITE, "condensed"),
        **options)


def trophy_shape(x, y, size, fill=GOLD, **options):
    cup = "M-26-44h52v22Q26 6 6 11v13h-12V11Q-26 6-26-22Z"
    handle = "M25-34h15Q42-8 18-3"
    return _emblem(
        x, y, size, mirrored(line(handle, INK, 10), line(handle, fill[1], 5)), path(cup, fill, **outline(2.5)),
        clipped(path(cup, WHITE), path("M12-46Q16-4-2 26H30V-46Z", INK, opacity=0.12)),
        rect(-30, -48, 60, 8, fill[0], 4, **outline(2.5)), rect(-15, 22, 30, 8, fill, 3, **outline(2.5)),
        rect(-25, 30, 50, 17, "#27387f", 4, **outline(2.5)), rect(-12, 35, 24, 7, fill[0], 2),
        icon_shape("star", 0, -19, 24, darker(fill[1], 0.2)), line("M-19-34v12q0 9 4 15", WHITE, 3.5, opacity=0.7), **options)


def ball_shape(x, y, size, colour="#e5303f", **options):
    seam = INK if colour == WHITE else "#fff1e0"
    return _emblem(
        x, y, size, circle(0, 0, 46, colour),
        clipped(circle(0, 0, 46, WHITE), path("M-46 14A52 52 0 0 0 30-38L60 0L20 60L-50 50Z", INK, opacity=0.2),
                line("M-30 40Q-14-8 38-32", seam, 3),
                [line(d, seam, 3, stroke_dasharray="2 7") for d in ("M-38 35Q-21-15 33-40", "M-21 44Q-7-1 43-24")]),
        ellipse(-20, -24, 12, 7, WHITE, opacity=0.55, transform="rotate(-40 -20 -24)"),
        circle(0, 0, 46, "none", **outline(4)), **options)


def bat_shape(x, y, size, wood=WOOD, trim="#f0414f", **options):
    """Upright, handle at the top; `size` is its length."""
    blade = "M-3-20Q-8-17-8-12V44Q0 52 8 44V-12Q8-17 3-20Z"
    return _emblem(
        x, y, size, rect(-2.8, -49, 5.6, 32, trim, 2.4, **outline(1.4)), path(blade, wood),
        clipped(path(blade, WHITE), path("M-9 0l18-5v11l-18 5Z", trim), rect(3, -20, 6, 72, INK, opacity=0.12)),
        path(blade, "none", **outline(1.4)), **options)


def rays_shape(x, y, radius, colour=WHITE, count=14, opacity=0.3):
    """A sunburst that fades outwards."""
    step = 360 / count
    wedges = [polygon([(x, y), polar(x, y, radius * 1.1, i * step - step / 4), polar(x, y, radius * 1.1, i * step + step / 4)],
                      WHITE) for i in range(count)]
    return clipped("".join(wedges), circle(x, y, radius, radial(colour, colour + "cc", colour + "00"), opacity=opacity))


def sparkle_shape(x, y, size, colour=WHITE, **options):
    return _emblem(x, y, size, path("M0-50Q6-6 50 0Q6 6 0 50Q-6 6-50 0Q-6-6 0-50Z", colour), **options)


def _whole(shape):
    def picture(size=100, *arguments, **options):
        return svg(size, size, shape(size / 2, size / 2, size * 0.96, *arguments, **options))

    return picture


token, cash, energy, star, shield, trophy, ball = map(
    _whole, (token_shape, cash_shape, energy_shape, star_shape, shield_shape, trophy_shape, ball_shape))


def rays(size, colour=WHITE, count=14, opacity=0.3):
    return svg(size, size, rays_shape(size / 2, size / 2, size / 2, colour, count, opacity))
