"""The Sweet Spot logo and the splash picture."""

from art import kit
from art.kit import INK, WHITE, circle, group, outline
from assetkit import picture


def mark(x, y, size):
    """A ball bursting off the middle of the bat."""
    burst = [kit.polar(2, -8, 26 if i % 2 else 45 - i % 4 * 3, 15 * i) for i in range(24)]
    bat = group(group(kit.bat_shape(0, 0, 112), scale=(1.3, 1)), at=(0, -2), rotate=228)
    return group(kit.polygon(burst, kit.GOLD, **outline(1.6)), bat, kit.ball_shape(-5, -20, 34), at=(x, y), scale=size / 100)


def word(x, y, letters, size, fill, **options):
    return [kit.text(x, y + size * 0.03, letters, size, WHITE, edge=size * 0.11, edge_colour=kit.EDGE, **options),
            kit.text(x, y, letters, size, fill, shadow=True, edge=size * 0.055, **options)]


def stacked_logo(x, y, scale=1):
    """880 x 800 points at full size."""
    return group(
        circle(0, -140, 232, kit.BLUE, **outline(14, WHITE)), kit.clipped(circle(0, -140, 225, WHITE), kit.rays_shape(50, -190, 330)),
        mark(0, -160, 400),
        group(word(0, 82, "SWEET", 226, (WHITE, "#cfdaff")), word(6, 268, "SPOT", 226, kit.MAIN), rotate=-5), at=(x, y), scale=scale)


def wide_logo(width):
    return kit.svg(width, width / 4, circle(104, 100, 84, kit.BLUE, **outline(7, WHITE)), mark(102, 108, 164),
                   word(212, 100, "SWEET", 98, WHITE, anchor="start"), word(544, 100, "SPOT", 98, kit.MAIN, anchor="start"),
                   view=(6, -2, 816, 204))


def backdrop(width, height, colours=kit.BACKGROUND, halo="#4f7dff"):
    bands = [kit.polygon([(x, height), (x + 130, height), (x + 130 + height * 0.36, 0), (x + height * 0.36, 0)], WHITE, opacity=0.03)
             for x in range(-960, width, 320)]
    return [kit.rect(0, 0, width, height, colours), kit.glow(width / 2, height * 0.28, 900, halo, 0.5), bands]


picture("SplashImage", kit.svg(1536, 2720, backdrop(1536, 2720), kit.rays_shape(768, 1150, 900, opacity=0.14), stacked_logo(768, 1290, 1.1),
                               kit.text(768, 1800, "TIME IT. MIDDLE IT. WIN THE LEAGUE.", 46, kit.SOFT_TEXT)))
picture("LOGO_MOX2_Loader", kit.svg(880, 800, stacked_logo(440, 396)))
picture("LOGO_MOX2_horizontal_full", wide_logo(720))
picture("LOGO_small", wide_logo(360))
picture("zelto_logo", wide_logo(800))
