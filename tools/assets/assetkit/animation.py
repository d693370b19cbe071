"""Writers for the game's two animation formats: skeletons and frame-marked sequences. See docs/animation.md.

    duck = Skeleton("duck")
    duck.bone("body", y=-200)
    duck.slot("body", "body", body_svg, pivot=(60, 140))
    waddle = duck.animation("waddle", 2.0)
    waddle.bone("body", x=[(0, -600), (2, 600)], rotation=wave(2.0, 8, cycles=6))
    waddle.event(0.4, "sfx_quack")
    duck.write()

Units are points, seconds and degrees; y runs up and positive rotation is clockwise, as for nodes. A list of keys holds
(time, value) or (time, value, curve), the curve saying how the value travels *to* that key.
"""

import math

import assetkit

CURVES = ("linear", "step", "in", "out", "smooth", "back")
CHANNELS = ("x", "y", "rotation", "scale_x", "scale_y", "opacity")
_TOLERANCES = dict(zip(CHANNELS, (0.3, 0.3, 0.3, 0.004, 0.004, 0.01)))


def _number(value):
    return f"{round(value, 4) + 0.0:g}"


def _keys_text(keys):
    keys = [(0, keys)] if isinstance(keys, (int, float)) else list(keys)
    if any(later[0] < earlier[0] for earlier, later in zip(keys, keys[1:])):
        raise ValueError(f"keys are out of order: {keys}")
    if unknown := {key[2] for key in keys if len(key) > 2} - set(CURVES):
        raise ValueError(f"no such curve: {unknown}")
    return " ".join(":".join([_number(key[0]), _number(key[1]), *key[2:]]) for key in keys)


def _channels(given):
    """`scale` stands for both scales."""
    given = dict(given)
    if "scale" in given:
        given["scale_x"] = given["scale_y"] = given.pop("scale")
    if unknown := given.keys() - set(CHANNELS):
        raise ValueError(f"no such channel: {unknown}")
    return given


def thinned(keys, tolerance):
    """The keys that are needed to stay within `tolerance` of all of them."""
    kept, start = [keys[0]], 0
    for end in range(2, len(keys)):
        (t0, v0), (t1, v1) = keys[start], keys[end]
        if any(abs(v0 + (v1 - v0) * (t - t0) / (t1 - t0) - v) > tolerance for t, v in keys[start + 1 : end]):
            start = end - 1
            kept.append(keys[start])
    kept.append(keys[-1])
    return kept[:1] if all(abs(value - kept[0][1]) <= tolerance for _, value in kept) else kept


def sampled(samples):
    """Keys by channel from [(time, {channel: value})], without those that a straight line makes needless."""
    samples = [(time, _channels(values)) for time, values in samples]
    return {
        channel: thinned([(time, values[channel]) for time, values in samples], _TOLERANCES[channel])
        for channel in samples[0][1]
    }


def wave(duration, size, cycles=1, centre=0.0, phase=0.0):
    """Keys of a sine wave, which loops without a seam when `cycles` is whole."""
    steps = max(1, round(12 * cycles))
    return [(duration * i / steps, centre + size * math.sin(math.tau * (cycles * i / steps + phase)))
            for i in range(steps + 1)]


class _Pictures:
    """The pictures of one sheet, each stored once however often it is used."""

    def __init__(self, prefix):
        self._prefix, self._names = prefix, {}

    def place(self, svg, pivot=None, size=None, x=0, y=0, **more):
        """`pivot` is the point of the picture, measured as in the SVG, that lies at (x, y); by default its centre.
        `size` stretches the picture to that width and height."""
        own = assetkit.svg_size(svg)
        width, height = size or own
        if pivot:
            x, y = x + (0.5 - pivot[0] / own[0]) * width, y + (pivot[1] / own[1] - 0.5) * height
        image = self._names.setdefault(svg, f"{self._prefix}_{len(self._names)}")
        return {"image": image, "x": round(x, 2), "y": round(y, 2), "width": width, "height": height, **more}

    def write(self, name, folder):
        assetkit.sheet(name, {image: svg for svg, image in self._names.items()}, folder)


class Animation:
    """One animation of a Skeleton. What it does not key stays as set up."""

    def __init__(self, duration, blend):
        self.duration = duration
        self.data = {"duration": round(duration, 4), "blend": blend, "bones": {}, "slots": {}, "order": [],
                     "events": []}

    def bone(self, name, **channels):
        """Keys (or one number) for x, y and rotation, which add to the set-up; for scale, scale_x and scale_y, which
        multiply it; and for opacity, which replaces it and passes to the bone's children."""
        self.data["bones"].setdefault(name, {}).update({c: _keys_text(k) for c, k in _channels(channels).items()})
        return self

    def show(self, slot, *keys):
        """(time, attachment name or None) pairs."""
        self.data["slots"].setdefault(slot, {})["attachment"] = [[round(t, 4), name or ""] for t, name in keys]
        return self

    def fade(self, slot, keys):
        self.data["slots"].setdefault(slot, {})["opacity"] = _keys_text(keys)
        return self

    def order(self, time, slot_indices):
        """From `time` on, draws the slots in this order, back to front. It must list every slot."""
        self.data["order"].append([round(time, 4), " ".join(map(str, slot_indices))])
        return self

    def event(self, time, name):
        if not 0 <= time <= self.duration:
            raise ValueError(f"event {name} lies outside its animation")
        self.data["events"] = sorted([*self.data["events"], [round(time, 4), name]], key=lambda event: event[0])
        return self


