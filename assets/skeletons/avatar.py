"""The animated bust of a player, built from the same parts as his portrait: idling, four reactions and nine moods."""

import random

from art import kit
from art.people import body, face, hair
from art.people.accessories import ACCESSORIES
from art.people.common import BUST_BOTTOM
from assetkit.animation import Skeleton, wave

ORIGIN_Y = 200
SIDES = {"left": -1, "right": 1}
ELBOW = (236, 448)

avatar = Skeleton("ani_avatarSpine")
joints = {"root": (0, ORIGIN_Y)}


def bone(name, parent, x, y, **setup):
    """A bone at a point of the drawing."""
    joints[name] = (x, y)
    avatar.bone(name, parent, x=x - joints[parent][0], y=joints[parent][1] - y, **setup)


def slot(name, on, box, drawings, shown=None, local=False):
    """`box` (x, y, w, h) is the part of the drawings that is kept. `local` ones are drawn around the bone itself."""
    avatar.slot(name, on, attachment=shown)
    x, y = (0, 0) if local else joints[on]
    for attachment, drawing in drawings.items():
        if drawing:
            avatar.attach(name, attachment, kit.svg(*box[2:], drawing, view=box), pivot=(x - box[0], y - box[1]))


def fixed(name, on, box, drawing, local=False):
    slot(name, on, box, {name: drawing}, name, local)


def feature(name, on, box, draw, indices, render_box=None):
    slot(name, on, box, {f"{name}_{n}_clr": draw(n).colour for n in indices})
    slot(f"{name}_render", on, render_box or box, {f"{name}_{n}_render": draw(n).render for n in indices})


bone("glory", "root", 0, 40, opacity=0)
bone("body", "root", 0, BUST_BOTTOM)
bone("head", "body", 0, 170)
bone("face", "head", 0, 0)
bone("pupils", "face", 0, 0)
bone("mouth", "face", 0, 104)
bone("drop", "head", 0, 0, opacity=0)
bone("thought", "root", 0, ORIGIN_Y, opacity=0)
for side, sign in SIDES.items():
    bone(f"brow_{side}", "face", sign * (face.EYE_X + 2), face.BROW_Y)
    bone(f"arm_{side}", "body", sign * ELBOW[0], ELBOW[1], opacity=0)
bone("cup", "arm_right", ELBOW[0], ELBOW[1] - 300)
CONFETTI = [f"confetti_{i}" for i in range(28)]
for piece in CONFETTI:
    bone(piece, "root", 0, ORIGIN_Y, opacity=0)

BODY_BOX, NECK_BOX, EYE_BOX = (-306, 196, 612, BUST_BOTTOM - 196), (-72, 124, 144, 198), (-112, -48, 224, 94)
HEAD_BOX = (-172, -186, 344, 386)

avatar.slot("glory", "glory", kit.rays(400, "#ffd75e", 12, 0.8), size=(1300, 1300))
fixed("avatar_clothes_sleeves", "body", BODY_BOX, body.sleeves())
fixed("avatar_clothes_torso", "body", BODY_BOX, body.torso())
fixed("avatar_chest", "body", NECK_BOX, body.chest().colour)
fixed("avatar_clothes_render", "body", BODY_BOX, [body.chest().render, body.shirt_trim()])
fixed("avatar_neck", "body", NECK_BOX, body.neck().colour)
fixed("avatar_neck_render", "body", NECK_BOX, body.neck().render)
fixed("avatar_head", "head", HEAD_BOX, face.head().colour)
slot("avatar_eyes_base", "face", EYE_BOX, {"avatar_eyes_base_1": face.eye_whites()})
fixed("avatar_pupils", "pupils", (-76, -24, 152, 48), face.pupils())
slot("avatar_eyes_skin", "face", EYE_BOX, {f"avatar_eyes_skin_{n}_clr": face.eye_surround(n or 1) for n in range(7)})
slot("avatar_eyes_outline", "face", EYE_BOX, {f"avatar_eyes_outline_{n}": face.eye_outlines(n or 1) for n in range(7)})
slot("avatar_eyes_closed", "face", EYE_BOX, {kind: face.lids(kind) for kind in face.LIDS})
fixed("avatar_head_render", "head", HEAD_BOX, face.head().render)
slot("flush", "head", HEAD_BOX, {"flush": kit.path(face.HEAD, ("#ff202000", "#ff202038", "#ff202028"))})
feature("avatar_beard", "head", (-152, -14, 304, 326), hair.beard, range(7), (-134, 46, 120, 164))
slot("avatar_mouth", "mouth", (-72, 84, 144, 102), {kind: face.mouth(kind) for kind in face.MOUTHS}, "smile")
feature("avatar_moustache", "face", (-100, 54, 200, 124), hair.moustache, range(7))
for side, sign in SIDES.items():
    fixed(f"avatar_eyebrow_{side}", f"brow_{side}", (-44, -18, 88, 34), kit.group(face.eyebrow(), scale=(sign, 1)), local=True)
