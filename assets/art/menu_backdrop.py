"""The ground under floodlights that lies behind the menus, large enough for every window shape."""

import random

from art import kit
from art.brand import backdrop
from art.kit import circle, group, rect

WIDTH, HEIGHT = 1560, 2720
# Soft and dim as they are, the stills lose nothing by being stored smaller.
STORED = 0.6


def still(scene):
    return kit.svg(WIDTH * STORED, HEIGHT * STORED, scene, view=(0, 0, WIDTH, HEIGHT))


def floodlight(x, y, lean):
    lamps = [circle(-48 + 32 * i, row, 10, "#dfe8ff") for i in range(4) for row in (-16, 16)]
    return group(kit.glow(0, 0, 260, "#9fb8ff", 0.3), rect(-7, 30, 14, 420, "#142563"),
                 group(rect(-74, -42, 148, 84, "#142563", 12), group(lamps, opacity=0.55), rotate=lean), at=(x, y))


def ground():
    chance = random.Random(2)
    crowd = [circle(x, 2010 + row * 34 + 130 * (1 - (x / 780 - 1) ** 2), 7, chance.choice((kit.EDGE, kit.SOFT_TEXT, kit.PURPLE)), opacity=0.16)
             for row in range(5) for x in range(row % 2 * 14, WIDTH, 28) if chance.random() < 0.8]
    return [backdrop(WIDTH, HEIGHT), group(floodlight(300, 1720, 8), floodlight(1260, 1720, -8), opacity=0.5),
            kit.path("M0 1970Q780 2230 1560 1970V2720H0Z", "#0e1a4a", opacity=0.85),
            kit.line("M0 1970Q780 2230 1560 1970", kit.EDGE, 8, opacity=0.25), crowd,
            kit.path("M0 2330Q780 2250 1560 2330V2720H0Z", ("#0f3a48", "#0a1c38"))]
