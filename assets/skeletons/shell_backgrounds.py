"""What lies behind the menus: a ground under floodlights, and the boardroom where stars are signed. Each is one still
picture that covers every window shape, with a few small moving lights, so that it is cheap to draw."""

import random

from art import kit
from art.brand import backdrop
from art.kit import WHITE, circle, group, rect
from assetkit.animation import Skeleton, wave

WIDTH, HEIGHT = 1560, 2720
# Soft and dim as they are, the stills lose nothing by being stored smaller.
STORED = 0.6
LOOP = 12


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


def boardroom():
    chance = random.Random(5)
    towers = []
    for x in range(-20, WIDTH, 130):
        top = chance.randint(1150, 1600)
        towers += [rect(x, top, 122, 1000, "#1c1450"),
                   [rect(x + 18 + 32 * i, y, 18, 26, "#ffd98a", opacity=0.3) for i in range(3) for y in range(top + 30, 2050, 56)
                    if chance.random() < 0.35]]
    return [rect(0, 0, WIDTH, HEIGHT, ("#141245", "#35207a", "#7a3a8f", "#35207a")), kit.glow(780, 800, 800, "#a56bff", 0.35), towers,
            [rect(x, 0, 22, HEIGHT, "#0d0a2e", opacity=0.45) for x in (250, 1288)], rect(0, 2060, WIDTH, 660, ("#2a1740", "#100a24")),
            rect(0, 2050, WIDTH, 16, "#c98a4a", opacity=0.5)]


def background(name, still, light):
    skeleton = Skeleton(name)
    skeleton.slot("still", svg=kit.svg(WIDTH * STORED, HEIGHT * STORED, still, view=(0, 0, WIDTH, HEIGHT)), size=(WIDTH, HEIGHT))
    animation = skeleton.animation("animation", LOOP)
    chance = random.Random(9)
    for index in range(16):
        mote = skeleton.bone(f"mote_{index}", x=-700 + index * 93, y=chance.uniform(-700, 1000), scale=chance.uniform(0.4, 1))
        skeleton.slot(mote, mote, kit.svg(56, 56, kit.glow(28, 28, 28, light, 0.6), circle(28, 28, 5, WHITE)))
        phase = chance.random()
        animation.bone(mote, x=wave(LOOP, 24, phase=phase), y=wave(LOOP, 60, phase=phase + 0.3),
                       opacity=wave(LOOP, 0.22, chance.randint(2, 4), 0.24, phase))
    skeleton.write()


background("ShellBackground", ground(), "#9fb8ff")
background("bg_negotiations", boardroom(), "#ffd98a")
