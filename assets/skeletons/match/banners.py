"""The banners that announce a ball's result. They play over the stands, clear of the pitch and the catchers."""

import math

from art import kit
from assetkit.animation import Skeleton

HEIGHT = 440
CONFETTI = 18
# The scene starts a banner while a skied ball is still in the air.
CATCH_WAIT = 0.55
PURPLE, GREEN = ("#a883ff", "#6231e0"), ("#5fdc7a", "#1f9444")

# Small ones: the figure in the disc and the words beside it.
TAGS = {"HUD_score_1": ("1", "RUN"), "HUD_score_2": ("2", "RUNS"), "HUD_score_3": ("3", "RUNS")}
# Boundaries: the figure, the word and the colours.
BADGES = {"HUD_score_4": ("4", "FOUR!", kit.BLUE), "HUD_score_6": ("6", "SIX!", PURPLE)}
# Wide ones: the words, the smaller line below, the colours and whether it is a cause for confetti.
STRIPS = {
    "HUD_Perfect_Over": ("SIX SIXES!", "PERFECT OVER", PURPLE, True), "HUD_Hit": ("HIT!", "WELL STRUCK", GREEN, False),
    "HUD_Miss": ("MISS", "BEATEN", kit.GREY, False),
          "HUD_Hat_Trick": ("HAT-TRICK!", "THREE IN THREE", kit.DANGER, True),
    "HUD_Game_Over": ("MATCH OVER", "THAT'S STUMPS", kit.BLUE, True),
          "HUD_Out_Bowled": ("BOWLED!", "OUT", kit.DANGER, False),
    "HUD_Out_LBW": ("LBW!", "OUT", kit.DANGER, False), "HUD_Out_Caught": ("CAUGHT!", "OUT", kit.DANGER, False),
    "HUD_Out_Hit_Wicket": ("HIT WICKET!", "OUT", kit.DANGER, False),
          "HUD_Out_minus_5": ("OUT!", "MINUS 5 RUNS", kit.DANGER, False),
}


def _slab(x, y, width, height, fill, **options):
    lean = height * 0.22
    return kit.polygon([(x + lean, y), (x + width, y), (x + width - lean, y + height), (x, y + height)], fill,
                       **options)


def _plate(width, height, colours):
    return kit.svg(width + 16, height + 28, _slab(8, 20, width, height, kit.INK, opacity=0.45),
                   _slab(8, 8, width, height, colours, **kit.outline(8, kit.WHITE)),
                   _slab(22 + height * 0.13, 18, width - 26 - height * 0.13, height * 0.36, kit.WHITE, opacity=0.16))


def _words(words, size, fill=kit.WHITE):
    width, height = round(size * (0.72 * len(words) + 0.4)), round(size * 1.1)
    return kit.svg(width, height,
                   kit.text(width / 2 - size * 0.03, height * 0.47, words, size, fill, shadow=True, edge=size / 17))


def _disc(figure):
    return kit.svg(170, 170, kit.circle(85, 85, 78, kit.MAIN, **kit.outline(8, kit.WHITE)),
                   kit.text(82, 85, figure, 124, kit.INK))


def _burst(colours):
    points = [kit.polar(200, 200, 190 if i % 2 else 154, i * 360 / 28) for i in range(28)]
    return kit.svg(400, 400, kit.polygon(points, kit.GOLD, **kit.outline(8)),
                   kit.circle(200, 200, 136, colours, **kit.outline(8, kit.WHITE)))


def _caption(words):
    width = 26 * len(words) + 110
    return kit.svg(width + 8, 70, _slab(4, 4, width, 62, kit.INK, **kit.outline(5, kit.WHITE)),
                   kit.text(width / 2 + 3, 35, words, 42, kit.YELLOW))


def _rays():
    fading = kit.define("radialGradient", kit.tag("stop", offset=0.3, stop_color="#fff2b0"),
                        kit.tag("stop", offset=1, stop_color="#fff2b0", stop_opacity=0), gradientUnits="userSpaceOnUse",
                        cx=160, cy=160, r=160)
    return kit.svg(320, 320,
                   [kit.polygon([(160, 160), kit.polar(160, 160, 160, a), kit.polar(160, 160, 160, a + 14)], fading)
                              for a in range(0, 360, 30)])


