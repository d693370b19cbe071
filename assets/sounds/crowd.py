"""The crowd and the fielders' appeal: buzzing voices shaped into vowels, over a wash of breath."""

import math
import random

from assetkit import SAMPLE_RATE, sound
from sounds.synth import (CLEAR, FAINT, LOUD, count, decay, envelope, fade, filtered, gain, levelled, looped, mix,
                          noise, normalised, tone)

_AH = ((760, 1), (1200, 0.7), (2600, 0.22))
_MURMUR = ((420, 1), (950, 0.5), (2100, 0.1))
_STEP = 256


def _voice(chance, seconds, pitch, rise):
    """A sawtooth that wavers, and whose pitch arches by `rise` in the middle."""
    samples, phase, total, drift = [], chance.random(), count(seconds), 0
    for start in range(0, total, _STEP):
        drift = drift * 0.97 + chance.uniform(-0.012, 0.012)
        step = pitch * (1 + drift + rise * math.sin(math.pi * (start / total) ** 0.6)) / SAMPLE_RATE
        level = math.sin(math.pi * start / total) ** 0.6
        samples += [((phase + step * i) % 1 - 0.5) * level for i in range(_STEP)]
        phase += step * _STEP
    return samples


def _vowel(samples, formants):
    return mix(*(gain(filtered(samples, "band", centre, 2.2), level) for centre, level in formants))


def _throng(seed, seconds, voices, pitches, length):
    chance = random.Random(seed)
    calls = [(chance.uniform(0, 1) * (seconds - span),
              _voice(chance, span, chance.uniform(*pitches), chance.uniform(0.05, 0.3)))
             for span in (chance.uniform(*length) for _ in range(voices))]
    return mix(gain(noise(seconds, seed), 0.32 * voices**0.5), *calls)


def _applause(seed, seconds, claps):
    chance = random.Random(seed)
    hands = [decay(filtered(noise(0.03, i), "band", 1100 + 260 * i, 1.4), 0.004, 0.0003) for i in range(7)]
    return mix(*((chance.uniform(0, seconds - 0.04), gain(chance.choice(hands), chance.uniform(0.2, 1)))
                 for _ in range(claps)))


def _cheer(seed, seconds, pitches, *extras):
    roar = normalised(_vowel(_throng(seed, seconds, 46, pitches, (seconds * 0.55, seconds * 0.98)), _AH), 1)
    return mix(envelope(roar, 0, 0.85, 1, 0.9, 0.72, 0.5, 0.3, 0.14, 0),
               envelope(normalised(_applause(seed, seconds, 420), 0.5), 0, 0.5, 1, 1, 0.6, 0), *extras)


def _horn(pitch, seconds):
    return gain(fade(filtered(tone(pitch, seconds, [1 / n for n in range(1, 7)]), "low", 1500), 0.03, 0.08), 0.07)


def _appeal():
    """"How's that!" from a few throats: two syllables with a hiss between them."""
    chance = random.Random(4)

    def syllable(seconds, lift, formants):
        throats = [(chance.uniform(0, 0.04), _voice(chance, seconds, pitch * lift, 0.2))
                   for pitch in (165, 190, 214, 247)]
        return normalised(mix(*(gain(filtered(mix(*throats), "band", start, 5, end), level)
                                for start, end, level in formants)), 1)

    return mix(syllable(0.24, 1, ((780, 450, 1), (1300, 850, 0.7))),
               (0.24, gain(fade(filtered(noise(0.09), "high", 4500), 0.03, 0.03), 0.1)),
               (0.3, syllable(0.75, 1.2, ((700, 820, 1), (1750, 1450, 0.8), (2600, 2500, 0.3)))))


def _ambience(seconds=9, overlap=1.5):
    total = seconds + overlap
    murmur = normalised(_vowel(_throng(5, total, 120, (105, 260), (0.3, 1.1)), _MURMUR), 1)
    steady = mix(murmur, gain(_applause(6, total, 60), 0.12))
    # The ends fade at equal power, so that folding one onto the other keeps the level.
    edge = count(overlap)
    return looped([sample * min(1, i / edge, max(0, count(total) - i) / edge) ** 0.5
                   for i, sample in enumerate(steady)], seconds)


sound("cheering_large", levelled(_cheer(1, 2.8, (170, 380)), CLEAR), ("shell", "match"))
sound("cheering_T20", levelled(_cheer(2, 3.8, (200, 470), (0.5, _horn(349, 0.2)), (0.78, _horn(349, 0.2)),
                                      (1.06, _horn(466, 0.7))), LOUD), "match")
sound("appeal", levelled(fade(_appeal()), CLEAR), "match")
sound("ambient_large.ogg", levelled(_ambience(), FAINT))