feature("avatar_nose", "face", (-48, -14, 100, 102), lambda n: face.nose(n or 1), range(7))
feature("avatar_hair", "head", (-200, -290, 400, 470), hair.hair, range(9), (-140, -272, 252, 172))
slot("avatar_accessory", "head", (-182, -242, 364, 470), {f"avatar_accessory_{n}": a for n, a in ACCESSORIES.items()})
slot("cup", "cup", (-190, -290, 380, 400), {"cup": kit.trophy_shape(0, -90, 380), "small": kit.trophy_shape(0, -56, 270, kit.SILVER)},
     local=True)
for side, sign in SIDES.items():
    hands = {hand: kit.group(body.gloved_forearm(hand), scale=(sign, 1)) for hand in body.HANDS}
    slot(f"avatar_arm_{side}", f"arm_{side}", (-92, -380, 184, 422), hands, "fist", local=True)
fixed("drop", "drop", (-24, -38, 48, 64), kit.path("M0 -32C26 2 22 20 0 20C-22 20 -26 2 0 -32Z", ("#dff6ff", "#58b8ff"), **kit.outline(4)),
      local=True)
slot("thought", "thought", (-130, -90, 260, 200), {
    "anger": [kit.group(kit.line("M14 -52Q14 -14 52 -14", kit.BOWLING, 18), rotate=90 * i + 15) for i in range(4)],
    "rain": [kit.line("M-60 66l-10 30M-16 66l-10 30M28 66l-10 30M72 66l-10 30", "#58b8ff", 10),
             kit.icon_shape("cloud", 0, -4, 200, "#8f9abf")],
    "question": kit.text(0, 0, "?", 190, kit.GOLD, edge=7),
    "puff": [kit.circle(x, y, r, kit.WHITE, opacity=0.75) for x, y, r in ((-50, -10, 14), (-14, 2, 22), (40, 12, 34))],
    "sparkle": [kit.sparkle_shape(0, 0, 130, "#ffe27a"), kit.sparkle_shape(64, 62, 64), kit.sparkle_shape(-60, -50, 50)],
    # Neither cash nor tokens: the same sign serves a shortfall of either, and a missed bonus.
    "no_money": [kit.cash_shape(-28, 22, 118, rotate=-14), kit.token_shape(30, -4, 96),
                 kit.line("M0 -76a84 84 0 1 0 0.1 0M-59 67L59 -51", kit.BOWLING, 15)],
}, local=True)
for index, piece in enumerate(CONFETTI):
    colour = (kit.LIME, kit.YELLOW, kit.PINK, kit.WHITE, "#58b8ff")[index % 5]
    fixed(piece, piece, (-18, -12, 36, 24), kit.rect(-16, -10, 32, 20, colour, 3), local=True)


