"""Turns the posable figure into a skeleton: each joint is a bone, seen through a camera, and each motion is baked
into keys, with the pictures and the drawing order that suit each moment."""

import math
from collections import namedtuple

from art import kit
from art.figure import body, head
from art.figure.pose import SIDES, solve
from art.figure.vector import V, heading
from assetkit.animation import Skeleton, sampled

# `part` names the things that are sorted together by depth; `views` says what chooses among the slot's pictures.
_Slot = namedtuple("_Slot", "name part views bone to pictures colour")
_Moment = namedtuple("_Moment", "bones views order")


class Rig:
    """`size` enlarges the figure. A `batsman` has pads, gloves and a bat. `colours` gives parts a set-up colour."""

    def __init__(self, name, camera, pen, rest, *, size=1.0, batsman=False, colours=None):
        self.skeleton, self.pen = Skeleton(name), pen
        self.tints = {}
        self._camera, self._rest, self._size, self._colours = camera, rest, size, colours or {}
        self._slots, self._bones = [], set()
        self.add("shadow", "shadow", "ground", body.shadow(pen))
        self.add("seat", "seat", "l_hip", body.limb(pen, 180, 122, 122), to="r_hip", tint="pants")
        for side in SIDES:
            self._add_leg(side, batsman)
            self._add_arm(side, batsman)
        self.add("neck", "trunk", "neck", body.limb(pen, 235, 62, 62), to="head", tint="skin")
        for layer, tint in {"shirt": "torso", "yoke": "torso_top", "panels": "torso_side", "lines": None}.items():
            pictures = {str(view): body.trunk(pen, view, layer, number=batsman) for view in range(body.VIEWS)}
            self.add(layer, "trunk", "hip", pictures, to="neck", tint=tint, views="trunk")
        self.add_to_head("head", head.skull, "skin")
        self.add_to_head("face", head.face)

    def add(self, name, part, bone, pictures, *, to=None, tint=None, views=None):
        """`pictures` is one (picture, placing) pair, or those pairs by view."""
        pictures = pictures if views else {name: pictures}
        self._slots.append(_Slot(name, part, views, bone, to, pictures, self._colours.get(tint, kit.WHITE)))
        self._bones |= {bone, to or bone}
        if tint:
            self.tints.setdefault(tint, []).append(name)

    def add_to_head(self, name, draw, tint=None, *style):
        self.add(name, "head", "head", {str(view): draw(self.pen, view, *style) for view in range(body.VIEWS)},
                 tint=tint, views="head")

    def pictures_of(self, *tints):
        """(slot, attachment, picture) for everything that these tints colour."""
        slots = {slot for tint in tints for slot in self.tints[tint]}
        return [(slot.name, *picture) for slot in self._slots if slot.name in slots
                for picture in slot.pictures.items()]

    def _add_between(self, side, name, part, start, end, pictures, **options):
        self.add(f"{side}_{name}", f"{side}_{part}", f"{side}_{start}", pictures, to=f"{side}_{end}", **options)

    def _add_leg(self, side, padded):
        pen = self.pen
        self._add_between(side, "shoe", "shoe", "heel", "toe",
                          {view: body.shoe(pen, view, kit.BATTING) for view in body.SHOE_VIEWS}, views=f"{side}_shoe")
        for name, start, end, shape, more in (("thigh", "hip", "knee", (450, 116, 88), {"bulge": 8}),
                                              ("shin", "knee", "hem", (400, 88, 68), {"blunt": 0.4})):
            self._add_between(side, name, name, start, end, body.limb(pen, *shape, joined=True, **more), tint="pants")
            self._add_between(side, f"{name}_stripe", name, start, end, body.stripe(pen, *shape), tint="pants_side")
        if padded:
            self._add_between(side, "pad", "pad", "pad_top", "pad_foot", body.pad(pen), tint="pads")
            self._add_between(side, "pad_sheen", "pad", "pad_top", "pad_foot", body.pad_sheen(pen))

    def _add_arm(self, side, gloved):
        pen = self.pen
        self._add_between(side, "arm", "arm", "shoulder", "elbow", body.limb(pen, 310, 64, 54), tint="skin")
        self._add_between(side, "sleeve", "arm", "shoulder", "cuff", body.limb(pen, 170, 84, 74, blunt=0.35),
                          tint="sleeve")
        self._add_between(side, "forearm", "forearm", "elbow", "wrist",
                          body.limb(pen, 255, 54, 42, joined=True, bulge=14),
                          tint="skin")
        self._add_between(side, "hand", "hand", "wrist", "hand", body.glove(pen, kit.BATTING) if gloved
                          else body.hand(pen),
                          tint=None if gloved else "skin")

    def _roll(self, start, end, front):
        """Degrees by which something lying from `start` to `end` has turned its `front` away from the camera."""
        axis = (end - start).unit()
        towards_us = (self._camera.eye - start).across(axis)
        return math.degrees(math.atan2(front.dot(axis.cross(towards_us)), front.dot(towards_us)))

    def _views(self, pose, joints, bones):
        def step(degrees):
            return str(round(degrees / 360 * body.VIEWS) % body.VIEWS)

        blade = math.cos(math.radians(self._roll(joints["bat_top"], joints["bat_toe"], V(*pose.face))))
        views = {"trunk": step(self._roll(joints["hip"], joints["neck"], heading(pose.chest))),
                 "head": step(-self._roll(joints["head"], joints["crown"], heading(pose.look))),
                 "blade": "edge" if abs(blade) < 0.22 else "face" if blade > 0 else "back"}
        for side in SIDES:
            dx, dy = (bones[f"{side}_toe"][axis] - bones[f"{side}_heel"][axis] for axis in "xy")
            views[f"{side}_shoe"] = "end on" if abs(dx) < abs(dy) * 0.8 else "rightwards" if dx > 0 else "leftwards"
        return views

    def _order(self, pose, joints):
        """Slot indices from back to front."""

        def depth(*names):
            return sum(joints[name].z for name in names) / len(names) / self._size

        trunk = depth("hip", "neck", "neck")
        depths = {"shadow": math.inf, "trunk": trunk, "seat": trunk + 0.03, "head": trunk - 0.001,
                  "blade": depth("bat_shoulder", "bat_toe")}
        # The legs lie between the seat and the shirt, which hide their joins.
        for place, side in enumerate(sorted(SIDES, key=lambda side: -depth(f"{side}_knee", f"{side}_hem"))):
            leg = trunk + 0.02 - 0.01 * place
            pad_behind = depth(f"{side}_pad_top") - depth(f"{side}_knee") > 0.042
            depths |= {f"{side}_thigh": leg, f"{side}_shin": leg - 0.001,
                       f"{side}_pad": leg + (0.001 if pad_behind else -0.002)}
        # An arm beside the body counts as being on the side of the chest.
        bias = 0.06 * heading(pose.chest).z
        for side in SIDES:
            arm = depth(f"{side}_shoulder", f"{side}_elbow") + bias
            forearm = depth(f"{side}_elbow", f"{side}_hand") + bias - 0.01
            depths |= {f"{side}_arm": arm, f"{side}_forearm": forearm,
                       f"{side}_hand": forearm - 0.001 if depth(f"{side}_hand") < trunk + 0.2
                       else depth(f"{side}_hand") - 0.07}
        # Items come from sheets of their own, and those that lie together in the order share a draw call.
        if min(pose.l_holds, pose.r_holds) > 0.9:
            depths["l_hand"] = depths["r_hand"] = min(depths["l_hand"], depths["r_hand"])
        depths["l_shoe"] = depths["r_shoe"] = trunk + 0.04
        depths["handle"] = max(depths["l_hand"], depths["r_hand"]) + 0.0001
        depths["ball"] = depths["r_hand"] - 0.001
        return sorted(range(len(self._slots)), key=lambda index: -depths[self._slots[index].part])

    def _moment(self, pose):
        joints = {name: V(*pose.at) + place * self._size for name, place in solve(pose).items()}
        bones = {name: dict(zip("xy", self._camera.project(place)),
                            scale=self._camera.scale(place) * self._size / self.pen.unit)
                 for name, place in joints.items()}
        bones["head"]["rotation"] = math.degrees(math.atan2(*(bones["crown"][a] - bones["head"][a] for a in "xy")))
        return _Moment(bones, self._views(pose, joints, bones), self._order(pose, joints))

    def assemble(self):
        """Call once every slot is added, before the first animation."""
        self._setup = setup = self._moment(self._rest)
        self._place = {index: place for place, index in enumerate(setup.order)}
        for bone in sorted(self._bones):
            self.skeleton.bone(bone, **setup.bones[bone])
        for index in setup.order:
            slot = self._slots[index]
            shown = setup.views.get(slot.views, slot.name)
            self.skeleton.slot(slot.name, slot.bone, attachment=shown, to=slot.to, color=slot.colour)
            for attachment, (svg, placing) in slot.pictures.items():
                self.skeleton.attach(slot.name, attachment, svg, **placing)

    def animate(self, name, duration, pose_at, blend=0.1, rate=30):
        animation, count = self.skeleton.animation(name, duration, blend), max(1, round(duration * rate))
        poses = [(time, pose_at(time)) for time in (duration * i / count for i in range(count + 1))]
        moments = [(time, self._moment(pose)) for time, pose in poses]
        animation.bone("root", **sampled([(time, {"opacity": pose.opacity}) for time, pose in poses]))
        for bone in sorted(self._bones):
            setup = self._setup.bones[bone]
            animation.bone(bone, **sampled([
                (time, {c: v / setup[c] if c == "scale" else v - setup[c] for c, v in moment.bones[bone].items()})
                for time, moment in moments]))

        def changes(read):
            """Each new value, from half way between the two samples on."""
            return [(max(0, time - 0.5 / rate), read(moment)) for i, (time, moment) in enumerate(moments)
                    if i == 0 or read(moment) != read(moments[i - 1][1])]

        for slot in self._slots:
            if slot.views:
                animation.show(slot.name, *changes(lambda moment: moment.views[slot.views]))
        for time, order in changes(lambda moment: moment.order):
            animation.order(time, [self._place[index] for index in order])
        return animation
