"""What all the parts of a person share. They are drawn around the middle of the head, between the eyes, y down: the
tallest hair reaches y = -290 and a bust is cut off at y = 500.

A part that the game tints is a function of its colour, white by default, and gives a Part."""

import re
from typing import NamedTuple

from art.kit import INK, outline, path

TOP, BUST_BOTTOM, LONG_BOTTOM = -290, 500, 769
LINE = 7
SHADE = "#38101c"

SKIN_TONES = ("FFDBB8", "F0B98D", "CC8D66", "915639", "753E24", "4D2B1C")
HAIR_COLOURS = ("1E1614", "3B2519", "6B3F22", "A8471C", "D9772B", "E6BE62", "8D929E", "E9E9EE")


class Part(NamedTuple):
    """`colour` takes the tint; `render` is the light and detail laid over it untinted."""

    colour: object = ""
    render: object = ""


def symmetric(right):
    """Closes the right half of an outline (absolute M, L, Q and C, from x = 0 back to x = 0) with its reflection."""
    steps = [(letter, re.findall(r"-?[\d.]+", numbers)) for letter, numbers in re.findall(r"([MLQC])([^MLQC]*)", right)]
    points = [[f"{-float(x):g} {y}" for x, y in zip(numbers[::2], numbers[1::2])] for _, numbers in steps]
    back = [steps[i][0] + " ".join([*points[i][-2::-1], points[i - 1][-1]]) for i in range(len(steps) - 1, 0, -1)]
    return right + "".join(back) + "Z"


def inked(d, fill, width=LINE):
    return path(d, fill, **outline(width, INK))


def shade(d, opacity=0.2):
    return path(d, SHADE, opacity=opacity)
