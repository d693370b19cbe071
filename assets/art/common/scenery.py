"""Scenery that menus share: a floodlit ground, stumps, a patch of turf, cricketers, a cheering crowd and confetti."""

import random

from art import kit

BRIGHTS = kit.YELLOW, kit.LIME, kit.PINK, kit.TEAL, kit.WHITE, kit.ORANGE
GRASS = "#58c65a", "#2b9446"


def confetti(width, height, count):
    chance = random.Random(73)
    return [kit.group(kit.rect(-12, -6, 24, 12, chance.choice(BRIGHTS), 3), rotate=chance.uniform(0, 180),
                      at=(chance.uniform(30, width - 30), chance.uniform(30, height - 30)), opacity=0.85)
            for _ in range(count)]


def stumps_shape(x, y, scale=1, broken=False):
    """They stand on (x, y) and are 254 tall."""
    leans, bails = ((-16, 3, 24), ((-70, -292, -35), (56, -306, 50))) if broken else ((0, 0, 0), ((-30, -247, 0), (30, -247, 0)))
    return kit.group(
        [kit.group(kit.rect(-11, -240, 22, 240, kit.WOOD, 10, **kit.outline()),
                   kit.rect(-11, -170, 22, 50, kit.BOWLING, **kit.outline(4)), at=(left, 0), rotate=lean)
         for left, lean in zip((-59, 0, 59), leans)],
        [kit.group(kit.rect(-28, -7, 56, 14, kit.WOOD, 7, **kit.outline(4)), at=at, rotate=turn) for *at, turn in bails],
        at=(x, y), scale=scale)


def turf_shape(x, y, radius):
    return [kit.ellipse(x, y + 12, radius, radius * 0.13, "#1c6b36", **kit.outline()),
            kit.ellipse(x, y, radius, radius * 0.13, GRASS, **kit.outline())]


def _limb(points, fill, width):
    """An outlined limb through the points, as a stroke over a wider stroke of ink."""
    d = "M" + "L".join(f"{x:g},{y:g}" for x, y in points)
    return [kit.line(d, kit.INK, width + 9), kit.line(d, fill, width)]


# Where the hips, knees, feet and hands of each pose are, for a figure 300 tall standing on (0, 0).
_POSES = {
    "ready": {"hip": -140, "knee": (40, -72), "foot": (34, 0), "hands": ((-36, -104), (36, -104)), "lean": 14},
    "standing": {"hip": -150, "knee": (22, -76), "foot": (24, 0), "hands": ((-56, -150), (56, -150)), "lean": 0},
    "bowling": {"hip": -150, "knee": (30, -80), "foot": (44, 0), "hands": ((-64, -196), (58, -352)), "lean": 0},
}


