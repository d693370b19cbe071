"""The duck that waddles off in tears after a batsman who made no runs."""

from art import kit
from assetkit.animation import Skeleton, wave

SECONDS, STEPS = 2.0, 7
LINE = kit.outline(7)
FEATHERS, BILL = ("#fff08a", "#ffc533"), "#ff7a2f"

BODY = kit.svg(250, 170, kit.path("M24 84Q24 22 100 26Q160 34 196 28Q222 22 236 6Q252 160 120 162Q24 162 24 84Z",
                                  FEATHERS, **LINE))
WING = kit.svg(130, 90,
               kit.path("M10 34Q30 0 122 16Q112 38 96 42Q104 56 84 62Q70 84 38 78Q6 66 10 34Z", "#ffb51f", **LINE))
HEAD = kit.svg(200, 160, kit.circle(124, 88, 60, FEATHERS, **LINE),
               kit.path("M80 92Q40 84 10 100Q4 112 24 116Q18 132 48 130L88 124Q98 106 80 92Z", BILL, **LINE),
               kit.line("M24 116Q56 108 80 116", width=5), kit.ellipse(108, 82, 14, 17, kit.WHITE, **kit.outline(4)),
               kit.circle(104, 87, 8, kit.INK), kit.line("M92 62L124 72", width=6),
               kit.path("M70 54Q80 8 130 12Q182 18 184 70Q130 44 70 54Q46 60 30 58Q48 44 74 44", "#2743c9", **LINE))
FOOT = kit.svg(84, 70, kit.path("M56 6H70V50Q76 64 62 64H8Q16 44 56 44Z", BILL, **kit.outline(6)))
TEAR = kit.svg(26, 36, kit.path("M13 3Q26 22 20 29T6 29Q0 22 13 3Z", "#8fe0ff", **kit.outline(3)))
BAT = kit.svg(250, 50, kit.rect(4, 18, 84, 14, kit.BOWLING, 6, **kit.outline(5)),
              kit.rect(80, 5, 164, 40, kit.WOOD, 14, **kit.outline(5)))


def _write():
    duck = Skeleton("duck")
    duck.bone("duck", y=-800, opacity=0)
    duck.slot("shadow", "duck", kit.svg(240, 44, kit.ellipse(120, 22, 116, 19, kit.INK, opacity=0.24)))
    for i in range(2):
        duck.slot(f"foot_{i}", duck.bone(f"foot_{i}", "duck", x=6, y=60), FOOT, pivot=(63, 6))
    duck.slot("body", duck.bone("body", "duck", y=110), BODY)
    duck.slot("bat", duck.bone("bat", "body", x=-20, y=6, rotation=24), BAT, pivot=(70, 25))
    duck.slot("wing", duck.bone("wing", "body", x=-30, y=14), WING, pivot=(16, 34))
    duck.slot("head", duck.bone("head", "body", x=-58, y=56, rotation=-12), HEAD, pivot=(128, 134))
    duck.slot("tear", duck.bone("tear", "head", x=-16, y=26), TEAR)

    walk = duck.animation("animation", SECONDS, blend=0)
    walk.bone("duck", x=[(0, 620), (SECONDS, -620)], opacity=[(0, 0), (0.15, 1), (SECONDS - 0.2, 1), (SECONDS, 0)])
    walk.bone("body", rotation=wave(SECONDS, 7, STEPS / 2), y=wave(SECONDS, 7, STEPS))
    walk.bone("head", rotation=wave(SECONDS, 8, STEPS, phase=0.2)).bone("wing", rotation=wave(SECONDS, 7, STEPS))
    for i in range(2):
        walk.bone(f"foot_{i}", x=wave(SECONDS, 34, STEPS / 2, phase=i / 2),
                  rotation=wave(SECONDS, -24, STEPS / 2, phase=i / 2))
    walk.bone("tear", y=[key for k in range(4) for key in ((k / 2, 0, "step"), (k / 2 + 0.48, -110, "in"))])
    duck.write()


_write()
