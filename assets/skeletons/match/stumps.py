"""The striker's wicket, and three ways for it to be broken."""

from art import kit
from art.match.camera import CAMERA, FRAME_RATE, STUMPS_HEIGHT, STUMPS_Z
from art.match.ground import stump
from assetkit.animation import Skeleton
from data.match.deliveries import STUMPS_LEAD_FRAMES

FOOT = CAMERA.project((0, 0, STUMPS_Z))
HEIGHT, GAP = round(STUMPS_HEIGHT * CAMERA.scale((0, 0, STUMPS_Z))), 29
STRUCK = STUMPS_LEAD_FRAMES / FRAME_RATE
# For each stump, left to right: the degrees it turns, and for one that is uprooted how far it goes and how high.
BREAKS = {
    "slow": ([(-7, 0, 0), (0, 0, 0), (15, 0, 0)], 0.6),
    "medium": ([(-24, 0, 0), (9, 0, 0), (95, 110, 60)], 0.9),
    "fast": ([(-460, -260, 170), (-16, 0, 0), (815, 330, 250)], 1.3),
}


def _thrown(animation, bone, across, rise, drop, turn, seconds):
    """Flies towards the camera, lands `drop` lower and bounces once."""
    top, landed, still = (STRUCK + seconds * share for share in (0.38, 0.82, 1))
    animation.bone(bone, x=[(STRUCK, 0), (still, across, "out")], rotation=[(STRUCK, 0), (landed, turn)],
                   scale=[(STRUCK, 1), (landed, 1.15)],
                   y=[(STRUCK, 0), (top, rise, "out"), (landed, -drop, "in"), ((landed + still) / 2, 14 - drop, "out"),
                      (still, -drop, "in")])


def _write():
    wicket = Skeleton("stumps")
    wicket.bone("base", x=FOOT[0], y=FOOT[1])
    wicket.slot("shadow", "base", kit.svg(170, 36, kit.ellipse(85, 18, 82, 15, kit.INK, opacity=0.24)))
    for i in range(3):
        name = wicket.bone(f"stump_{i}", "base", x=(i - 1) * GAP, y=HEIGHT / 2)
        wicket.slot(name, name, kit.svg(28, HEIGHT + 8, kit.group(stump(HEIGHT, 19, 4.5), at=(14, HEIGHT + 4))))
    for i in range(2):
        name = wicket.bone(f"bail_{i}", "base", x=(i - 0.5) * GAP, y=HEIGHT + 4)
        wicket.slot(f"{name}_light", name, kit.svg(110, 110, kit.glow(55, 55, 55, "#ff3b4a", 1)), opacity=0)
        wicket.slot(name, name, kit.svg(36, 16, kit.rect(3, 3, 30, 10, kit.GOLD, 5, **kit.outline(3.5))))

    for name, (stumps, force) in BREAKS.items():
        animation = wicket.animation(name, 1.4, blend=0)
        for i, (turn, across, rise) in enumerate(stumps):
            if rise:
                _thrown(animation, f"stump_{i}", across, rise, HEIGHT / 2 + 50, turn, 0.75)
            else:
                # The bone is at the stump's middle, so leaning from the ground also moves it.
                x, y = kit.polar(0, 0, HEIGHT / 2, turn)
                animation.bone(f"stump_{i}",
                               **{channel: [(STRUCK, 0), (STRUCK + 0.14, value, "back")] for channel, value in
                                                (("rotation", turn), ("x", x), ("y", -y - HEIGHT / 2))})
        for i, side in enumerate((-1, 1.3)):
            _thrown(animation, f"bail_{i}", side * 150 * force, 150 * force + 30 * i, HEIGHT + 30 + 30 * i, side * 900,
                    0.6 + force * 0.3)
            animation.fade(f"bail_{i}_light", [(0, 0), *((STRUCK + 0.15 * k, 1 - k % 2, "step") for k in range(8))])
    wicket.write()


_write()
