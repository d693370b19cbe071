"""Bat, ball and stumps, and the odd noises of a match."""

from assetkit import sound
from sounds.synth import (CLEAR, LOUD, SOFT, decay, echo, envelope, fade, filtered, gain, knock, levelled, mix, noise,
                          thump, tone)


def _willow(pitch, body, snap, seed):
    """A bat rings in a few modes that die at once; `snap` is the crack of the first instant."""
    modes = [gain(decay(tone(pitch * ratio, 0.16), life, 0.0003), level)
             for ratio, life, level in ((1, 0.014, 1), (1.58, 0.01, 0.7), (2.37, 0.007, 0.5), (3.9, 0.004, 0.35))]
    crack = decay(filtered(noise(0.08, seed), "high", 1800), 0.004, 0.0001)
    return mix(*modes, gain(crack, snap), gain(thump(0.12, 240, 110), body))


def _off_the_stands(samples, level):
    return mix(samples, (0.13, gain(echo(filtered(samples, "low", 1800), 0.11, 0.45, 2), level)))


def _quack():
    reed = tone(300, 0.22, [1 / n**0.5 for n in range(1, 16)], glide_to=215)
    return envelope(mix(filtered(reed, "band", 800, 4, 1250), filtered(reed, "band", 2500, 5, 1900)), 0, 1, 0.9, 0.6, 0)


_SOUNDS = {
    "bat_push": (_willow(620, 0.5, 0.4, 1), SOFT),
    "bat_knock": (_off_the_stands(_willow(760, 0.5, 0.8, 2), 0.08), SOFT + 1),
    "bat_drive": (_off_the_stands(_willow(840, 0.8, 1.1, 3), 0.16), CLEAR),
    "bat_crack": (_off_the_stands(_willow(1050, 0.5, 1.8, 4), 0.16), CLEAR),
    "bat_six": (_off_the_stands(mix(_willow(900, 1.0, 2.0, 5), gain(thump(0.3, 130, 50), 0.8)), 0.26), LOUD),
    "bat_edge": (_willow(1750, 0.05, 0.9, 6), SOFT),
    "ball_pitch": (mix(thump(0.11, 190, 85), gain(decay(filtered(noise(0.08, 7), "band", 900), 0.009), 0.9)), SOFT - 2),
    "pad_thud": (mix(thump(0.2, 140, 60), decay(filtered(noise(0.15, 8), "low", 650), 0.02)), CLEAR),
    "catch": (mix(thump(0.08, 260, 140), gain(decay(filtered(noise(0.08, 9), "band", 1500), 0.007), 2)), SOFT),
    "stumps": (mix(*((time, gain(knock(pitch, 0.13, i), level)) for i, (time, pitch, level) in enumerate(
        ((0.05, 560, 1), (0.068, 830, 0.9), (0.11, 1250, 0.6), (0.17, 700, 0.5), (0.6, 1500, 0.25), (0.7, 520, 0.3),
         (0.78, 1700, 0.15))))), LOUD),
    "quack": (_quack(), CLEAR),
    "flames": (envelope(filtered(noise(0.9, 10), "low", 350, 0.9, 1300), 0, 1, 0.7, 0.45, 0.2, 0), SOFT),
    "firework": (mix(thump(0.5, 110, 38), decay(filtered(noise(0.7, 11), "low", 1600), 0.07),
                     *((0.2 + 0.037 * i + 0.02 * (i * i % 3), gain(knock(2600, 0.02, i), 0.16 - i / 100))
                       for i in range(14))), SOFT),
}

for _name, (_samples, _loudness) in _SOUNDS.items():
    sound(_name, levelled(fade(_samples, 0.0002, 0.01), _loudness), "match")
