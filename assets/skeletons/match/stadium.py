"""The stands, whose crowd jumps for a boundary and whose flames go up for a six or a wicket."""

import random

from art import kit
from art.match import stands
from art.match.ground import BOARDS_Y, FLAME_COLOURS, FLAME_JETS, STADIUM_FOLDER
from assetkit.animation import Skeleton, wave

FLASHES = 14
FLAME = kit.svg(110, 300, kit.path(
    "M55 300C30 260 4 200 10 140Q20 160 28 162C16 110 30 70 44 48Q46 74 56 84C52 50 58 24 72 2C74 50 104 80 98 140"
    "Q104 132 106 120C112 200 80 260 55 300Z", ("#ffffffcc", kit.WHITE)))
FLASH = kit.svg(64, 64, kit.glow(32, 32, 26, opacity=0.9),
                kit.path("M32 2L36 28L62 32L36 36L32 62L28 36L2 32L28 28Z", kit.WHITE))
GLARE = kit.svg(64, 64, kit.glow(32, 32, 32, "#ffc46b", 0.85))
NOZZLE = kit.svg(40, 26, kit.path("M12 3H28L36 23H4Z", kit.GREY, **kit.outline(4)))


def _build():
    skeleton, chance = Skeleton("stadium"), random.Random(7)
    skeleton.slot("seats", svg=stands.seats(), y=stands.SEATS[0])
    for half in (0, 1):
        name = skeleton.bone(f"crowd_{half}", y=stands.SEATS[0])
        skeleton.slot(name, name, stands.crowd(half, False), attachment="seated")
        skeleton.attach(name, "cheering", stands.crowd(half, True))
    for flash in range(FLASHES):
        x, (low, high) = chance.uniform(-600, 600), stands.TIERS[flash % 2]
        name = skeleton.bone(f"flash_{flash}", x=x, y=-stands.sweep(chance.uniform(low + 20, high - 20), x), opacity=0)
        skeleton.slot(name, name, FLASH, additive=True)
    skeleton.slot("front", svg=stands.front(1), y=stands.FRONT[0])
    skeleton.skin("stadium_end_01")
    skeleton.attach("front", "front", stands.front(2), "stadium_end_02", y=stands.FRONT[0])
    for jet, x in enumerate(FLAME_JETS):
        skeleton.bone(f"jet_{jet}", x=x, y=BOARDS_Y + 8, opacity=0)
        skeleton.slot(f"glare_{jet}", f"jet_{jet}", GLARE, y=130, size=(210, 380), additive=True)
        for colour, size in zip(FLAME_COLOURS, ((130, 340), (74, 220))):
            skeleton.slot(f"{colour}_{jet}", f"jet_{jet}", FLAME, pivot=(55, 300), size=size)
        # Whatever a team's colours are, the heart of a flame is bright.
        skeleton.slot(f"core_{jet}", f"jet_{jet}", FLAME, pivot=(55, 300), size=(-52, 150), color="ffeeb0",
                      additive=True)
        skeleton.slot(f"nozzle_{jet}", svg=NOZZLE, x=x, y=BOARDS_Y + 4)
    return skeleton


def _celebration(skeleton, name, duration, jumps, height):
    animation, chance = skeleton.animation(name, duration, blend=0), random.Random(name)
    beat = (duration - 0.2) / (jumps + 0.5)
    for half in (0, 1):
        keys = [(half * beat / 2, 0)]
        for jump in range(jumps):
            keys += [(keys[-1][0] + beat / 2, height, "out"), (keys[-1][0] + beat, 0, "in")]
        animation.bone(f"crowd_{half}", y=keys)
        animation.show(f"crowd_{half}", (keys[0][0], "cheering"), (keys[-1][0], "seated"))
    for flash in range(FLASHES):
        times = [(i + chance.uniform(0, 0.6)) * (duration - 0.2) / 3 for i in range(3)]
        animation.bone(f"flash_{flash}",
                       opacity=[(0, 0), *(key for t in times for key in ((t, 1, "step"), (t + 0.16, 0)))])
    return animation


def _write():
    skeleton = _build()
    _celebration(skeleton, "small_celebration", 1.7, 4, 6)
    large = _celebration(skeleton, "large_celebration", 2.4, 6, 10).event(0.05, "sfx_flames")
    for jet, x in enumerate(FLAME_JETS):
        height, opacity = [(0, 0)], [(0, 0)]
        for start in (abs(x) / 3000, 1.0 + abs(x) / 3000):
            height += [(start, 0, "step"), (start + 0.18, 1.05, "out"), (start + 0.3, 0.9), (start + 0.42, 1.08),
                       (start + 0.54, 0.95), (start + 0.78, 1.2)]
            opacity += [(start, 1, "step"), (start + 0.55, 1), (start + 0.78, 0)]
        large.bone(f"jet_{jet}", scale_y=height, opacity=opacity, rotation=wave(2.4, 3, cycles=9, phase=jet / 3),
                   scale_x=[(i / 14, (1, -1)[(i + jet) % 2], "step") for i in range(33)])
    skeleton.write(STADIUM_FOLDER)


_write()