def cricketer_shape(x, y, height, skin, shirt, trousers, pose="ready", hat=None):
    """A full figure, seen from behind the far end of the pitch, standing on (x, y). `hat` is a cap's colour, or
    "umpire" for a wide white hat over a long white coat."""
    shape = _POSES[pose]
    hip, (knee_x, knee_y), (foot_x, foot_y) = shape["hip"], shape["knee"], shape["foot"]
    shoulder, neck = -236 + shape["lean"], -250 + shape["lean"]
    umpire = hat == "umpire"
    legs = [_limb([(side * 16, hip), (side * knee_x, knee_y), (side * foot_x, foot_y - 12)], trousers, 34)
            for side in (-1, 1)]
    shoes = [kit.ellipse(side * (foot_x + 4), foot_y - 8, 21, 11, kit.WHITE, **kit.outline(5)) for side in (-1, 1)]
    coat = 96 if umpire else 0
    body = kit.rect(-46, shoulder - 10, 92, hip - shoulder + 30 + coat * 0.4, kit.WHITE if umpire else shirt, 30,
                    **kit.outline(5))
    arms = [[_limb([(side * 38, shoulder + 4), (hand_x, hand_y)], kit.WHITE if umpire else shirt, 24),
             kit.circle(hand_x, hand_y, 13, skin, **kit.outline(4))]
            for side, (hand_x, hand_y) in zip((-1, 1), shape["hands"])]
    collar = kit.line(f"M-18,{shoulder - 8}L0,{shoulder + 16}L18,{shoulder - 8}", kit.INK if umpire else kit.WHITE, 6)
    face = [kit.circle(0, neck - 34, 34, skin, **kit.outline(5)),
            [kit.circle(side * 12, neck - 36, 4.5, kit.INK) for side in (-1, 1)],
            kit.line(f"M-11,{neck - 20}Q0,{neck - 12} 11,{neck - 20}", kit.INK, 4)]
    if umpire:
        cover = [kit.ellipse(0, neck - 52, 58, 12, kit.WHITE, **kit.outline(5)),
                 kit.path(f"M-32,{neck - 54}Q0,{neck - 104} 32,{neck - 54}Z", kit.WHITE, **kit.outline(5))]
    else:
        cap = hat or shirt
        cover = [kit.path(f"M-35,{neck - 44}Q0,{neck - 100} 35,{neck - 44}Z", cap, **kit.outline(5)),
                 kit.ellipse(0, neck - 45, 30, 8, cap, **kit.outline(4))]
    return kit.group(kit.ellipse(0, 0, 66, 14, kit.INK, opacity=0.3), legs, shoes, arms[0] if pose == "bowling" else None,
                     body, collar, arms if pose != "bowling" else arms[1], face, cover,
                     at=(x, y), scale=height / 300)


def _floodlight(x, y, foot):
    return [kit.glow(x, y, 170, "#fff6d0", 0.7), kit.rect(x - 6, y, 12, foot - y, "#27387f"),
            kit.rect(x - 62, y - 36, 124, 72, "#27387f", 12),
            [kit.circle(x + 28 * column - 42, y + 30 * row - 15, 11, "#fffbe6") for column in range(4) for row in range(2)]]


def ground_shape(width, height, horizon, stand=150):
    """The view from behind the stumps. The grass begins at `horizon`, below a stand that is `stand` tall."""
    chance = random.Random(11)
    middle, top, depth = width / 2, horizon - stand, height - horizon
    roof = f"M0,{top - 30}Q{middle},{top + 40} {width},{top - 30}"
    seats = kit.path(f"{roof}V{horizon}H0Z", "#18245c")
    crowd = [kit.circle(x + chance.uniform(-4, 4), y + chance.uniform(-3, 3), 6, chance.choice(BRIGHTS),
                        opacity=chance.uniform(0.3, 0.85))
             for y in range(int(top) - 20, int(horizon) - 24, 17) for x in range(6, int(width), 17)]
    boards = [kit.rect(x, horizon - 26, 132, 26, (kit.BLUE[0], kit.BOWLING, kit.TEAL, kit.YELLOW)[index % 4])
              for index, x in enumerate(range(0, int(width), 132))]
    stripes = [kit.rect(0, horizon + depth * near ** 2, width, depth * ((near + 0.125) ** 2 - near ** 2), kit.WHITE, opacity=0.08)
               for near in (0.125, 0.375, 0.625, 0.875)]
    pitch = [(middle - 50, horizon + 22), (middle + 50, horizon + 22), (middle + 260, height), (middle - 260, height)]
    return [kit.rect(0, 0, width, horizon, ("#1b2f7a", "#5a3aa8", "#e0679c")),
            [_floodlight(x, top - 96, horizon) for x in (130, width - 130)],
            seats, kit.clipped(seats, crowd), kit.line(roof, "#dfe6fa", 18), boards,
            kit.rect(0, horizon, width, depth, GRASS), stripes, kit.polygon(pitch, kit.WOOD)]


def ground_card(width, height, horizon, *extras, **options):
    """A panel with the ground for its face."""
    box = (2, 2, width - 4, height - 14)
    return kit.panel(width, height, "dark",
                     kit.clipped(kit.rect(*box, kit.WHITE, 40), ground_shape(width, height, horizon, **options), extras),
                     kit.rect(*box, "none", 40, **kit.outline(4, kit.EDGE)))
