"""Elements that screens of every kind share."""

from art import kit
from assetkit.layout import button, label, pt, sprite

HEADING_Y = 210
# What rewards and offers are shown against.
VELVET = ("#9a6bff", "#4b2bc4")


def heading(words):
    """The title of a screen that has the currency bar."""
    return sprite("heading", pt(576, HEADING_Y), art=kit.title(words, 76))


def niche(x, y, width, height, radius=28, fill=(kit.PORTRAIT_BACK, "#8fa8f5"), light=0.6):
    """A lit alcove for a portrait or a prize."""
    return kit.clipped(kit.rect(x, y, width, height, kit.WHITE, radius), kit.rect(x, y, width, height, fill),
                       kit.rays_shape(x + width / 2, y + height * 0.45, max(width, height) * 0.8, opacity=light))


def back_button(**options):
    """At the bottom left, which flipped help leaves free."""
    return button("BTN_back", pt(123, 1945), to="close_screen", sound="back", **options)


def close_button(panel_width):
    """The cross in the header of a popup."""
    return button("BTN_back", pt(panel_width - 76, 62), image="BTN_close", to="close_screen", sound="button_close")


def price_icon(name, y, image="HUD_cash", scale=0.85):
    """The game moves it to the left end of its price."""
    return sprite(name, pt(0, y), image=image, anchor=(1.15, 0.5), scale=scale)


def price_button(name, at, words, price, icon=None, currency="HUD_cash", size=(800, 160), plate=400, **options):
    """What the button does on the left, and its price on a dark plate, `plate` wide, on the right."""
    width, height = size
    margin, y = 22, height / 2 - 11
    plate_x = width - margin - plate
    art = kit.button(width, height, "main", None, kit.text(plate_x / 2 + 4, y, words, round(height * 0.35), kit.INK),
                     kit.rect(plate_x, margin, plate, 2 * (y - margin), kit.NIGHT, 28, opacity=0.88))
    return button(name, at,
        label(price, pt(plate_x + plate / 2 + (42 if icon else 0), y), "0", "title2"),
        icon and price_icon(icon, y, currency, 0.78),
        art=art, **{"sound": "transaction_button"} | options)


def sale_badge(name, at, figure, word, word_above):
    """A red seal with one word and the label `figure`, for a percentage."""
    word_y, figure_y = (82, 146) if word_above else (172, 108)
    edge = [kit.polar(125, 125, 102 if i % 2 else 120, i * 11.25) for i in range(32)]
    return sprite(name, at, label(figure, pt(125, figure_y), "NA", "title1", style="italic_shadow"),
        art=kit.svg(250, 250, kit.polygon(edge, kit.DANGER, **kit.outline(6, kit.WHITE)), kit.text(125, word_y, word, 44)))
