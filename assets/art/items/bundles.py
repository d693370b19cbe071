"""The store's bundles of tokens and cash, each grander than the last, and the buttons that buy them."""

from art import kit
from assetkit import picture

WIDTH, HEIGHT = 280, 220
EDGE = kit.outline(4)
LEATHER = ("#d98b47", "#a55a25")


def coins(*spots, size=58):
    return [kit.token_shape(x, y, size) for x, y in spots]


def coin_stack(x, y, count, radius=34):
    """Its lowest coin lies at y."""
    rim = kit.outline(3, "#a86408")
    return [[kit.path(f"M{x - radius} {top}v11a{radius} 13 0 0 0 {2 * radius} 0v-11Z", "#e99a12", **rim),
             kit.ellipse(x, top, radius, 13, kit.GOLD, **rim), kit.ellipse(x, top, radius * 0.62, 7, "#ffb92e")]
            for top in range(y, y - 13 * count, -13)]


def wad(x, y, scale=1, rotate=0):
    """A banded bundle of notes."""
    rim = kit.outline(3, "#14642c")
    return kit.group(
        kit.path("M-52 6h88l18-30v22L36 28h-88Z", "#2b9444", **rim), kit.line("M-48 14h82M-48 21h82", "#c9f7c4", 2),
        kit.path("M-52 6l18-30h88L36 6Z", ("#7be588", "#45bd5c"), **rim),
        kit.path("M-20 28V6l18-30h24L4 6v22Z", "#fff3b8", **kit.outline(2.5, "#b8922a")),
        at=(x, y), scale=scale, rotate=rotate)


def pocketful():
    return [coin_stack(92, 172, 3, 40), coin_stack(150, 160, 6, 40), kit.token_shape(190, 158, 88)]


def pouch():
    return [kit.path("M104 66L88 30q26 10 44-4q18 14 44 4l-16 36Z", LEATHER, **EDGE), coins((116, 34), (148, 32), size=42),
            kit.path("M104 62Q50 106 52 156q2 44 80 44t80-44q2-50-52-94Z", LEATHER, **EDGE),
            kit.path("M170 80q52 84-10 116q48-6 49-40q1-40-39-76Z", kit.INK, opacity=0.16),
            kit.rect(96, 56, 72, 16, kit.DANGER, 8, **EDGE), kit.token_shape(130, 138, 78),
            coin_stack(222, 184, 3, 32), coins((48, 180), size=52)]


def kit_bag():
    return [kit.line("M92 96q0-78 48-78t48 78", kit.INK, 15), kit.line("M92 96q0-78 48-78t48 78", kit.WHITE, 7),
            coins((68, 92), (212, 92), (104, 76), (176, 78), (140, 66), (122, 96), (160, 98)),
            kit.rect(20, 98, 240, 100, kit.DANGER, 38, **EDGE), kit.rect(26, 168, 228, 24, kit.INK, 14, opacity=0.16),
            kit.mirrored(kit.rect(76, 98, 18, 100, kit.WHITE, **EDGE), about=140),
            kit.icon_shape("star", 140, 146, 58, kit.WHITE), coins((244, 182), (38, 186), size=50)]


def locker():
    steel = ("#36d3c1", "#14907f")
    return [kit.rect(86, 10, 124, 190, steel, 10, **EDGE), kit.rect(98, 22, 100, 168, kit.NIGHT, 5),
            kit.glow(148, 120, 80, kit.YELLOW), coin_stack(124, 66, 3, 23), coin_stack(172, 66, 2, 23),
            kit.rect(96, 86, 104, 8, steel[0], **kit.outline(2)),
            kit.path("M86 12L34 26v160l52 12Z", steel, **EDGE), kit.line("M46 50l28-5M46 66l28-4M46 82l28-3", kit.INK, 4),
            kit.circle(46, 124, 6, kit.WHITE, **kit.outline(3)),
            coins((148, 122), (122, 146), (176, 146), (104, 180), (148, 172), (192, 178), size=54), coin_stack(240, 186, 5, 28)]


def trophy_room():
    return [coin_stack(46, 168, 7, 30), coin_stack(234, 168, 8, 30), coins((116, 34), (164, 34), (140, 26), size=46),
            kit.trophy_shape(140, 112, 164), coins((34, 186), (246, 186), (76, 182), (204, 182), size=54)]


