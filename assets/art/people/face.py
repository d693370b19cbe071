"""Heads, eyes, eyebrows, noses and mouths."""

from art.kit import INK, WHITE, circle, clipped, ellipse, glow, group, line, mirrored, outline, path, rect
from art.people.common import LINE, SHADE, Part, inked, shade, symmetric

_SKULL = "M0 -178C84 -178 132 -122 132 -40"
HEADS = {
    "standard": symmetric(_SKULL + "L131 44C128 104 108 136 74 166C54 184 30 191 0 191"),
    "slim": symmetric(_SKULL + "L130 24C126 96 88 140 50 168C34 180 18 184 0 184"),
    "square": symmetric(_SKULL + "L132 84C130 124 110 150 76 178C58 192 30 194 0 194"),
    "round": symmetric(_SKULL + "C132 10 146 50 144 92C140 160 76 200 0 200"),
}
HEAD = HEADS["standard"]
EYE_X, BROW_Y = 56, -52

# The opening of the right-hand eye, its upper lid, and the creases around it.
EYES = {
    1: ("C-24 -27 22 -29 31 0", "C22 22 -20 23 -30 4", "M-30 4", "M-18 -29Q2 -38 22 -28"),
    2: ("C-28 -30 28 -30 28 0", "C28 28 -28 28 -28 2", "M-28 2", ""),
    3: ("C-18 -19 16 -22 35 -6", "C20 14 -10 16 -31 7", "M-31 7", "M33 -6L41 -11"),
    4: ("C-12 -11 14 -11 31 -3", "C26 26 -24 26 -30 -5", "M-30 -5", "M-28 -12Q0 -36 30 -11M-16 29Q2 35 19 28"),
    5: ("C-26 -28 24 -28 30 9", "C14 9 -12 9 -30 12", "M-30 12", "M-20 22Q2 15 24 21M37 2L44 -2M37 11L44 14"),
    6: ("L-17 -14L30 -17", "C36 24 -14 28 -30 5", "M-30 5", "M-24 -22L24 -27M-20 26Q-8 32 6 31"),
}
# Each nose's outline, open at the bridge, then its nostrils and where the light falls on it.
NOSES = {
    1: ("M11 14C12 32 27 42 26 55C25 66 13 63 9 67Q0 72 -9 67C-13 63 -25 66 -26 55Q-26 47 -19 42", "", (-3, 48)),
    2: ("M16 40C26 50 20 65 0 65C-20 65 -26 50 -16 40", "", (-4, 47)),
    3: ("M15 20C17 36 39 38 38 57C37 70 22 65 14 68Q0 74 -14 68C-22 65 -37 70 -38 57Q-37 45 -25 40",
        "M-22 61q5 -5 10 1M22 61q-5 -5 -10 1", (-4, 46)),
    4: ("M7 -4L23 56L0 73L-20 59", "", (-2, 50)),
    5: ("M6 -8C26 14 32 40 26 58Q18 66 6 75Q-4 68 -16 66Q-27 60 -20 48", "M12 62q4 -5 9 -4", (3, 34)),
    6: ("M12 16Q13 28 21 35C38 50 26 74 0 74C-26 74 -38 50 -21 35", "M30 47q12 10 -3 18M-30 47q-12 10 3 18", (-8, 45)),
}
_OPEN_MOUTHS = {
    "smile": "M-52 100Q0 112 52 100C44 150 -44 150 -52 100Z",
    "grin": "M-62 94Q0 108 62 94C56 168 -56 168 -62 94Z",
    "cheer": "M-56 98Q0 90 56 98C60 196 -60 196 -56 98Z",
    "wail": "M-48 150C-52 84 52 84 48 150Q0 134 -48 150Z",
    "oh": "M0 102C26 102 26 146 0 146C-26 146 -26 102 0 102Z",
}
_CLOSED_MOUTHS = {
    "content": "M-46 108Q0 142 46 108", "smirk": "M-36 120Q14 134 50 104", "flat": "M-36 122L38 116",
    "frown": "M-42 134Q0 100 42 134", "wobble": "M-42 126q14 -14 28 -4t28 0t28 2",
}
MOUTHS = (*_OPEN_MOUTHS, *_CLOSED_MOUTHS, "grit")
# How far each lid comes down over the right-hand eye, and the line that it draws.
LIDS = {
    "closed": ("M-44 -42H48V38H-44Z", "M-30 4Q0 22 32 3"),
    "happy": ("M-44 -42H48V38H-44Z", "M-29 10Q0 -24 31 10"),
    "half": ("M-44 -42H48V-3H-44Z", "M-31 -3H33"),
    "angry": ("M-44 -42H48V-22L-44 8Z", "M-30 4L32 -17"),
    "sad": ("M-44 -42H48V8L-44 -22Z", "M-29 -17L33 3"),
}


