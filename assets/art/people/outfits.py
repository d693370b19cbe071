"""What the staff wear and carry. An outfit is drawn over the neck, so it leaves the neckline open."""

from art import kit
from art.kit import INK, WHITE, circle, darker, group, lighter, line, mirrored, outline, path, rect
from art.people import body
from art.people.common import inked, symmetric

_V_NECK = symmetric("M0 304Q50 262 58 224L64 222C104 250 160 256 204 278C196 360 190 440 190 520L182 790L0 790")
_ROUND_NECK = symmetric("M0 272Q52 270 60 222C104 250 160 256 204 278C196 360 190 440 190 520L182 790L0 790")
_CREW = symmetric("M0 268Q48 266 58 216L82 234Q68 294 0 296")


def _top(colour, sleeves=None, neckline=_V_NECK):
    return [body.sleeves(sleeves or colour, long=True), inked(neckline, colour), body.folds()]


def t_shirt(colour, icon=None):
    return [_top(colour, neckline=_ROUND_NECK), inked(_CREW, darker(colour), 6), icon and kit.icon_shape(icon, 0, 400, 130)]


def polo(colour, trim=WHITE):
    return [_top(colour), inked("M-15 304H15V384H-15Z", trim, 5), mirrored(inked(body.COLLAR, trim, 6)),
            kit.star_shape(-104, 390, 52, trim, None)]


def tracksuit(colour, trim=WHITE):
    return [_top(colour, darker(colour, 0.15)), mirrored(line("M110 258Q170 268 208 290C248 320 264 400 276 540", trim, 14)),
            path("M-190 400L0 440L190 400V432L0 472L-190 432Z", trim, opacity=0.9), line("M0 300V790", INK, 6),
            mirrored(inked("M58 196L88 214L92 262L0 318Q50 262 58 232Z", lighter(colour, 0.12), 6)),
            rect(-8, 318, 16, 34, kit.SILVER, 5, **outline(4))]


def hoodie(colour):
    return [_top(colour), mirrored(inked("M58 190C120 190 150 236 130 268Q80 316 0 326V304Q50 262 58 232Z", lighter(colour, 0.15)),
                                   line("M34 322Q42 370 36 420", WHITE, 8))]


def sweater(trim, colour="#fff6df"):
    cables = "".join(f"M{x} 380q14 20 0 40t0 40t0 40M{x} 380q-14 20 0 40t0 40t0 40" for x in (-130, -70, 70, 130))
    return [_top(colour), line(cables, INK, 4, opacity=0.2), inked("M-96 240L0 390L96 240L58 226L0 304L-58 226Z", WHITE, 4),
            line("M-108 256L0 404L108 256", trim, 22), mirrored(inked(body.COLLAR, WHITE, 6))]


def suit(colour, tie=None, shirt=WHITE, stripes=None, bow=False):
    pinstripes = stripes and kit.clipped(path(_V_NECK, WHITE), line("".join(f"M{x} 230V790" for x in range(-180, 181, 36)), stripes, 5))
    knot = "M0 304L46 282V334ZM0 304L-46 282V334Z" if bow else "M-18 296H18L12 326L26 450L0 490L-26 450L-12 326Z"
    return [_top(colour), pinstripes, inked("M-80 236L0 500L80 236L58 226Q50 262 0 304Q-50 262 -58 226Z", shirt, 5),
            mirrored(inked("M58 210L82 234L52 326L0 300Q50 262 58 232Z", shirt, 5)), tie and inked(knot, tie, 5),
            mirrored(inked("M82 230L132 300L104 324L126 346L0 540Q62 380 82 230Z", darker(colour, 0.18), 6)),
            path("M-164 424l12 -24l12 14l12 -16l10 26Z", tie or shirt, **outline(4)), line("M-168 426H-114", INK, 6)]


def medal():
    return [line("M-70 262L0 410L70 262", INK, 28), line("M-70 262L0 410L70 262", kit.BOWLING, 18), kit.token_shape(0, 436, 104)]


def lanyard(colour=kit.LIME):
    return [line("M-70 256L0 410L70 256", colour, 10), rect(-34, 404, 68, 84, WHITE, 8, **outline(5)),
            kit.icon_shape("person", 0, 446, 48, kit.EDGE)]


def _hand(skin, x, y, rotate=0):
    return group(body.forearm("fist", skin), at=kit.polar(x, y, -262 * 0.9, rotate), rotate=rotate, scale=0.9)


def bat(skin, trim=kit.BOWLING, wood=kit.WOOD):
    return [kit.bat_shape(250, 176, 640, wood, trim, rotate=187), _hand(skin, 222, 410, -8)]


def ball(skin, colour="#e5303f"):
    return [_hand(skin, 232, 330, 6), kit.ball_shape(236, 250, 128, colour), line("M206 296l-4 -34M240 300l2 -44", INK, 32),
            line("M206 304l-4 -42M240 308l2 -52", skin, 21)]


def glove(_skin, colour=kit.YELLOW):
    mitt = kit.ICONS["glove"][0]
    return group(rect(-24, 38, 52, 70, WHITE, 6, **outline(2.6)), path(mitt, INK, **outline(11)), path(mitt, colour, **outline(6, colour)),
                 line("M-5 -26V-2M10 -30V-2M25 -18V0", INK, 1.6, opacity=0.5), circle(4, 18, 13, darker(colour, 0.2)),
                 at=(226, 300), scale=2.5, rotate=6)


def phone(skin, colour="#27387f"):
    return [group(rect(-44, -84, 88, 168, colour, 16, **outline(7)), rect(-32, -68, 64, 120, ("#9fe8ff", "#4f9dff"), 6),
                  kit.text(0, -22, "$", 64, WHITE, "plain"), at=(240, 270), rotate=8), _hand(skin, 230, 362, 6)]


def clipboard(skin, colour="#b9692e"):
    return [group(rect(-84, -112, 168, 224, colour, 14, **outline(7)), rect(-66, -88, 132, 184, WHITE, 4),
                  rect(-32, -124, 64, 38, kit.SILVER, 8, **outline(6)), line("M-14 -52h60M-14 -16h60M-14 20h44", kit.SOFT_TEXT, 9),
                  [kit.icon_shape("tick", -42, y, 28, kit.FIELDING) for y in (-52, -16, 20)], at=(214, 372), rotate=9),
            _hand(skin, 262, 478, 0)]


def banknotes(skin):
    return [[kit.cash_shape(x, y, 190, rotate=turn) for x, y, turn in ((206, 282, -92), (258, 288, -56))], _hand(skin, 230, 380, 4)]


def cup(skin):
    return [kit.trophy_shape(228, 262, 250, rotate=5), _hand(skin, 218, 418, 4)]
