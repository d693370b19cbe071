"""The layers of the players' and the owner's still portraits, all on one canvas."""

from art import kit
from art.people import body, face, hair, outfits
from art.people.accessories import ACCESSORIES, monocle
from art.people.common import BUST_BOTTOM, LONG_BOTTOM, TOP, Part
from assetkit import picture

WIDTH, HEIGHT = 400, 480
SCALE = HEIGHT / (BUST_BOTTOM - TOP)

FEATURES = {
    "hair": {n: hair.hair(n) for n in range(9)},
    "beard": {n: hair.beard(n) for n in range(7)},
    "moustache": {n: hair.moustache(n) for n in range(7)},
    "nose": {n: face.nose(n or 1) for n in range(7)},
    # The animated avatar has one pair of eyebrows, and a player must look the same in both.
    "eyebrows": dict.fromkeys(range(7), face.eyebrows()),
}


def canvas(drawing, bottom=BUST_BOTTOM):
    view = (-WIDTH / SCALE / 2, TOP, WIDTH / SCALE, bottom - TOP)
    return kit.svg(WIDTH, round((bottom - TOP) * SCALE), drawing, view=view)


def layer(name, drawing, bottom=BUST_BOTTOM):
    folder = "EngineResources/{size}/PlayerComposite" if name.startswith("avatar") else "ShellResources/{size}/OwnerComposite"
    picture(name, canvas(drawing, bottom), folder)


def shaded_layers(name, part):
    layer(f"{name}_clr", part.colour)
    layer(f"{name}_render", part.render)


layer("avatar_base", "")
for suffix, bottom in (("", BUST_BOTTOM), ("_ext", LONG_BOTTOM)):
    layer(f"avatar_clothes_sleeves{suffix}_clr", body.sleeves(), bottom)
    layer(f"avatar_clothes_torso{suffix}_clr", body.torso(), bottom)
    layer(f"avatar_clothes_render{suffix}", body.shirt_trim(), bottom)
    layer(f"owner_clothes_1{suffix}", outfits.suit("#3a3f5c", kit.BOWLING), bottom)
layer("avatar_arms_ext_clr", body.bare_arms(), LONG_BOTTOM)
shaded_layers("avatar_chest", body.chest())
shaded_layers("avatar_neck", body.neck())
shaded_layers("avatar_head", face.head())
layer("avatar_mouth_1", face.mouth())
for feature, styles in FEATURES.items():
    for index, part in styles.items():
        shaded_layers(f"avatar_{feature}_{index}", part)
layer("avatar_hair_2_render_clr", hair.hair(2).render)
for index in range(7):
    layer(f"avatar_eyes_{index}", face.eyes(index or 1))
for index, drawing in ACCESSORIES.items():
    layer(f"avatar_accessory_{index}", drawing)

OWNER = {
    "neck": Part([body.chest().colour, body.neck().colour], body.neck().render), "head": face.head(shape="round"),
    "beard": Part(), "moustache": hair.moustache(6), "eyebrows": face.eyebrows(), "nose": face.nose(6),
    "hair": hair.hair("fringe"),
}
for feature, part in OWNER.items():
    shaded_layers(f"owner_{feature}_1", part)
layer("owner_mouth_1", face.mouth("content"))
layer("owner_eyes_1", face.eyes(4))
layer("owner_accessory_1", monocle())
