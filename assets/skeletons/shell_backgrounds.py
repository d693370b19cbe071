"""What lies behind the menus: a ground under floodlights, and the boardroom where stars are signed. Each is one still
picture that covers every window shape, with a few small moving lights, so that it is cheap to draw."""

import random

from art import kit
from art.kit import WHITE, circle, rect
from art.menu_backdrop import HEIGHT, WIDTH, ground, still
from assetkit.animation import Skeleton, wave

LOOP = 12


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


def background(name, scene, light):
    skeleton = Skeleton(name)
    skeleton.slot("still", svg=still(scene), size=(WIDTH, HEIGHT))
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
