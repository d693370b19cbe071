"""The toss: the coin spins up, falls, bounces and settles, and then the result is announced."""

import math

from art import kit
from art.match_menus.coin import RIM, face_shape
from assetkit import sound
from assetkit.animation import Skeleton, sampled
from sounds.synth import SOFT, bell, gain, levelled, melody, mix, whoosh

SIZE = 540
REST = 190  # Above the screen's centre, clear of the button that was called.
TAKE_OFF, LANDING, SETTLED, END = 0.2, 1.5, 1.95, 2.5
HALF_TURNS = 12
OTHER_SIDE = {"heads": "tails", "tails": "heads"}

sound("coin_flip", levelled(mix(bell("E7", 0.9), gain(whoosh(0.4), 0.5)), SOFT))
sound("coin_land", levelled(melody("A6 C7 A6 C7", 0.07, bell, 0.35), SOFT))


def verdict(won):
    words, fill, ink = ("YOU WON THE TOSS", kit.MAIN, kit.INK) if won else ("YOU LOST THE TOSS", kit.DANGER, kit.WHITE)
    return kit.ribbon(1000, 170, words, fill, ink)


coin = Skeleton("coin")
coin.slot("rays", coin.bone("rays", y=REST, opacity=0), kit.rays(550, "#ffe27a", opacity=0.55), size=(1100, 1100))
coin.slot("shadow", coin.bone("shadow", y=REST - 320),
          kit.svg(420, 70, kit.ellipse(210, 35, 206, 32, kit.SHADOW, opacity=0.5)))
coin.bone("coin", y=REST)
coin.slot("edge", coin.bone("edge", "coin", y=-20),
          kit.svg(SIZE, SIZE, kit.circle(SIZE / 2, SIZE / 2, SIZE / 2 - 2, kit.darker(RIM, 0.2))))
coin.slot("face", coin.bone("face", "coin"), attachment="heads")
coin.slot("banner", coin.bone("banner", y=REST + 480, opacity=0))
coin.slot("verdict", coin.bone("verdict", y=REST - 600, opacity=0))
for _side in OTHER_SIDE:
    coin.attach("face", _side, kit.svg(SIZE, SIZE, face_shape(_side, SIZE / 2, SIZE / 2, SIZE)))
    coin.attach("banner", _side, kit.title(f"{_side.upper()}!", 200, kit.GOLD))


def flight(time):
    """The coin's height, and how far it has turned, in half turns."""
    if time < TAKE_OFF:
        return -50 * math.sin(math.pi * time / TAKE_OFF), 0
    if time < LANDING:
        share = (time - TAKE_OFF) / (LANDING - TAKE_OFF)
        return 4 * 460 * share * (1 - share), HALF_TURNS * share
    share = min(1, (time - LANDING) / (SETTLED - LANDING))
    return 130 * (1 - share) * abs(math.sin(math.tau * share)), 0.3 * (1 - share) * math.sin(3 * math.pi * share)


def add_toss(side, won):
    name = f"{side}_{'win' if won else 'lose'}"
    coin.attach("verdict", name, verdict(won))
    toss = coin.animation(name, END)
    path = [(frame / 120, *flight(frame / 120)) for frame in range(round(SETTLED * 120) + 1)]
    toss.bone("coin", **sampled((time, {"y": up, "scale": 1 + up / 3000}) for time, up, _ in path))
    toss.bone("shadow", **sampled((time, {"scale": 1 - up / 1100}) for time, up, _ in path))
    for part, thinnest in (("face", 0.02), ("edge", 0.08)):
        toss.bone(part, **sampled((time, {"scale_y": max(thinnest, abs(math.cos(math.pi * turns)))}) for time, _,
                                  turns in path))
    edge_on = [TAKE_OFF + (LANDING - TAKE_OFF) * (turn + 0.5) / HALF_TURNS for turn in range(HALF_TURNS)]
    toss.show("face", (0, side), *((time, side if turn % 2 else OTHER_SIDE[side]) for turn, time in enumerate(edge_on)))

    toss.show("banner", (0, side)).show("verdict", (0, name))
    # It comes last, because it takes the place of the button that was called.
    toss.bone("verdict", opacity=[(END - 0.15, 0), (END, 1)], x=[(END - 0.15, 300), (END, 0, "out")])
    toss.bone("banner", opacity=[(SETTLED, 0), (SETTLED + 0.1, 1)], scale=[(SETTLED, 0.4), (SETTLED + 0.35, 1, "back")])
    toss.bone("rays", opacity=[(SETTLED, 0), (END, 1 if won else 0.35)], rotation=[(SETTLED, -25), (END, 0, "out")])
    toss.event(TAKE_OFF, "sfx_coin_flip").event(LANDING, "sfx_coin_land").event(SETTLED,
                                                                                "sfx_reward" if won else "sfx_denied")


for _side in OTHER_SIDE:
    add_toss(_side, won=True)
    add_toss(_side, won=False)
coin.write()
