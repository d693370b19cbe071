"""Neck, playing shirt and arms. The body is drawn at full length; a picture's edge cuts it to a bust."""

from art import kit
from art.kit import INK, WHITE, clipped, group, line, mirrored, path
from art.people.common import SHADE, Part, inked, shade, symmetric

TORSO = symmetric("M0 232L64 222C104 250 160 256 204 278C196 360 190 440 190 520L182 790L0 790")
SLEEVE = "M200 276C262 300 286 390 300 548L192 570L170 400Z"
LONG_SLEEVE = "M200 276C262 300 286 390 300 548L304 790H186L170 400Z"
COLLAR = "M58 204L100 240Q96 290 66 326L0 304Q50 262 58 232Z"

# A forearm stands on its elbow at the origin; these are the hands on top of it, and their creases.
HANDS = {
    "fist": ("L-33 -212C-56 -226 -60 -262 -54 -292Q-50 -316 -28 -310Q-14 -324 2 -313Q18 -322 30 -308Q52 -312 55 -288"
             "C60 -256 54 -226 33 -212",
             "M-28 -308v30M2 -311v34M30 -306v32M-54 -268Q-20 -282 12 -266Q16 -248 -14 -244"),
    "open": ("L-33 -212C-50 -226 -72 -256 -84 -284Q-78 -306 -60 -290L-44 -270L-50 -348Q-38 -368 -25 -348L-23 -364Q-8 -384 4 -362"
             "Q20 -372 29 -348Q48 -352 52 -328C54 -280 56 -236 33 -212",
             "M-25 -348l3 54M4 -362l-1 66M29 -348l-2 56M-30 -256Q-8 -250 -6 -228"),
    "thumb": ("L-33 -212C-54 -226 -56 -256 -48 -284C-44 -302 -54 -318 -56 -338Q-40 -362 -20 -340Q-6 -324 -4 -304L40 -304Q60 -296 52 -280"
              "Q64 -268 54 -256Q62 -242 48 -234Q50 -218 33 -212",
              "M52 -280H8M54 -256H8M48 -234H10M-6 -304Q-8 -286 -20 -276"),
}


def neck(fill=WHITE):
    d = symmetric("M0 130L57 130L58 232Q46 262 0 288")
    return Part([path(d, fill), mirrored(line("M57 130L58 230", INK, 7))],
                clipped(path(d, WHITE), shade("M-70 120H70V200Q30 236 -10 228Q-44 220 -70 190Z", 0.24)))


def chest(fill=WHITE):
    return Part(path(symmetric("M0 220L66 220L62 270L0 316"), fill), shade("M-14 288Q0 296 14 288L0 306Z", 0.12))


def torso(fill=WHITE):
    return inked(TORSO, fill)


def sleeves(fill=WHITE, long=False):
    return mirrored(inked(LONG_SLEEVE if long else SLEEVE, fill))


def bare_arms(fill=WHITE):
    return mirrored(inked("M200 540L288 530C298 620 300 700 296 790H204Z", fill))


def folds():
    """The light and shadow of any top."""
    return [clipped(path(TORSO, WHITE), path("M150 250Q172 420 130 790H220V250Z", INK, opacity=0.16),
                    line("M-112 266Q-150 274 -180 288", WHITE, 12, opacity=0.2)),
            mirrored(path("M202 330L192 566L222 560Q214 440 202 330Z", INK, opacity=0.18))]


def shirt_trim(colour=WHITE):
    return [folds(), mirrored(path("M128 258L154 264Q140 400 146 790H122Q114 400 128 258Z", colour, opacity=0.9),
                              line("M200 548L294 529", colour, 12, stroke_linecap="butt")),
            path("M-66 326L0 304L66 326L62 340L0 322L-62 340Z", INK, opacity=0.18), inked("M-15 304H15V384H-15Z", colour, 5),
            kit.circle(0, 338, 4, INK), kit.circle(0, 364, 4, INK), mirrored(inked(COLLAR, colour, 6)),
            kit.shield_shape(76, 416, 62, kit.GOLD, edge=INK), kit.icon_shape("star", 76, 414, 26, INK)]


def gloved_forearm(hand, sleeve="#ece6d4", glove=WHITE, padding=kit.BLUE[1]):
    """The arm on the viewer's right, in a long white sleeve and a batting glove: it takes none of a player's colours."""
    edge, creases = HANDS[hand]
    d = "M-48 -10C-50 -80 -36 -150 -33 -190" + edge + "C34 -150 52 -80 48 -10C46 50 -46 50 -48 -10Z"
    return group(path(d, glove), clipped(path(d, WHITE), kit.rect(-60, -190, 120, 250, sleeve),
                                         shade("M34 -380Q40 -250 14 -206Q34 -60 10 50H70V-380Z", 0.15)),
                 line(creases, padding, 9), inked(d, "none"), inked("M-38 -204H38L40 -166H-40Z", padding, 6))


def forearm(hand, fill=WHITE):
    """The arm on the viewer's right."""
    edge, creases = HANDS[hand]
    d = "M-48 -10C-50 -80 -36 -150 -33 -190" + edge + "C34 -150 52 -80 48 -10C46 50 -46 50 -48 -10Z"
    return group(inked(d, fill), clipped(path(d, WHITE), shade("M34 -380Q40 -250 14 -206Q34 -60 10 50H70V-380Z", 0.15)),
                 line(creases, SHADE, 5, opacity=0.7), inked("M-38 -204H38L40 -166H-40Z", kit.darker(fill, 0.55), 6))