class Act:
    """One animation, told as a face and a gesture that set in at `start` and, in a reaction, go again at the end."""

    EASE = 0.22

    def __init__(self, name, duration, reaction=False):
        self.animation, self.duration, self.reaction = avatar.animation(name, duration), duration, reaction
        self.release = duration - self.EASE
        if reaction:
            # The point at which a reaction that is waiting its turn may start.
            self.animation.event(self.release, "animation_start")
        self.animation.event(duration, "animation_end")

    def hold(self, value, rest=0, start=0, curve="out"):
        keys = [(start, rest), (start + self.EASE, value, curve)]
        return keys + [(self.release, value), (self.duration, rest, "smooth")] * self.reaction

    def swing(self, size, cycles, centre=0, start=0):
        """Swings about `centre`, easing there from rest."""
        keys = [(start + self.EASE + t, v) for t, v in wave(self.release - self.EASE - start, size, cycles, centre)]
        return [(start, 0), *keys] + [(self.duration, 0, "smooth")] * self.reaction

    def show(self, name, shown, rest=None):
        keys = shown if isinstance(shown, list) else [(0.08, shown)]
        self.animation.show(name, (0, rest), *keys, *[(self.release + 0.1, rest)] * self.reaction)

    def face(self, mouth, lids=None, frown=0, lift=0, gaze=(0, 0), raised=0):
        """`frown` tilts the eyebrows (below 0 they plead), `lift` raises both and `raised` only one."""
        self.show("avatar_mouth", mouth, "smile")
        self.show("avatar_eyes_closed", lids)
        self.animation.bone("pupils", x=self.hold(gaze[0]), y=self.hold(gaze[1]))
        for side, sign in SIDES.items():
            self.animation.bone(f"brow_{side}", rotation=self.hold(-sign * frown), y=self.hold(lift + raised * (sign > 0)))
        return self

    def move(self, name, **channels):
        self.animation.bone(name, **{channel: keys if isinstance(keys, list) else self.hold(keys, int("scale" in channel))
                                     for channel, keys in channels.items()})
        return self

    def arm(self, side, hand, lean, lift=0, inward=0, pump=0, cycles=3):
        """Brings a forearm up, leaning `lean` degrees away from the body."""
        sign = SIDES[side]
        self.animation.show(f"avatar_arm_{side}", (0, hand))
        vanish = [(self.duration - 0.06, 1), (self.duration, 0)] * self.reaction
        return self.move(f"arm_{side}", opacity=[(0, 0), (0.06, 1), *vanish], scale_y=self.hold(1, 0.3, curve="back"),
                         rotation=sign * lean, x=-sign * inward, y=self.swing(pump, cycles, lift + pump))

    def arms(self, *arguments, **options):
        return self.arm("left", *arguments, **options).arm("right", *arguments, **options)

    def think(self, what, x, y, start=0.2):
        self.animation.show("thought", (0, what))
        return self.move("thought", x=[(0, x)], y=[(0, y)], opacity=self.hold(1, start=start),
                         scale=self.hold(1, 0.2, start, "back"), rotation=self.swing(6, 3))

    def drip(self, x, top, fall, times):
        period = (self.duration - 0.3) / times
        starts = [0.3 + i * period for i in range(times)]
        return self.move("drop", x=[(0, x)], y=[key for t in starts for key in ((t, top, "step"), (t + period * 0.95, top - fall, "in"))],
                         opacity=[key for t in starts for key in ((t, 0), (t + 0.1, 1), (t + period * 0.8, 1), (t + period * 0.95, 0))])

    def celebrate(self, cup):
        self.animation.show("cup", (0, cup))
        chance = random.Random(4)
        for piece in CONFETTI:
            x, start = chance.uniform(-520, 520), chance.uniform(0.1, 0.9)
            self.move(piece, x=[(start, x * 0.6), (self.duration, x, "out")],
                      y=[(start, 300), (start + 0.5, chance.uniform(520, 860), "out"), (self.duration, chance.uniform(-300, 200), "in")],
                      rotation=[(start, 0), (self.duration, chance.uniform(-900, 900))],
                      opacity=[(start, 0), (start + 0.1, 1), (self.duration - 0.3, 1), (self.duration, 0)])
        return self


