"""Hair, beards and moustaches. The numbered styles are the players'; the named ones are the staff's."""

from art.kit import INK, WHITE, circle, clipped, ellipse, group, line, mirrored, path, polar
from art.people.common import Part, inked, shade, symmetric
from art.people.face import HEAD


def _curls(points):
    """Scallops through the points."""
    pairs = zip(points, points[1:])
    return "".join(f"A{r:.0f} {r:.0f} 0 0 1 {x:.0f} {y:.0f}"
                   for (px, py), (x, y) in pairs for r in [0.62 * ((x - px) ** 2 + (y - py) ** 2) ** 0.5])


_AFRO = [polar(0, -96, 172, angle) for angle in range(-120, 121, 20)]
_AFRO_FRINGE = [_AFRO[-1], (120, -14), (112, -62), (84, -98), (42, -110), (0, -114), (-42, -110), (-84, -98), (-112, -62),
                (-120, -14), _AFRO[0]]
_TEMPLE_RIGHT = "L134 -2L120 -6L117 -62"
_TEMPLE_LEFT = "-117 -62L-120 -6L-134 -2"
_PULLED_BACK = symmetric("M0 -196C96 -196 146 -130 140 -40L133 0C120 -60 70 -84 0 -132")

# The outline, the strands within it, and where the light falls.
HAIR = {
    2: (symmetric("M0 -194C92 -194 143 -134 140 -46" + _TEMPLE_RIGHT + "C106 -74 103 -92 99 -110C60 -120 30 -120 0 -119"),
        "M-60 -126v-14M-30 -128v-16M0 -128v-16M30 -128v-16M60 -126v-14", "M-104 -132Q-80 -170 -28 -176"),
    3: ("M-141 -56C-150 -116 -136 -156 -108 -178C-100 -226 -44 -252 26 -250C66 -250 98 -260 120 -278C140 -244 136 -206 "
        "118 -178C142 -150 148 -110 141 -56" + _TEMPLE_RIGHT + "C106 -78 102 -94 98 -114C50 -98 -30 -102 -94 -124"
        "C-98 -96 -104 -78 " + _TEMPLE_LEFT + "Z",
        "M-94 -124Q-110 -150 -108 -178M-50 -124C-40 -170 50 -170 96 -226M20 -118Q84 -130 118 -178",
        "M-78 -172C-64 -214 -10 -224 44 -222"),
    4: ("M%.0f %.0f" % _AFRO[0] + _curls(_AFRO) + _curls(_AFRO_FRINGE) + "Z",
        "".join(f"M{x} {y}a13 13 0 1 0 22 -6" for x, y in ((-140, -96), (-84, -150), (-14, -160), (52, -152), (112, -110),
                                                           (96, -184), (30, -220))),
        "M-128 -158q4 -22 26 -26M-80 -212q12 -18 34 -14M-20 -238q14 -10 28 -4"),
    5: ("M-20 -202C90 -222 162 -146 160 -40C158 30 166 84 192 122Q176 130 164 124Q166 152 178 168C140 176 116 150 114 110"
        "C124 70 124 20 116 -30C80 -56 10 -76 -34 -126C-56 -84 -92 -60 -116 -30C-124 20 -124 70 -114 110C-116 150 -140 176 "
        "-178 168Q-166 152 -164 124Q-176 130 -192 122C-166 84 -158 30 -160 -40C-160 -130 -110 -204 -20 -202Z",
        "M-34 -126Q-36 -170 -20 -200M10 -140C60 -96 134 -92 138 10Q138 90 146 136M-70 -120C-120 -80 -142 -40 -139 30Q-138 90 -146 136",
        "M-122 -112Q-104 -160 -62 -176M18 -180Q70 -178 102 -146"),
    6: ("M-141 -56L-166 -112L-140 -116L-166 -178L-118 -170L-122 -234L-74 -202L-52 -268L-14 -216L26 -278L48 -212L104 -250"
        "L102 -184L160 -192L136 -132L168 -118L141 -56" + _TEMPLE_RIGHT + "L96 -112L74 -94L56 -120L26 -96L4 -124L-26 -98"
        "L-46 -122L-76 -96L-96 -114L" + _TEMPLE_LEFT + "Z",
        "M-74 -202L-60 -160M-14 -216L-10 -166M48 -212L36 -164M102 -184L80 -150", "M-104 -200l14 40M-48 -230l10 46M22 -238l-6 50"),
    7: ("M-141 -52C-152 -120 -128 -172 -76 -184C-50 -222 60 -226 112 -182C150 -158 152 -104 141 -52" + _TEMPLE_RIGHT +
        "L108 -84C50 -76 -30 -92 -72 -132C-92 -112 -100 -82 " + _TEMPLE_LEFT + "Z",
        "M-72 -132Q-80 -160 -76 -184M-50 -146C0 -118 70 -108 128 -112M-40 -170C20 -152 80 -150 122 -146",
        "M-34 -190Q30 -200 80 -176"),
    8: (symmetric("M0 -282C52 -282 62 -222 28 -200L28 -192C100 -184 142 -130 140 -46" + _TEMPLE_RIGHT +
                  "C106 -80 100 -104 90 -122C56 -130 26 -124 0 -110"),
        "M-28 -196Q0 -186 28 -196M0 -116V-176M-52 -132Q-44 -164 -22 -182M52 -132Q44 -164 22 -182M-4 -206Q22 -236 6 -268",
        "M-108 -122Q-94 -156 -64 -170M-28 -238q2 -20 16 -26"),
    "fringe": ("M112 -112C146 -104 152 -50 136 0L120 -6ZM-112 -112C-146 -104 -152 -50 -136 0L-120 -6Z", "", ""),
    "bob": (symmetric("M0 -204C110 -204 166 -130 168 -30C170 30 182 90 160 136C146 156 120 156 104 146C122 90 124 0 112 -70"
                      "C70 -84 30 -84 0 -84"),
            "M-50 -86Q-52 -120 -40 -150M10 -86V-140M64 -84Q66 -116 52 -146M142 -20Q152 60 138 126M-142 -20Q-152 60 -138 126",
            "M-126 -110Q-96 -172 -30 -182"),
    "swept": (_PULLED_BACK, "M0 -132V-192M26 -140Q90 -120 126 -60M-26 -140Q-90 -120 -126 -60", "M-108 -122Q-84 -166 -36 -176"),
}
# What of a style lies behind the head and body.
BACK_HAIR = {
    "ponytail": "M60 -170C130 -250 236 -190 226 -70C220 10 250 70 226 150C170 110 150 30 140 -60Z",
    "bun": "M0 -282C84 -282 90 -170 0 -170C-90 -170 -84 -282 0 -282Z",
    "flowing": symmetric("M0 -200C120 -200 176 -110 174 0C174 80 214 130 200 200C196 240 216 270 190 310L0 310"),
    "nape": symmetric("M0 -100L150 -40C160 40 170 110 146 150L0 160"),
}

