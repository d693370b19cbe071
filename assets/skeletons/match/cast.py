"""What each member of the cast is made of, and the items and tints with which the game dresses them."""

from art import kit
from art.figure import body, head
from art.figure.pose import SIDES, standing
from art.figure.rig import Rig
from art.figure.vector import V
from art.match.camera import CAMERA, FAR_END_SIZE, Camera
from art.match.ground import FLAME_COLOURS, FLAME_JETS
from assetkit import PICTURE_FOLDER, json_file, sheet

NEAR_PEN = body.Pen(250, 19)
FAR_PEN = body.Pen(120, 25)
FACING_US = 180
AVATAR_STYLES = range(9)

# A fielder is drawn about his own feet, at a size that the scene scales down.
_FIELDER_CAMERA = Camera(V(0, 2.4, -28), 150 * 28, (0, 2.4 * 150))

_WOOD = "#f6dca0"
# By id: the blade, its sticker and the grip. From 1001 on they are the special bats.
_BATS = {0: (_WOOD, kit.BATTING, kit.WHITE), 1: (_WOOD, kit.BOWLING, "#27308a"), 2: ("#efc985", kit.FIELDING, kit.LIME),
         1001: ("#ffa53e", "#e5303f", "#c81e2e"), 1002: ("#92dcff", "#1558c9", "#1558c9"),
         1003: ("#2f3860", kit.YELLOW, kit.YELLOW), 1004: ("#5cc561", kit.WHITE, "#0e5c2b"),
         1005: ("#ff88c0", "#7a1450", "#7a1450"), 1006: ("#6848c7", kit.WHITE, "#d9ccff"),
         1007: ("#ffd065", kit.BOWLING, kit.WHITE)}
_ACCENTS = {0: kit.BOWLING, 1: kit.BATTING, 2: kit.FIELDING}


def _bat(bat_id):
    wood, sticker, grip = _BATS[bat_id]
    return {"handle": {"handle": body.bat_handle(NEAR_PEN, grip)},
            "blade": {view: body.bat_blade(NEAR_PEN, view, wood, sticker) for view in body.BLADE_VIEWS}}


def batsman(rest):
    rig, bat = Rig("batsman", CAMERA, NEAR_PEN, rest, batsman=True), _bat(1)
    rig.add("handle", "handle", "bat_top", bat["handle"]["handle"], to="bat_shoulder")
    rig.add("blade", "blade", "bat_shoulder", bat["blade"], to="bat_toe", views="blade")
    _add_hair(rig)
    rig.add_to_head("helmet", head.helmet, "cap")
    rig.add_to_head("grille", head.grille)
    return rig


def _add_hair(rig):
    for name, draw in (("beard", head.beard), ("moustache", head.moustache), ("hair", head.hair)):
        rig.add_to_head(name, draw, name, 1)


def bowler(rest):
    rig = Rig("bowler", CAMERA, FAR_PEN, rest, size=FAR_END_SIZE)
    _add_hair(rig)
    rig.add("ball", "ball", "r_hand", body.ball(FAR_PEN), tint="ball")
    return rig


def fielder(rest):
    rig = Rig("fielder", _FIELDER_CAMERA, FAR_PEN, rest)
    rig.add_to_head("hair", head.hair, "hair", 2)
    rig.add_to_head("cap", head.cap, "cap")
    return rig


def umpire(rest):
    colours = {"skin": "#cc8d66", "hair": "#c9ccd6", "pants": "#232a4d", "pants_side": "#232a4d"}
    rig = Rig("umpire", CAMERA, FAR_PEN, rest, size=FAR_END_SIZE, colours=colours)
    rig.add_to_head("moustache", head.moustache, "hair", 6)
    rig.add_to_head("hair", head.hair, "hair", 2)
    rig.add_to_head("hat", head.sun_hat)
    return rig


def _head_item(pen, slot, draw, styles):
    return {index: {slot: {str(view): draw(pen, view, style) for view in range(body.VIEWS)}}
            for index, style in styles.items()}


def _write_items(items):
    """Writes a sheet for each number of each item, from {item: {number: {slot: {attachment: picture}}}}, and returns
    the table that tells the game which picture goes where."""
    table = {"items": {}, "slots": {}}
    for item, numbers in items.items():
        name = "Bats" if item == "Bat" else item

        def image(number, slot, attachment):
            return f"{item.lower()}_{number:02}_{slot}_{attachment.replace(' ', '_')}"

        for number, slots in numbers.items():
            frames = {image(number, slot, attachment) + ".png": svg
                      for slot, pictures in slots.items() for attachment, (svg, _) in pictures.items()}
            sheet(f"spine_{name}_{number:02}.plist", frames, f"{PICTURE_FOLDER}/{name}")
        table["items"][item] = list(numbers[1])
        table["slots"] |= {slot: {attachment: image(1, slot, attachment) for attachment in pictures}
                           for slot, pictures in numbers[1].items()}
    return table


def _write_tables():
    styles = {index: index for index in AVATAR_STYLES}
    json_file("spineSlotAttachments.json", {
        "batsman": _write_items({
            "Bat": {bat_id: _bat(bat_id) for bat_id in _BATS},
            "Gloves": {index: {f"{side}_hand": {f"{side}_hand": body.glove(NEAR_PEN, accent)} for side in SIDES}
                       for index, accent in _ACCENTS.items()},
            "Shoes": {index: {f"{side}_shoe": {view: body.shoe(NEAR_PEN, view, accent) for view in body.SHOE_VIEWS}
                              for side in SIDES} for index, accent in _ACCENTS.items()},
            "Batsman_Hair": _head_item(NEAR_PEN, "hair", head.hair, {0: 1, 1: 2}),
            "Batsman_Beard": _head_item(NEAR_PEN, "beard", head.beard, styles),
            "Batsman_Moustache": _head_item(NEAR_PEN, "moustache", head.moustache, styles),
        }),
        "bowler": _write_items({
            "Bowler_Hair": _head_item(FAR_PEN, "hair", head.hair, styles),
            "Bowler_Beard": _head_item(FAR_PEN, "beard", head.beard, styles),
            "Bowler_Moustache": _head_item(FAR_PEN, "moustache", head.moustache, styles),
        }),
    })
    tints = {make.__name__: make(standing(FACING_US)).tints for make in (batsman, bowler, fielder)}
    flames = {colour: [f"{colour}_{jet}" for jet in range(len(FLAME_JETS))] for colour in FLAME_COLOURS}
    json_file("spineSlotColoring.json", tints | {"flames": flames})


_write_tables()