idle = avatar.animation("idle", 6)
idle.bone("body", scale_y=wave(6, 0.008, 2, 1))
idle.bone("head", rotation=wave(6, 1.6))
idle.bone("pupils", x=[(2.6, 0), (2.75, 8, "out"), (3.6, 8), (3.75, 0, "out")])
idle.show("avatar_eyes_closed", (0, None), (2.3, "closed"), (2.42, None), (4.7, "closed"), (4.82, None))

Act("look_up", 1.1, True).face("oh", lift=14, gaze=(0, 11)).move("face", y=7).move("head", rotation=-4)
Act("look_down", 1.1, True).face("smirk", lift=4, raised=9, gaze=(0, -10)).move("face", y=-6).move("head", rotation=3)
Act("upgraded", 1.6, True).face("grin", "happy", lift=12).arms("fist", 6, pump=22, cycles=2).think("sparkle", 220, 360)
Act("no_currency", 2, True).face("wobble", frown=-16, lift=10).arms("open", 7, inward=30).move("head", rotation=7, y=-16).think("no_money", 215, 430)

act = Act("annoyed", 2.4).face("grit", "angry", frown=24, lift=-10).arms("fist", -10, pump=7, cycles=10).think("anger", 200, 400)
act.move("head", rotation=act.swing(2, 9), y=-12).show("flush", "flush")

act = Act("disappointed", 2.6).face("frown", "closed", frown=-14).arm("right", "open", -29, lift=150, inward=30)
act.move("head", rotation=act.swing(3, 2, 8), y=-18).move("face", y=-6)

act = Act("not_pleased", 2.2).face("frown", "half", frown=10, lift=-6, gaze=(-10, -4)).think("puff", 230, 80, 0.8)
act.move("head", rotation=act.swing(4, 3)).move("face", x=act.swing(5, 3))

act = Act("sad", 2.8).face("wail", "sad", frown=-24, lift=6, gaze=(0, -6)).think("rain", 0, 560).drip(74, -40, 130, 3)
act.move("head", rotation=-7, y=act.swing(4, 6, -20)).move("body", scale_y=0.96)

act = Act("ecstatic", 2.8).face("cheer", "happy", lift=16).arms("fist", 14, 30, pump=34, cycles=4).celebrate("small")
act.move("head", rotation=act.swing(6, 2)).move("body", scale_y=wave(2.8, 0.02, 5, 1.02))

act = Act("pleased", 2).face("grin", lift=8, raised=6).arm("right", "thumb", 4, pump=10, cycles=2).think("sparkle", 300, 260, 0.35)
act.move("head", rotation=-5, y=act.swing(6, 2))

act = Act("relieved", 2.6).face([(0.08, "oh"), (1.1, "smile")], "closed", frown=-14, lift=10).drip(-104, 90, 110, 2)
act.arm("right", "open", -62, inward=30).think("puff", 150, 70, 0.3).move("head", rotation=-6)
act.move("body", scale_y=[(0, 1), (0.5, 1.04, "smooth"), (1.6, 0.97, "smooth")])

act = Act("win_division1", 3.6).face("cheer", [(0.08, "happy"), (1.4, None), (2.4, "happy")], lift=16).celebrate("cup")
act.arm("left", "fist", 16, 30, pump=34, cycles=5).arm("right", "fist", 14, 110, pump=24, cycles=3)
act.move("head", rotation=act.swing(5, 3, -3)).move("glory", opacity=1, rotation=[(0, 0), (3.6, 70)])

act = Act("tied", 2.2).face("flat", lift=2, raised=18, gaze=(9, 7)).arms("open", 30, pump=8, cycles=1).think("question", 215, 420)
act.move("head", rotation=8, y=-16)

avatar.write()