class Skeleton:
    """NAME.json and NAME.atlas. It starts with the bone "root"; slots are drawn in the order they are added."""

    def __init__(self, name):
        self.name = name
        self.bones, self.slots, self.skins, self.animations = [{"name": "root"}], [], {"default": {}}, {}
        self._pictures = _Pictures(name)

    def bone(self, name, parent="root", **setup):
        """`setup` gives numbers for any of the channels that Animation.bone lists."""
        self.bones.append({"name": name, "parent": parent, **{c: round(v, 4) for c, v in _channels(setup).items()}})
        return name

    def slot(self, name, bone="root", svg=None, *, attachment=None, color="ffffff", opacity=1, to=None, additive=False,
             **placing):
        """A place for one picture at a time. `svg` is attached under the slot's own name and shown; else `attachment`
        names what is shown at first. With `to`, pictures stretch from `bone` to that bone (see attach)."""
        shown = attachment or (name if svg else "")
        self.slots.append({"name": name, "bone": bone, "attachment": shown, "color": color.lstrip("#"),
                           "opacity": opacity, "additive": additive, **({"to": to} if to else {})})
        if svg:
            self.attach(name, shown, svg, **placing)
        return name

    def attach(self, slot, name, svg, skin="default", **placing):
        """A picture that the slot can show. `placing` may hold x, y, pivot, size (a negative side mirrors) and
        rotation. In a stretching slot the picture lies left to right, and ends=(left, right) says how far in from its
        edges the two bones are: only the part between them stretches."""
        self.skin(skin).setdefault(slot, {})[name] = self._pictures.place(svg, **placing)

    def skin(self, name):
        """What a skin does not hold comes from "default", so an empty one is valid."""
        return self.skins.setdefault(name, {})

    def animation(self, name, duration, blend=0.1):
        """`blend` is the seconds over which it takes over from the pose before it."""
        self.animations[name] = Animation(duration, blend)
        return self.animations[name]

    def _broken_references(self):
        bones, slots = {bone["name"] for bone in self.bones}, {slot["name"] for slot in self.slots}
        shown = [(slot["name"], slot["attachment"]) for slot in self.slots]
        used = [slot.get(end, "root") for slot in self.slots for end in ("bone", "to")]
        used += [bone.get("parent", "root") for bone in self.bones]
        named = [slot for skin in self.skins.values() for slot in skin]
        for animation in self.animations.values():
            used += animation.data["bones"]
            named += animation.data["slots"]
            shown += [(slot, name) for slot, keys in animation.data["slots"].items()
                      for _, name in keys.get("attachment", ())]
        yield from (f"bone {name}" for name in set(used) - bones)
        yield from (f"slot {name}" for name in set(named) - slots)
        for slot, name in set(shown):
            if name and not any(name in skin.get(slot, ()) for skin in self.skins.values()):
                yield f"attachment {name} in slot {slot}"

    def write(self, folder=assetkit.PICTURE_FOLDER):
        if broken := sorted(self._broken_references()):
            raise ValueError(f"skeleton {self.name} has no {', '.join(broken[:5])}")
        animations = {name: animation.data for name, animation in self.animations.items()}
        for name, data in animations.items():
            assetkit.entry("animations", name, True)
            for _, event in data["events"]:
                assetkit.entry("events", event, True)
                if event.startswith("sfx_"):
                    assetkit.needs("sound", event.removeprefix("sfx_"))
        for skin in self.skins:
            assetkit.entry("skins", skin, True)
        assetkit.json_file(f"{self.name}.json",
                           {"bones": self.bones, "slots": self.slots, "skins": self.skins, "animations": animations})
        self._pictures.write(f"{self.name}.atlas", folder)


class Sequences:
    """NAME.gaf: named runs of frames on a stage whose origin is its top left corner. Key times count frames from the
    start of their sequence, and need not be whole."""

    def __init__(self, name):
        self.name, self._sequences = name, []
        self._pictures = _Pictures(name)

    def sequence(self, name, last_frame):
        self._sequences.append({"name": name, "frames": last_frame + 1, "layers": []})

    def layer(self, svg, pivot=None, size=None, additive=False, **channels):
        """Adds a picture to the latest sequence, in front of those it has. Channels are those of Animation.bone."""
        keys = {channel: _keys_text(keys) for channel, keys in _channels(channels).items()}
        picture = self._pictures.place(svg, pivot, size)
        self._sequences[-1]["layers"].append({"picture": picture, "additive": additive, "keys": keys})

    def write(self, folder):
        atlas = f"{self.name}.atlas"
        for sequence in self._sequences:
            assetkit.entry("sequences", sequence["name"], True)
        assetkit.json_file(f"{self.name}.gaf", {"atlas": atlas, "sequences": self._sequences}, folder)
        self._pictures.write(atlas, assetkit.PICTURE_FOLDER)
