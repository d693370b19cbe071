"""One-colour icons, drawn in a box from -50 to 50. Each is (filled outline, stroked lines); holes are cut even-odd."""

from art.kit.palette import WHITE
from art.kit.svg import group, line, outline, path, polar, svg


def _disc(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def _box(x, y, w, h):
    return f"M{x} {y}h{w}v{h}h{-w}Z"


def _round_trip(radii_and_angles):
    return "M" + "L".join("%.1f %.1f" % polar(0, 0, *step) for step in radii_and_angles) + "Z"


_GEAR = _round_trip((r, 45 * i + a) for i in range(8) for r, a in ((33, -15), (45, -9), (45, 9), (33, 15)))
_SPEAKER = "M-42-14h18l24-22v72l-24-22h-18Z"

ICONS = {
    "back": ("M-42 0L-4-36v21h42v30H-4v21Z", ""),
    "next": ("M42 0L4-36v21h-42v30H4v21Z", ""),
    "up": ("M0-42L36-4H15v42h-30V-4h-21Z", ""),
    "down": ("M0 42L36 4H15v-42h-30V4h-21Z", ""),
    "left": ("", "M14-32L-18 0l32 32"),
    "right": ("", "M-14-32L18 0l-32 32"),
    "close": ("", "M-28-28l56 56M28-28l-56 56"),
    "tick": ("", "M-34 2l23 24l45-52"),
    "plus": ("", "M-32 0h64M0-32v64"),
    "minus": ("", "M-32 0h64"),
    "play": ("M-24-36L38 0L-24 36Z", ""),
    "pause": (_box(-28, -33, 18, 66) + _box(10, -33, 18, 66), ""),
    "fast": ("M-40-28L-2 0L-40 28ZM4-28L42 0L4 28Z", ""),
    "home": ("M0-42L45 0H32v38H12V10h-24v28h-20V0h-13Z", ""),
    "shirt": ("M-15-38Q0-24 15-38L46-22L36 2L24-3v43h-48V-3L-36 2L-46-22Z", ""),
    "person": (_disc(0, -21, 19) + "M-37 40Q-37 7 0 7T37 40Z", ""),
    "people": (_disc(-16, -18, 15) + _disc(24, -14, 11) + "M-45 34Q-45 6-16 6T13 34ZM22 34Q22 16 14 8Q46 2 46 34Z", ""),
    "clipboard": ("M-31-34h17v-8h28v8h17v76h-62Z" + _box(-20, -16, 40, 12) + _box(-20, 2, 40, 12) + _box(-20, 20, 26, 12), ""),
    "star": (_round_trip((21 if i % 2 else 45, 36 * i) for i in range(10)), ""),
    "trophy": ("M-25-40h50v26Q25 8 6 13v15h16v13h-44V28h16V13Q-25 8-25-14Z"
               "M-30-32h-14Q-46-4-28 0L-30-8Q-39-12-38-25h8ZM30-32h14Q46-4 28 0L30-8Q39-12 38-25h-8Z", ""),
    "podium": (_box(-12, -34, 24, 72) + _box(-44, -4, 23, 42) + _box(21, 10, 23, 28), ""),
    "target": (_disc(0, 0, 43) + _disc(0, 0, 35) + _disc(0, 0, 24) + _disc(0, 0, 17) + _disc(0, 0, 6), ""),
    "gear": (_GEAR + _disc(0, 0, 17), ""),
    "cart": ("M-46-38h16l5 13h69L34 12h-54l-15-42h-11Z" + _disc(-12, 31, 7) + _disc(26, 31, 7), ""),
    "bolt": ("M10-45L-27 8h22L-11 45L27-10H5Z", ""),
    "lock": ("M-32-6h10v-14a22 22 0 0 1 44 0v14h10v47h-64ZM-13-6h26v-14a13 13 0 0 0-26 0Z" + _disc(0, 17, 10), ""),
    "pencil": ("M-40 40l5-22L10-27l17 17L-18 35ZM17-34l8-8l17 17l-8 8Z", ""),
    "share": (_disc(26, -28, 13) + _disc(26, 28, 13) + _disc(-28, 0, 13) + "M-18-6L16-24v2L-18-4ZM-18 6L16 24v-2L-18 4Z", ""),
    "info": (_disc(0, -31, 8), "M0-4v38"),
    "alert": (_disc(0, 32, 8), "M0-34v38"),
    "question": (_disc(0, 36, 7), "M-20-20Q-18-38 1-38T21-21Q21-10 10-4T0 11"),
    "music": ("M-16-30L36-42v64h-6v-42L-10-11v43h-6Z" + _disc(-28, 31, 12) + _disc(18, 22, 12), ""),
    "sound": (_SPEAKER + "M14-16Q26 0 14 16Q22 0 14-16ZM28-30Q54 0 28 30Q48 0 28-30Z", ""),
    "mute": (_SPEAKER + "M18-13l26 26ZM44-13l-26 26Z", ""),
    "video": ("M-44-31h88v62h-88ZM-14-21L24 0L-14 21Z", ""),
    "clock": (_disc(0, 0, 42) + _disc(0, 0, 35) + "M-2-22h3V-1l16 10l-2 3L-2 2Z", ""),
    "calendar": ("M-38-32h12v-9h6v9h40v-9h6v9h12v72h-76Z" + _box(-31, -10, 62, 43) + _box(6, 10, 12, 11), ""),
    "gift": (_box(-40, -16, 34, 14) + _box(6, -16, 34, 14) + _box(-34, 7, 28, 34) + _box(6, 7, 28, 34)
             + "M-3-25Q-14-48-26-38T-3-25ZM3-25Q14-48 26-38T3-25Z", ""),
    "dice": (_box(-37, -37, 74, 74) + "".join(_disc(x, y, 10) for x, y in ((-20, -20), (20, -20), (0, 0), (-20, 20), (20, 20))), ""),
    "refresh": ("M40-38v32H8Z", "M24-20A31 31 0 1 0 28 14"),
    "swap": ("M42-19L20-39v14h-54v12h54v14ZM-42 19L-20 39v-14h54v-12h-54v-14Z", ""),
    "cloud": ("M-26 28a19 19 0 0 1-2-38a27 27 0 0 1 52-3a20 20 0 0 1 2 41Z", ""),
    "mail": ("M-42-30h84L0 2ZM-42-18L0 14L42-18v48h-84Z", ""),
    "heart": ("M0 38C-64-4-34-56 0-22C34-56 64-4 0 38Z", ""),
    "briefcase": ("M-43-20h26v-16h34v16h26v22h-86ZM-10-29h20v9h-20ZM-43 12h33v8h20v-8h33v26h-86Z", ""),
    "crown": ("M-36 32L-44-24l24 20L0-36L20-4l24-20L36 32Z", ""),
    "flag": ("M-32-42h5v84h-5ZM-20-38Q-4-46 8-36T38-36V4Q20 14 8 4T-20 2Z", ""),
    "bat": ("M39-45l6 6L22-16l5 9L-21 42Q-38 40-42 21L7-27l9 5Z", ""),
    "ball": ("M-34 20A39 39 0 0 1 20-34ZM34-20A39 39 0 0 1-20 34ZM-29 27L27-29l2 2L-27 29Z", ""),
    "stumps": ("".join(_box(x, -28, 7, 70) for x in (-28, -3.5, 21)) + _box(-26, -41, 21, 3) + _box(5, -41, 21, 3), ""),
    "glove": ("M-18 42L-42 2q4-10 13-2l7 9V-30q5-8 9 0V-4h6V-40q5-8 9 0V-4h6V-35q5-8 9 0V-2h6V-22q5-8 9 0V16Q32 30 22 42Z", ""),
    "helmet": ("M-38 14Q-44-36 0-36Q34-36 36-6l10 7H-2l-8 21ZM2 12h38v2H2ZM-2 26h38v2H-2ZM36 12h3v16h-3Z", ""),
    "cap": ("M-38 10Q-38-32-4-32T28 6ZM-38 19L28 15Q46 18 48 30Q10 20-38 22Z", ""),
}


def icon_shape(name, x, y, size, colour=WHITE, **options):
    """The icon centred on (x, y), `size` points across."""
    filled, stroked = ICONS[name]
    return group(filled and path(filled, colour, fill_rule="evenodd", **outline(5, colour)),
                 stroked and line(stroked, colour, 16), at=(x, y), scale=size / 100, **options)


def icon(name, size=100, colour=WHITE):
    return svg(size, size, icon_shape(name, size / 2, size / 2, size, colour))