def head(fill=WHITE, shape="standard"):
    d = HEADS[shape]
    ear = "M124 -8C146 -34 168 -10 162 22C158 46 146 62 124 58Z"
    return Part(
        [mirrored(inked(ear, fill), line("M138 8Q150 2 149 18Q148 30 139 36", SHADE, 6, opacity=0.35)), inked(d, fill)],
        clipped(path(d, WHITE), shade("M70 -180C124 -120 112 -40 112 20C112 110 70 160 -10 196L160 210V-180Z", 0.16),
                mirrored(glow(84, 74, 34, "#ff5a4a", 0.24)), line("M-92 -98Q-78 -134 -44 -146", WHITE, 14, opacity=0.16)))


def both_eyes(*body):
    return mirrored(group(*body, at=(EYE_X, 0)))


def _opening(style):
    upper, lower, start, _ = EYES[style]
    return start + upper + lower + "Z"


def eye_whites():
    return both_eyes(rect(-37, -33, 76, 64, ("#c9d2ee", WHITE, WHITE, WHITE), 20))


def pupils(iris="#6a3d1e"):
    return [group(circle(0, 0, 18, iris), circle(0, 0, 11, "#0c0a14"), circle(-6, -6, 5, WHITE), at=(x, -1))
            for x in (3 - EYE_X, EYE_X - 3)]


def eye_surround(style, fill=WHITE):
    """Skin with the eye cut out, which hides what of the whites and pupils lies outside it."""
    return both_eyes(path("M-46 -42H50V40H-46Z" + _opening(style), fill, fill_rule="evenodd"))


def eye_outlines(style, lashes=False):
    upper, _, start, creases = EYES[style]
    return both_eyes(line(_opening(style), INK, 4), line(start + upper, INK, 8 if lashes else 7),
                     creases and line(creases, SHADE, 4, opacity=0.45), lashes and line("M28 -6l13 -8M22 -14l10 -11", INK, 5))


def eyes(style, iris="#6a3d1e", lashes=False):
    openings = [path(_opening(style), WHITE, transform=f"scale({side} 1) translate({EYE_X} 0)") for side in (1, -1)]
    return [clipped("".join(openings), eye_whites(), pupils(iris)), eye_outlines(style, lashes)]


def lids(kind, fill=WHITE):
    cover, edge = LIDS[kind]
    return both_eyes(path(cover, fill), line(edge, INK, 8))


def eyebrow(fill=WHITE, slim=False):
    """The right-hand one, around its own middle."""
    d = "M-30 4Q4 -14 36 6Q4 -5 -29 9Z" if slim else "M-33 -4Q8 -18 30 -6L39 8Q6 -3 -33 11Z"
    return path(d, fill, **outline(3, INK))


def eyebrows(fill=WHITE, slim=False, tilt=0):
    return Part(mirrored(group(eyebrow(fill, slim), at=(EYE_X + 2, BROW_Y), rotate=tilt)))


def nose(style, fill=WHITE):
    d, nostrils, (x, y) = NOSES[style]
    return Part(
        [group(shade(d + "Z", 0.16), at=(4, 6)), path(d, fill), line(d + nostrils, "#2a1424", 5, opacity=0.8)],
        [clipped(path(d, WHITE), glow(0, 58, 30, "#ff5a4a", 0.22)), ellipse(x, y, 7, 6, WHITE, opacity=0.3)])


def mouth(kind="smile", lipstick=None):
    if kind == "grit":
        d = "M-50 108Q0 98 50 108Q60 126 50 142Q0 130 -50 142Q-60 126 -50 108Z"
        return [inked(d, WHITE, 6), line("M-53 124Q0 115 53 124M-26 106v30M0 103v32M26 106v30", INK, 3, opacity=0.6)]
    if kind in _CLOSED_MOUTHS:
        d = _CLOSED_MOUTHS[kind]
        return [group(line(d, lipstick or SHADE, 12, opacity=1 if lipstick else 0.16), at=(0, 5), scale=(0.86, 1)),
                line(d, "#2a1020", LINE)]
    d = _OPEN_MOUTHS[kind]
    tongue = {"smile": 146, "grin": 154, "cheer": 168}.get(kind, 150)
    return [line(d, lipstick, 12) if lipstick else group(shade(d), at=(0, 10)), path(d, "#4a0f1e"),
            clipped(path(d, WHITE), ellipse(0, tongue, 34, 20, "#f0606c"),
                    kind != "oh" and path("M-70 84H70V110Q0 134 -70 110Z", WHITE)),
            line(d, "#2a1020", 5)]


def wrinkles():
    return line("M-46 -92Q0 -102 46 -92M-34 -78Q0 -85 34 -78M44 62Q64 76 68 98M-44 62Q-64 76 -68 98", SHADE, 4, opacity=0.3)


def freckles():
    return mirrored(circle(x, y, 3.5, "#a8471c", opacity=0.55) for x, y in ((58, 48), (74, 42), (72, 58), (88, 51)))
