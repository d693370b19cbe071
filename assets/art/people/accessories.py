"""What is worn on the head and face."""

from art import kit
from art.kit import INK, WHITE, circle, clipped, darker, ellipse, group, lighter, line, mirrored, outline, path, rect
from art.people.common import inked, shade, symmetric
from art.people.face import HEAD


def _shadow_on_face(depth):
    return clipped(path(HEAD, WHITE), shade(f"M-140 -120H140V{depth - 14}Q0 {depth + 14} -140 {depth - 14}Z"))


def _shine(d):
    return line(d, WHITE, 12, opacity=0.35)


def cap(colour, badge="star"):
    return [_shadow_on_face(-60), circle(0, -222, 12, colour, **outline(6)),
            inked(symmetric("M0 -220C100 -220 150 -160 146 -78L0 -90"), colour),
            line("M-66 -112Q-66 -190 0 -220Q66 -190 66 -112", INK, 4, opacity=0.3), _shine("M-118 -130Q-108 -172 -70 -192"),
            inked(symmetric("M0 -122C70 -122 130 -106 158 -66C110 -66 70 -86 0 -76"), darker(colour)),
            kit.icon_shape(badge, 0, -162, 54)]


def helmet(colour):
    grille = "M-150 62Q0 104 150 62M-140 122Q0 176 140 122M-152 10L-140 122Q-110 212 0 216Q110 212 140 122L152 10"
    return [_shadow_on_face(-52), line(grille, INK, 15), line(grille, "#dfe5f7", 7),
            mirrored(inked("M126 -80L166 -70L168 30Q160 66 130 66Z", darker(colour)), circle(149, 24, 7, "#dfe5f7")),
            inked(symmetric("M0 -232C110 -232 170 -160 166 -60L0 -90"), colour), _shine("M-132 -126Q-116 -186 -56 -204"),
            inked(symmetric("M0 -116C70 -116 140 -100 174 -56C110 -62 70 -80 0 -74"), darker(colour)),
            kit.star_shape(0, -168, 62)]


def sun_hat(colour=WHITE, band=kit.FIELDING):
    return [_shadow_on_face(-56), inked(symmetric("M0 -150C110 -150 206 -120 232 -62C160 -54 90 -86 0 -80"), colour),
            inked(symmetric("M0 -240C70 -240 116 -226 124 -190L136 -118Q70 -134 0 -134"), colour),
            inked(symmetric("M0 -166Q70 -166 130 -152L136 -118Q70 -134 0 -134"), band, 5),
            line("M-196 -80Q0 -134 196 -80", INK, 3, opacity=0.25, stroke_dasharray="8 10")]


def trilby(colour, band):
    return [_shadow_on_face(-60), inked(symmetric("M0 -246Q40 -272 90 -254Q122 -200 130 -116L0 -110"), colour),
            inked(symmetric("M0 -156Q70 -156 126 -164L130 -116L0 -110"), band, 5), _shine("M-84 -232Q-98 -206 -102 -184"),
            inked(symmetric("M0 -120C80 -120 150 -126 196 -140C206 -96 110 -80 0 -80"), darker(colour, 0.15))]


def flat_cap(colour):
    top = symmetric("M0 -214C110 -214 176 -170 164 -112Q158 -90 138 -74L0 -110")
    checks = "".join(f"M{x} -220v150M-170 {x / 2 - 140}h340" for x in range(-160, 161, 40))
    return [_shadow_on_face(-62), inked(top, colour), clipped(path(top, WHITE), line(checks, INK, 4, opacity=0.16)),
            inked(symmetric("M0 -128C70 -128 124 -112 140 -74C90 -80 60 -84 0 -80"), darker(colour))]


def turban(colour):
    return [inked(symmetric("M0 -272C70 -262 166 -190 168 -90Q166 -20 134 22C126 -50 60 -84 0 -128"), colour),
            path("M0 -130L-26 -110H26Z", kit.YELLOW, **outline(4)), _shine("M-134 -130Q-112 -200 -46 -236"),
            line("M0 -128Q70 -180 104 -214M0 -128Q-90 -90 -134 22M-150 -30Q-100 -130 70 -238M-164 -84Q-110 -170 34 -258"
                 "M34 -150Q120 -100 152 -26M66 -178Q136 -136 164 -76", INK, 5, opacity=0.4)]


def glasses(colour="#27387f", round_lenses=False):
    lens = rect(16, -34, 88, 68 + 8 * round_lenses, "#d6ecff30", 40 if round_lenses else 20)
    rims = mirrored(lens, line("M104 -14L134 -20", None, None)) + line("M-16 -10Q0 -20 16 -10", None, None)
    return [group(rims, **outline(13)), group(rims, **outline(6, colour)),
            [line(f"M{x} 20l16 -16", WHITE, 5, opacity=0.5) for x in (-46, 74)]]


def sunglasses(lens=("#ffb02e", "#ff4f8b", "#5a3bd6"), frame=WHITE):
    d = symmetric("M0 -30Q70 -40 130 -30C132 10 112 38 70 38C36 38 22 22 14 6Q8 -2 0 -2")
    return [inked(d, lens), clipped(path(d, WHITE), path("M-84 -40h26l-34 80h-26ZM60 -40h26l-34 80h-26Z", WHITE, opacity=0.35)),
            inked(symmetric("M0 -38Q70 -48 138 -36L136 -20Q70 -30 0 -22"), frame, 5)]


def headband(colour=kit.BOWLING):
    return [inked(symmetric("M0 -128Q84 -128 138 -102L142 -62Q84 -86 0 -86"), colour), line("M-135 -84Q0 -130 135 -84", WHITE, 9)]


def zinc():
    return [mirrored(line("M52 44L104 38", WHITE, 13), line("M60 62L100 58", kit.LIME, 10)), line("M-10 30H10", WHITE, 13)]


def earrings(colour=kit.YELLOW):
    return mirrored(ellipse(146, 72, 13, 18, "none", **outline(13)), ellipse(146, 72, 13, 18, "none", **outline(6, colour)))


def headset():
    return [line("M-150 -10C-176 -260 176 -260 150 -10", INK, 20), line("M-150 -10C-176 -260 176 -260 150 -10", "#56629b", 9),
            line("M152 40Q146 122 76 126", INK, 9), ellipse(72, 126, 18, 13, kit.LIME, **outline(5)),
            mirrored(rect(132, -26, 42, 86, "#27387f", 20, **outline(7)), line("M160 -4v40", lighter(kit.EDGE), 6))]


def monocle():
    return [line("M96 20Q130 150 110 290", kit.YELLOW, 4), circle(56, 0, 43, "#d6ecff40", **outline(13)),
            circle(56, 0, 43, "none", **outline(6, kit.YELLOW))]


# By the index in a player's record. The first four are the rankings' prizes.
ACCESSORIES = {
    0: "", 1: helmet(kit.ORANGE), 2: helmet(kit.PINK), 3: helmet(kit.BATTING), 4: cap(kit.FIELDING),
    5: glasses(), 6: sunglasses(), 7: headband(), 8: zinc(), 9: earrings(),
}
