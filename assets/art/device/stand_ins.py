"""What the desktop's stand-ins show: their card, the test store's shelf and catalogue, and the house posters."""

from art import kit
from assetkit import json_file, picture
from data.economy import store

WIDTH, HEIGHT = 880, 560
BUNDLE_PRICES = ["0.99", "1.99", "3.99", "8.99", "19.99"]
OFFER_PRICES = ["0.99", "1.99", "4.49"]


def _poster(background, *body):
    frame = kit.rect(0, 0, WIDTH, HEIGHT, background, 32)
    return kit.svg(WIDTH, HEIGHT, kit.clipped(frame, frame, *body),
                   kit.rect(3, 3, WIDTH - 6, HEIGHT - 6, "none", 30, **kit.outline(6, kit.WHITE)))


def _slogan(first, second, slogan, colour):
    return [
        kit.text(610, 170, first, 94, kit.WHITE, edge=14),
        kit.text(610, 275, second, 94, colour, edge=14),
        kit.rect(0, 450, WIDTH, 110, kit.INK),
        kit.text(WIDTH / 2, 503, slogan, 46, kit.WHITE, face="plain"),
    ]


def _teacup(x, y):
    steam = [kit.line(f"M{dx} -85 q-22 -28 0 -52 q22 -26 0 -52", kit.WHITE, 12, opacity=0.8) for dx in (-50, 0, 50)]
    return kit.group(
        steam,
        kit.ellipse(0, 100, 150, 28, kit.SILVER, **kit.outline(7)),
        kit.line("M95 -25 q75 0 55 50 q-15 35 -75 40", kit.INK, 32),
        kit.line("M95 -25 q75 0 55 50 q-15 35 -75 40", kit.WHITE, 18),
        kit.path("M-112 -55 H112 Q112 95 0 98 Q-112 95 -112 -55Z", kit.SILVER, **kit.outline(7)),
        kit.ellipse(0, -55, 112, 22, "#a85d24", **kit.outline(7)),
        kit.ball_shape(0, 28, 76),
        at=(x, y))


def _shelf():
    coins = [(250, 370, 150), (630, 370, 150), (335, 335, 190), (545, 335, 190), (440, 315, 250)]
    awning = [kit.path(f"M{i * 110} 0 h110 v80 a55 45 0 0 1 -110 0Z", kit.WHITE if i % 2 else kit.DANGER, **kit.outline(5))
              for i in range(8)]
    return _poster(kit.BLUE, kit.rays_shape(440, 330, 520), kit.rect(0, 440, WIDTH, 120, kit.WOOD, **kit.outline(6)),
                   [kit.token_shape(*coin) for coin in coins], awning,
                   [kit.sparkle_shape(x, y, 56) for x, y in ((170, 230), (720, 210))],
                   kit.text(WIDTH / 2, 502, "EVERYTHING ON THE HOUSE", 50, kit.INK))


picture("DEVICE_card", kit.panel(980, 1240, header=136))
picture("DEVICE_button_main", kit.button(420, 140))
picture("DEVICE_button_other", kit.button(420, 140, "blue"))
picture("DEVICE_store", _shelf())
picture("DEVICE_poster_1", _poster(
    ("#35d6c3", "#0f8578"), kit.rays_shape(190, 260, 520), _teacup(185, 280),
    _slogan("LONG LEG", "TEA", "Worth coming off the field for", kit.GOLD)))
picture("DEVICE_poster_2", _poster(
    ("#ffa04d", "#e2531a"), kit.rays_shape(190, 240, 520), kit.bat_shape(180, 230, 400, rotate=24),
    kit.ball_shape(275, 360, 96), _slogan("OLD MILL", "WILLOW", "All middle, no edge", kit.WOOD)))
picture("DEVICE_poster_3", _poster(
    ("#9b78ff", "#4f2bc4"), kit.rays_shape(190, 240, 520), kit.energy_shape(190, 235, 340, rotate=-12),
    [kit.sparkle_shape(x, y, 54) for x, y in ((60, 100), (330, 370))],
    _slogan("YORKER", "FIZZ", "Goes straight to your toes", kit.MAIN)))

json_file("testStore.json", {
    **{store.product(quantity): {"title": f"{quantity:,} tokens", "price": price}
       for (_, quantity), price in zip(store.TOKEN_BUNDLES, BUNDLE_PRICES, strict=True)},
    **{f"offer_{store.product(offer[1])}": {"title": f"{offer[1]:,} tokens", "price": price}
       for offer, price in zip(store.OFFERS, OFFER_PRICES, strict=True)},
})