def _build():
    banner = Skeleton("shotScore_ani")
    banner.bone("banner", y=HEIGHT, opacity=0)
    banner.slot("rays", banner.bone("rays", "banner", opacity=0), _rays(), size=(760, 760), additive=True)
    for piece in range(CONFETTI):
        name = banner.bone(f"confetti_{piece}", "banner", opacity=0)
        banner.slot(name, name, kit.svg(28, 16, kit.rect(1, 1, 26, 14, kit.WHITE, 3)),
                    color=(kit.YELLOW, kit.LIME, kit.PINK, "#6fd0ff", kit.WHITE)[piece % 5])
    for name in ("plate", "burst", "figure", "words", "caption"):
        banner.slot(name, banner.bone(name, "banner"))
    return banner


def _announce(banner, name, seconds, **pictures):
    """Shows these pictures by slot, and leaves nothing on screen afterwards."""
    animation = banner.animation(name, seconds, blend=0).event(0.2, "update_hud").event(seconds, "ani_completed")
    for slot, picture in pictures.items():
        banner.attach(slot, name, picture)
        animation.show(slot, (0, name))
    return animation.bone("banner", opacity=[(0, 0), (0.08, 1), (seconds - 0.18, 1), (seconds - 0.02, 0)],
                          y=[(seconds - 0.2, 0), (seconds, 50, "in")])


def _rejoice(animation):
    seconds = animation.duration
    animation.bone("rays", opacity=[(0.1, 0), (0.3, 0.55)], rotation=[(0, 0), (seconds, 50)],
                   scale=[(0.1, 0.4), (0.4, 1, "out")])
    for piece in range(CONFETTI):
        angle, reach = math.tau * piece / CONFETTI, 300 + 90 * (piece * 7 % 4)
        x, y = reach * math.cos(angle), reach * math.sin(angle) * 0.5
        animation.bone(f"confetti_{piece}", opacity=[(0, 0), (0.2, 1, "step")],
                       x=[(0.2, 0), (0.65, x, "out"), (seconds, x * 1.15)],
                       y=[(0.2, 0), (0.6, y + 40, "out"), (seconds, y - 150, "in")],
                       rotation=[(0, 0), (seconds, 500 + 97 * piece)])


def _write():
    banner = _build()
    for name, (figure, words) in TAGS.items():
        tag = _announce(banner, name, 1.2, plate=_plate(380, 112, kit.DARK_PANEL), figure=_disc(figure),
                        words=_words(words, 80))
        tag.bone("figure", x=-150, y=6, scale=[(0, 0), (0.25, 1, "back")])
        tag.bone("plate", x=[(0.05, -150), (0.25, 40, "out")], scale_x=[(0.05, 0), (0.25, 1, "out")])
        tag.bone("words", x=[(0.12, 10), (0.3, 72, "out")], y=4, opacity=[(0.12, 0), (0.25, 1)])
    for name, (figure, word, colours) in BADGES.items():
        badge = _announce(banner, name, 1.8, burst=_burst(colours), figure=_words(figure, 250), caption=_caption(word))
        badge.bone("burst", scale=[(0, 0), (0.3, 1, "back")], rotation=[(0, -60), (0.3, 0, "out"), (1.8, 30)])
        badge.bone("figure", scale=[(0.08, 2.6), (0.26, 1, "in"), (0.34, 1.12, "out"), (0.5, 1, "smooth")],
                   opacity=[(0.08, 0), (0.2, 1)])
        badge.bone("caption", y=-172, scale=[(0.25, 0), (0.45, 1.3, "back")])
        _rejoice(badge)
    for name, (words, caption, colours, joyful) in STRIPS.items():
        start = CATCH_WAIT if name == "HUD_Out_Caught" else 0
        strip = _announce(banner, name, 1.9 + start / 2, plate=_plate(960, 190, colours), words=_words(words, 128),
                          caption=_caption(caption))
        strip.bone("banner", rotation=-3).bone("plate", x=[(start, -1300), (start + 0.2, 0, "out")])
        strip.bone("words", y=14, x=[(start + 0.06, 1300), (start + 0.3, 0, "back")],
                   scale=[(start + 0.3, 1), (1.9, 1.05)])
        strip.bone("caption", y=-104, scale=[(start + 0.3, 0), (start + 0.5, 1, "back")])
        if joyful:
            _rejoice(strip)
    banner.write()


_write()