_SIDEBURN = "C102 84 116 44 120 -8L134 -6"
BEARDS = {
    3: (symmetric("M0 150C20 150 34 148 48 138C56 170 38 216 0 224"), "M-16 180l4 24M16 180l-4 24", "M-32 166q2 16 8 26"),
    4: (symmetric("M0 150C36 150 62 140 68 98" + _SIDEBURN + "L138 48C136 116 116 152 80 186C56 208 30 214 0 214"),
        "M-30 180l4 16M0 182v18M30 180l-4 16M84 140l-8 18M110 100l-6 18", "M-118 82Q-106 136 -66 168"),
    5: (symmetric("M0 150C36 150 62 140 68 98" + _SIDEBURN + "C152 70 146 150 116 204L104 196Q92 244 56 272L50 256Q32 290 0 304"),
        "M-36 190Q-34 226 -22 250M4 190V266M42 188Q40 222 30 244M92 140Q88 180 72 210", "M-120 84Q-116 150 -80 200"),
    6: ("M120 -8L134 -6C146 50 142 104 112 146Q82 140 72 106C102 88 116 44 120 -8Z"
        "M-120 -8L-134 -6C-146 50 -142 104 -112 146Q-82 140 -72 106C-102 88 -116 44 -120 -8Z",
        "M118 80l-10 26M104 116l-4 12", "M-126 56Q-122 90 -108 114"),
}
STUBBLE = 2
MOUSTACHES = {
    2: (symmetric("M0 85L8 80Q34 80 52 95Q28 92 0 91"), "", ""),
    3: (symmetric("M0 76C22 68 52 74 64 104C42 106 16 102 0 96"), "M18 82l6 12M36 84l7 12", "M-44 88Q-32 78 -16 79"),
    4: (symmetric("M0 78C24 64 44 84 64 84C78 84 82 72 78 60C104 74 92 108 58 108C32 108 12 102 0 93"), "M20 84Q42 98 68 96",
        "M-50 91Q-32 80 -16 80"),
    5: (symmetric("M0 76C34 68 70 76 76 112L78 166Q66 174 55 166L55 116C50 100 22 98 0 96"), "M66 120v34M22 82l6 10",
        "M-62 102Q-48 80 -18 80"),
    6: (symmetric("M0 72C40 60 78 82 80 126L60 116L52 122L36 112L24 118L12 110L0 114"), "M20 86l4 20M42 88l8 20M0 84v18M-20 94l-3 12",
        "M-62 100Q-50 78 -20 77"),
}


def _part(style, fill, width=7, beneath=""):
    d, strands, light = style
    return Part([beneath, inked(d, fill, width), strands and line(strands, INK, 4, opacity=0.35)],
                light and line(light, WHITE, width + 3, opacity=0.24))


def hair(style, fill=WHITE):
    if style not in HAIR:
        return Part("", ellipse(-44, -138, 36, 15, WHITE, opacity=0.25, transform="rotate(-22 -44 -138)"))
    on_forehead = clipped(path(HEAD, WHITE), group(shade(HAIR[style][0], 0.16), at=(0, 11)))
    return _part(HAIR[style], fill, beneath=on_forehead)


def back_hair(style, fill):
    return [inked(BACK_HAIR[style], fill), path(BACK_HAIR[style], INK, opacity=0.2)]


def beard(style, fill=WHITE):
    if style == STUBBLE:
        area = path(symmetric("M0 76C30 74 52 76 70 84C100 76 116 40 120 -8L140 -8L140 220L0 220"), fill, opacity=0.34)
        dots = mirrored(circle(x, y, 2.5, fill, opacity=0.7) for x, y in (
            (112, 72), (98, 98), (104, 112), (80, 116), (82, 138), (62, 146), (50, 166), (30, 160), (24, 178), (8, 166)))
        return Part(clipped(path(HEAD, WHITE), area, dots))
    return _part(BEARDS[style], fill, 6) if style in BEARDS else Part()


def moustache(style, fill=WHITE):
    return _part(MOUSTACHES[style], fill, 3 if style == 2 else 5) if style in MOUSTACHES else Part()
