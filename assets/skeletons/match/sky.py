"""The evening sky with its floodlights, and the fireworks that go off in it."""

import math
import random

from art import kit
from art.match.ground import HALF_HEIGHT, HALF_WIDTH, STADIUM_FOLDER
from art.match.stands import ROOF
from assetkit.animation import Skeleton, wave

LOOP = 6.0
STAR = kit.svg(20, 20, kit.path("M10 0L12 8L20 10L12 12L10 20L8 12L0 10L8 8Z", kit.WHITE))
CLOUD = kit.svg(380, 60, [kit.rect(x, y, width, 20, "#ffb3c8", 10)
                          for x, y, width in ((90, 4, 170), (4, 20, 330), (170, 36, 206))])
GLOW = kit.svg(128, 128, kit.circle(64, 64, 64, kit.radial("#fff6d6dd", "#fff6d655", "#fff6d618", "#fff6d600")))


def _floodlight():
    lamps = [[kit.glow(x, y, 24, "#fff6d6", 0.8), kit.circle(x, y, 12.5, "#fffbe8")] for y in (32, 68)
             for x in (32, 66, 100, 134)]
    return kit.svg(166, 260, kit.path("M76 96H90L95 260H71Z", "#39447f", **kit.outline(3)),
                   kit.line("M48 96L78 140M118 96L88 140", "#39447f", 6),
                   kit.rect(5, 5, 156, 92, "#232f6b", 12, **kit.outline(5)), lamps)


def _skyline():
    chance, parts, x = random.Random(3), [], 0
    while x < 620:
        width, top = chance.randint(34, 62), chance.randint(8, 84)
        parts.append(kit.rect(x, top, width, 150 - top, chance.choice(("#43318a", "#37287a"))))
        parts += [kit.rect(u, v, 5, 7, "#ffd98a", opacity=0.8) for u in range(x + 7, x + width - 8, 12)
                  for v in range(top + 9, 140, 15) if chance.random() < 0.35]
        x += width + chance.choice((-4, 0, 8))
    return kit.svg(690, 150, parts)


def _write_background():
    sky, chance = Skeleton("Background"), random.Random(5)
    loop, bottom = sky.animation("background_loop", LOOP), ROOF - 30
    dusk = kit.svg(16, 256, kit.rect(0, 0, 16, 256, ("#070d2b", "#0b1437", "#1b2470", "#3d3596", "#9a4fae", "#ff9a7b")))
    sky.slot("dusk", svg=dusk, size=(2.4 * HALF_WIDTH, HALF_HEIGHT - bottom), y=(HALF_HEIGHT + bottom) / 2)
    for star in range(46):
        name = sky.bone(f"star_{star}", x=chance.uniform(-760, 760), y=chance.uniform(690, 1300),
                        scale=chance.uniform(0.35, 0.9))
        sky.slot(name, name, STAR)
        loop.bone(name, opacity=wave(LOOP, 0.3, chance.randint(1, 3), 0.6, chance.random()))
    for cloud, (x, y) in enumerate(((-170, 668), (250, 622))):
        name = sky.bone(f"cloud_{cloud}", x=x, y=y, opacity=0.2)
        sky.slot(name, name, CLOUD)
        loop.bone(name, x=wave(LOOP, 10, phase=cloud / 2))
    sky.slot("skyline", svg=_skyline(), y=ROOF + 75)
    for side in (-1, 1):
        name = sky.bone(f"floodlight_{side}", x=side * 400, y=640)
        sky.slot(f"{name}_glow", name, GLOW, size=(480, 420), additive=True)
        sky.slot(name, name, _floodlight(), pivot=(83, 50))
        loop.fade(f"{name}_glow", wave(LOOP, 0.06, 3, 0.66, side / 4))
    sky.write(STADIUM_FOLDER)


def _write_fireworks():
    sparks = [[kit.line("M%.0f %.0fL%.0f %.0f" % (*kit.polar(150, 150, far - length, angle),
                                                  *kit.polar(150, 150, far, angle)),
                        kit.WHITE, 4, opacity=0.75), kit.circle(*kit.polar(150, 150, far, angle), 6, kit.WHITE)]
              for far, length, count in ((140, 42, 18), (88, 30, 12), (42, 18, 7))
              for angle in (360 * i / count + far for i in range(count))]
    burst, rocket = kit.svg(300, 300, sparks), kit.svg(10, 70, kit.rect(1, 0, 8, 70, (kit.WHITE, "#ffffff00"), 4))
    sky = Skeleton("ani_skyfireworksSpine")
    show = sky.animation("sky_fireworks", 3.2, blend=0)
    for i, colour in enumerate((kit.YELLOW, kit.PINK, kit.LIME, "#6fd0ff", kit.ORANGE, kit.WHITE, kit.PINK,
                                kit.YELLOW)):
        x, y, start = 400 * math.sin(i * 2.4 + 0.5), 680 + 50 * (i % 3), i * 0.24
        for name, picture in ((f"rocket_{i}", rocket), (f"burst_{i}", burst)):
            sky.slot(name, sky.bone(name, x=x, y=y, opacity=0), picture, color=colour, additive=True)
        pop = start + 0.35
        show.bone(f"rocket_{i}", y=[(start, -260), (pop, 0, "out")],
                  opacity=[(0, 0), (start, 1, "step"), (pop, 0, "step")])
        show.bone(f"burst_{i}", scale=[(pop, 0.1), (pop + 0.3, 1.0, "out"), (pop + 1.1, 1.25, "out")], rotation=i * 31,
                  y=[(pop, 0), (pop + 1.1, -40, "in")],
                  opacity=[(0, 0), (pop, 1, "step"), (pop + 0.5, 1), (pop + 1.1, 0)])
        if i % 2 == 0:
            show.event(pop, "sfx_firework")
    sky.write()


_write_background()
_write_fireworks()