def tea_money():
    cup = "M150 96h88q0 78-44 78t-44-78Z"
    return [kit.line("M178 78q-12-14 0-26t0-26M208 78q-12-14 0-26t0-26", kit.WHITE, 6, opacity=0.7),
            kit.line("M234 110q30 0 24 22t-34 20", kit.INK, 14), kit.line("M234 110q30 0 24 22t-34 20", kit.WHITE, 6),
            kit.ellipse(194, 178, 62, 13, kit.SILVER, **EDGE), kit.path(cup, kit.SILVER, **EDGE),
            kit.ellipse(194, 96, 44, 10, "#b9692e", **EDGE), kit.cash_shape(90, 144, 140)]


def gate_takings():
    ticket = kit.group(kit.rect(-56, -30, 112, 60, kit.GOLD, 8, **EDGE),
                       kit.line("M28-28v56", kit.INK, 3, stroke_dasharray="3 8"),
                       kit.text(-13, 0, "ADMIT", 22, kit.INK, "plain"), at=(210, 98), rotate=18)
    return [wad(84, 172, 1.1), wad(196, 172, 1.1), wad(112, 130, 1.1), wad(92, 92, 1.1, -8), ticket]


def shirt_sponsor():
    shirt = "M108 14q32 26 64 0l68 30l-20 48l-26-10v100H86V82L60 92L40 44Z"
    return [kit.path(shirt, ("#ff9a52", kit.ORANGE), **EDGE), kit.line("M108 16q32 40 64 0", kit.WHITE, 8),
            kit.rect(102, 66, 76, 54, kit.WHITE, 10, **kit.outline(3)), kit.text(140, 93, "$", 48, "#1d7a37", "plain"),
            wad(58, 180, 0.95), wad(222, 180, 0.95), wad(140, 182, 0.95), wad(64, 148, 0.95), wad(218, 148, 0.95)]


def tv_deal():
    return [kit.line("M140 40L110 8M140 40l34-32", kit.SILVER[1], 5), kit.rect(52, 34, 176, 126, kit.PURPLE, 20, **EDGE),
            kit.rect(66, 48, 148, 96, ("#8fd8ff", "#3d6bff"), 12, **kit.outline(3)),
            kit.path("M68 116q72-18 144 0v16q0 10-10 10H78q-10 0-10-10Z", kit.FIELDING),
            kit.icon_shape("stumps", 122, 96, 66, kit.WHITE), kit.ball_shape(176, 80, 32),
            [wad(x, y, 0.85) for y in (186, 160, 134) for x in (50, 230)], wad(140, 186, 0.95)]


BUNDLES = {
    "tokens": (pocketful, pouch, kit_bag, locker, trophy_room),
    "dollars": (tea_money, gate_takings, shirt_sponsor, tv_deal),
}


def bundle(draw, zoom=1):
    """As large as the store's tile shows it; the shortfall popup's pictures are drawn at twice that."""
    return kit.svg(WIDTH * zoom, HEIGHT * zoom, kit.ellipse(140, 202, 120, 12, kit.NIGHT, opacity=0.35), draw(),
                   kit.sparkle_shape(28, 22, 28), kit.sparkle_shape(258, 28, 20), view=(0, 0, WIDTH, HEIGHT))


for currency, drawings in BUNDLES.items():
    for number, drawing in enumerate(drawings, 1):
        picture(f"ITEM_{currency}_{number:02}", bundle(drawing))


def tile(colours, showcase):
    """The face stops short of the sides, clear of the scroll bar."""
    face = kit.rect(34, 12, 968, 210, kit.WHITE, 34)
    window = kit.polygon([(0, 0), (showcase + 16, 0), (showcase - 16, 230), (0, 230)], colours)
    return kit.svg(1040, 230, kit.panel_shape(30, 8, 976, 222, "dark", 36, shadow=4),
                   kit.clipped(face, window, kit.clipped(window, kit.rays_shape(166, 124, 260, opacity=0.4))))


def buy_button(style, words):
    """The price is written on the dark plate."""
    return kit.svg(260, 216, kit.button_shape(0, 14, 260, 184, style, 30), kit.rect(10, 98, 240, 68, kit.NIGHT, 22, opacity=0.88),
                   kit.text(130, 58, words, 48, kit.BUTTON_STYLES[style][2]))


picture("PANEL_buy_tokens", tile(("#9a6bff", "#4b2bc4"), 340))
picture("PANEL_buy_dollars", tile(("#8fd8ff", "#3d8bff"), 310))
picture("BTN_buy_tokens", buy_button("gold", "BUY"))
picture("BTN_buy_dollars", buy_button("blue", "SWAP"))
picture("HUD_currency_tokens_03", bundle(kit_bag, 2))
picture("HUD_currency_cash_04", bundle(gate_takings, 2))
