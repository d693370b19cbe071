"""The avatar editor's tiles and swatches, and the picture of each option on its tile."""

from art import kit
from art.kit import INK, WHITE, circle, outline, rect
from art.people import face, hair
from art.people.accessories import ACCESSORIES
from assetkit import picture

WIDTH, HEIGHT = 270, 230
SWATCH = 116
FIRST_CHOSEN_ACCESSORY = 5  # Those before it are won in the rankings.


def tile_shape(fill, **options):
    return rect(6, 6, WIDTH - 12, HEIGHT - 12, fill, 30, **options)


def tile(*body):
    return kit.svg(WIDTH, HEIGHT, *body)


def around(*figure):
    """Hides the tile's skin everywhere but behind the figure."""
    box = (-400, -400, 800, 800)
    blackened = kit.define("filter", kit.tag("feColorMatrix", values="0 " * 18 + "1 0"))
    return rect(*box, kit.PORTRAIT_BACK, mask=kit.define("mask", rect(*box, WHITE), kit.group(figure, filter=blackened)))


def option(name, drawing, centre, scale):
    """Shows the face with its height `centre` a little above the middle, clear of the tile's label."""
    picture(f"IMAGE_avatar_feature_{name}",
            tile(kit.clipped(tile_shape(WHITE), kit.group(drawing, at=(WIDTH / 2, 96 - centre * scale), scale=scale))))


def shaded_option(name, part, beneath, over, centre, scale):
    option(f"{name}_clr", [beneath, part.colour], centre, scale)
    option(f"{name}_render", [part.render, over], centre, scale)


picture("PANEL_avatar_features_base_clr", tile(tile_shape((WHITE, "#e4e4e4"))))
picture("PANEL_avatar_features_outline", tile(tile_shape("none", **outline(6))))
picture("PANEL_avatar_features_highlight", tile(
    tile_shape("none", **outline(12, kit.LIME)), circle(236, 34, 30, kit.MAIN, **outline(4)), kit.icon_shape("tick", 236, 34, 36, INK)))
picture("PANEL_avatar_features_label", tile(
    kit.clipped(tile_shape(WHITE), rect(0, 166, WIDTH, 64, kit.LIGHT, **outline(4))), tile_shape("none", **outline(6))))
picture("IMAGE_avatar_feature_none", tile(
    tile_shape(kit.PORTRAIT_BACK),
    [kit.line("M135 48a48 48 0 1 0 0.1 0M101 130l68 -68", colour, width) for colour, width in ((INK, 20), (WHITE, 10))]))

_MIDDLE = SWATCH / 2
picture("ICON_colour_swatch_base_clr", kit.svg(SWATCH, SWATCH, circle(_MIDDLE, _MIDDLE, 46, WHITE)))
picture("ICON_colour_swatch_outline", kit.svg(
    SWATCH, SWATCH, circle(_MIDDLE, _MIDDLE, 46, "none", **outline(6, WHITE)), kit.ellipse(_MIDDLE, 36, 24, 12, WHITE, opacity=0.22)))
picture("ICON_colour_swatch_highlight", kit.svg(
    SWATCH, SWATCH, circle(_MIDDLE, _MIDDLE, 52, "none", **outline(12, kit.LIME)),
    kit.icon_shape("tick", _MIDDLE, _MIDDLE + 3, 54, INK), kit.icon_shape("tick", _MIDDLE, _MIDDLE, 50, kit.LIME)))

# The tile is the skin, so a face on it is lines only.
NO_SKIN = "none"
HEAD = face.head(NO_SKIN).colour
EYES = [face.eyes(1), face.eyebrows(INK).colour]
NOSE = face.nose(1, NO_SKIN).colour
SKIN = face.head().colour

for n in range(1, 9):
    shaded_option(f"hair_{n}", hair.hair(n), [HEAD, NOSE], [face.eyes(1), face.mouth(), around(SKIN, hair.hair(n).colour)],
                  -86, 0.42)
for n in range(1, 7):
    option(f"nose_{n}", [face.nose(n, NO_SKIN), kit.group(face.mouth("content"), opacity=0.5)], 42, 1.5)
    option(f"eyes_{n}", [face.eyes(n), face.eyebrows(INK).colour], -18, 1.15)
    shaded_option(f"moustache_{n}", hair.moustache(n), [NOSE, face.mouth("content")], "", 92, 1.1)
    shaded_option(f"beard_{n}", hair.beard(n), [HEAD, NOSE], [face.mouth(), face.eyes(1), around(SKIN, hair.beard(n).colour)],
                  100, 0.56)
for n, drawing in ACCESSORIES.items():
    if n >= FIRST_CHOSEN_ACCESSORY:
        option(f"accessory_{n}", [around(SKIN), HEAD, EYES, NOSE, face.mouth("content"), drawing], -20, 0.6)
