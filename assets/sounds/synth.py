"""A small synthesiser. A sound is a list of mono samples; times are in seconds and pitches in hertz."""

import itertools
import math
import random

from assetkit import SAMPLE_RATE

# Loudness, in decibels below full scale, of a sound's loudest tenth of a second.
FAINT = -24  # what repeats or never stops
SOFT = -20  # clicks, and what happens at a distance
CLEAR = -17
LOUD = -15  # the big moments

_CEILING = 0.74
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def count(seconds):
    return round(seconds * SAMPLE_RATE)


def pitch(note):
    """"A4", "F#5" or "Bb3" in hertz; a number stays as it is."""
    if not isinstance(note, str):
        return note
    steps = _SEMITONES[note[0]] + note.count("#") - note[1:].count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** (steps / 12)


def tone(note, seconds, harmonics=(1,), glide_to=None):
    """`harmonics` are the levels of the first partials."""
    start, total = pitch(note), count(seconds)
    ratio = (pitch(glide_to) / start) ** (1 / total) if glide_to else 1
    phases, phase, step = [], 0.0, math.tau * start / SAMPLE_RATE
    for _ in range(total):
        phases.append(phase)
        phase += step
        step *= ratio
    return mix(*([level * math.sin(n * p) for p in phases] for n, level in enumerate(harmonics, 1) if level))


def noise(seconds, seed=1):
    source = random.Random(seed)
    return [source.uniform(-1, 1) for _ in range(count(seconds))]


def gain(samples, level):
    return [sample * level for sample in samples]


def fade(samples, attack=0.002, release=0.01):
    rise, fall, total = max(1, count(attack)), max(1, count(release)), len(samples)
    return [sample * min(1, i / rise, (total - 1 - i) / fall) for i, sample in enumerate(samples)]


def decay(samples, half_life, attack=0.002):
    return fade([sample * 0.5 ** (i / SAMPLE_RATE / half_life) for i, sample in enumerate(samples)], attack)


def envelope(samples, *points):
    """Scales by straight lines through evenly spaced levels."""
    scale = (len(points) - 1) / len(samples)
    return [sample * (points[k] + (points[k + 1] - points[k]) * (i * scale - k))
            for i, sample in enumerate(samples) for k in [int(i * scale)]]


def filtered(samples, kind, cutoff, resonance=0.7, sweep_to=None):
    """A "low", "band" or "high" pass."""
    ratio = (sweep_to / cutoff) ** (1 / len(samples)) if sweep_to else 1
    tap = ("low", "band", "high").index(kind)
    result, first, second = [], 0.0, 0.0
    for sample in samples:
        g = math.tan(math.pi * cutoff / SAMPLE_RATE)
        high = (sample - (1 / resonance + g) * first - second) / (1 + g / resonance + g * g)
        band = g * high + first
        low = g * band + second
        first, second = g * high + band, g * band + low
        result.append((low, band, high)[tap])
        cutoff *= ratio
    return result


def mix(*parts):
    """Adds sounds; a part is samples, or (start time, samples)."""
    placed = [(count(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = [0.0] * max(start + len(samples) for start, samples in placed)
    for start, samples in placed:
        end = start + len(samples)
        result[start:end] = map(float.__add__, result[start:end], map(float, samples))
    return result


def echo(samples, delay=0.12, level=0.3, repeats=3):
    return mix(*((delay * i, gain(samples, level**i)) for i in range(repeats + 1)))


def looped(samples, seconds):
    """Exactly `seconds` long, with whatever rings on past the end folded onto the start, so it loops without a seam."""
    total = count(seconds)
    return mix([0.0] * total, *(samples[start : start + total] for start in range(0, len(samples), total)))


def normalised(samples, peak):
    return gain(samples, peak / max(map(abs, samples)))


def levelled(samples, loudness):
    """Scales to `loudness`, rounding off the peaks that would clip in the mix."""
    window = count(0.1)
    for _ in range(3):  # Rounding off takes a little loudness away again.
        energy = [0, *itertools.accumulate(sample * sample for sample in filtered(samples, "high", 80))]
        loudest = max(end - start for start, end in zip(energy, energy[window:] or energy[-1:])) / window
        samples = [_limited(sample) for sample in gain(samples, 10 ** (loudness / 20) / math.sqrt(loudest))]
    return samples


def _limited(sample):
    knee = _CEILING * 0.7
    room = _CEILING - knee
    return sample if abs(sample) <= knee else math.copysign(knee + room * math.tanh((abs(sample) - knee) / room), sample)


def mallet(note, seconds=0.4):
    """A marimba-like note."""
    return mix(decay(tone(note, seconds), seconds / 6), gain(decay(tone(pitch(note) * 4, seconds / 2), seconds / 25), 0.3))


def bell(note, seconds=0.8):
    partials = ((1, 1), (2, 0.4), (3.01, 0.2), (4.2, 0.1))
    return mix(*(gain(decay(tone(pitch(note) * n, seconds), seconds / 6 / n**0.5), level) for n, level in partials))


def brass(note, seconds=0.3):
    return fade(filtered(tone(note, seconds, [1 / n for n in range(1, 8)]), "low", 1400, sweep_to=2800), 0.02, 0.06)


def knock(note, seconds=0.08, seed=1):
    """Wood on wood."""
    click = filtered(noise(seconds, seed), "band", min(pitch(note) * 3, 9000), 2)
    return mix(decay(tone(note, seconds, (1, 0, 0.25)), seconds / 7, 0.0005), gain(decay(click, 0.003, 0.0002), 0.8))


def thump(seconds=0.25, start=150, end=45):
    return decay(tone(start, seconds, (1, 0.15), glide_to=end), seconds / 5, 0.001)


def whoosh(seconds=0.25, start=500, end=3000, seed=1):
    return envelope(filtered(noise(seconds, seed), "band", start, 1.5, end), 0, 1, 0.4, 0)


def melody(notes, step, instrument=mallet, ring=0.4):
    """Notes separated by spaces, one every `step` seconds; "-" is a rest."""
    names = notes.split()
    voices = {name: instrument(name, ring) for name in dict.fromkeys(names) if name != "-"}
    return mix(*((i * step, voices[name]) for i, name in enumerate(names) if name != "-"))
