"""What a module under assets/ calls to put something into the game's resources. See docs/assets.md."""

import array
import json
import re
import sys
from pathlib import Path

PICTURE_SCALES = {"hdr": 1.0, "iPhonehd": 0.56}
PICTURE_FOLDER = "CommonResources/{size}"
SAMPLE_RATE = 44100
SOUND_TABLES = {"shell": "ShellSounds_android.json", "match": "EngineSounds_android.json"}

_HIGHEST_PEAK = 0.75  # Leaves room for the music or the crowd beneath.
_LARGEST_SEAM = 0.02
_SHEET_GAP = 2
_SHEET_LIMIT = 4096


class Declarations:
    """Everything that one source file contributes."""

    def __init__(self, source):
        self.source = str(source)
        self.files = []  # (path, recipe, content)
        self.entries = []  # (table, key, value), merged with those of all other sources
        self.checks = []
        self.reads = []


current = None


def _target():
    """The running source's declarations. What a module declares while another imports it is dropped, because the
    build runs every module itself."""
    frame = sys._getframe(1)
    while frame and frame.f_code.co_name != "<module>":
        frame = frame.f_back
    running = frame.f_code.co_filename if frame else ""
    if current is None or (current.source.endswith(".py") and running != current.source):
        return Declarations(running)
    return current


def entry(table, key, value):
    """Adds to a table that the build merges from all sources. One key with two different values is an error."""
    _target().entries.append((table, key, value))


def read_source(path):
    """The text of another source file; the calling module is run again whenever that file changes."""
    if current:
        current.reads.append(str(Path(path).resolve()))
    return Path(path).read_text(encoding="utf-8")


def text_file(name, text, folder="json"):
    _target().files.append((f"{folder}/{name}", ("copy",), text.encode()))


def json_file(name, value, folder="json"):
    text_file(name, json.dumps(value, ensure_ascii=False, separators=(",", ":")), folder)


def svg_size(svg):
    """The width and height, in points, that the root element gives."""
    root = re.search(r"<svg\b[^>]*>", svg)
    sides = [root and re.search(rf'\s{side}="([\d.]+)"', root[0]) for side in ("width", "height")]
    if not all(sides):
        raise ValueError("a picture needs an <svg> root with a plain width and height")
    return tuple(float(side[1]) for side in sides)


def _pixels(svg, scale):
    return tuple(max(1, round(side * scale)) for side in svg_size(svg))


def _png(name):
    return name if name.endswith(".png") else name + ".png"


def picture(name, svg, folder=PICTURE_FOLDER):
    """A picture in both sizes. One SVG unit is one point; ".png" is added to a name that lacks it."""
    for size, scale in PICTURE_SCALES.items():
        path = f"{folder.format(size=size)}/{_png(name)}"
        _target().files.append((path, ("picture", *_pixels(svg, scale)), svg.encode()))
    entry("pictures", _png(name), svg_size(svg))


def _pack(sizes):
    """Shelf packing, tallest first. Gives each name's rectangle and the sheet's size."""
    area = sum((w + _SHEET_GAP) * (h + _SHEET_GAP) for w, h in sizes.values())
    limit = max(min(int(area**0.5 * 1.15), _SHEET_LIMIT), max(w for w, _ in sizes.values()) + 2 * _SHEET_GAP)
    rects, x, y, shelf = {}, _SHEET_GAP, _SHEET_GAP, 0
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + w + _SHEET_GAP > limit:
            x, y, shelf = _SHEET_GAP, y + shelf + _SHEET_GAP, 0
        rects[name] = [x, y, w, h]
        x, shelf = x + w + _SHEET_GAP, max(shelf, h)
    return rects, (max(r[0] + r[2] for r in rects.values()) + _SHEET_GAP, y + shelf + _SHEET_GAP)


def _nested(svg, rect, prefix):
    """The picture as an element that fills `rect`, with its ids made unique."""
    root = re.search(r"<svg\b[^>]*>", svg)
    view = re.search(r'viewBox="([^"]*)"', root[0])
    view = view[1] if view else "0 0 %g %g" % svg_size(svg)
    body = re.sub(r'(\sid="|url\(#|href="#)', rf"\g<1>{prefix}", svg[root.end() :])
    x, y, w, h = rect
    return f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{view}" preserveAspectRatio="none">{body}'


def sheet(name, frames, folder=PICTURE_FOLDER):
    """A sprite sheet of `frames` ({frame name: SVG}) in both sizes: the index `name`, with any ending, and beside it
    the picture. Frame names are kept as given."""
    image = name.rsplit(".", 1)[0] + "_sheet.png"
    for size, scale in PICTURE_SCALES.items():
        rects, (width, height) = _pack({frame: _pixels(svg, scale) for frame, svg in frames.items()})
        if max(width, height) > _SHEET_LIMIT:
            raise ValueError(f"sheet {name} is {width} x {height} pixels; the limit is {_SHEET_LIMIT}")
        body = "".join(_nested(svg, rects[frame], f"f{i}_") for i, (frame, svg) in enumerate(frames.items()))
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}">{body}</svg>'
        )
        place = folder.format(size=size)
        _target().files.append((f"{place}/{image}", ("picture", width, height), svg.encode()))
        json_file(name, {"image": image, "frames": rects}, place)
    entry("sheets", name, {frame: svg_size(svg) for frame, svg in frames.items()})


def sound_name(name, file, tables=("shell",)):
    """Lets the game play `file` by `name` while one of `tables` ("shell", "match") is active."""
    for table in [tables] if isinstance(tables, str) else tables:
        entry(SOUND_TABLES[table], name, file)


def sound(name, samples, tables=("shell",), effects=()):
    """A sound from mono samples between -1 and 1. A bare name becomes `name`.wav and is listed in `tables`; a name
    with an ending is just that file. The content is WAV whatever the ending. `effects` go to sox."""
    file = name if "." in name else name + ".wav"
    if max(map(abs, samples)) > _HIGHEST_PEAK:
        raise ValueError(f"sound {name} peaks above {_HIGHEST_PEAK}, and would clip in the mix")
    if abs(samples[0] - samples[-1]) > _LARGEST_SEAM:
        raise ValueError(f"sound {name} would click: it must end where it starts")
    content = array.array("f", samples).tobytes()
    _target().files.append((f"Sounds/{file}", ("sound", SAMPLE_RATE, *map(str, effects)), content))
    if file != name:
        sound_name(name, file, tables)


def copy_text(copy_id, text):
    entry("copy", copy_id, text)


def help_entry(key, character, text="", label="", *, first=False, always=False, dark=True, touch=True, flipped=False,
               scrolling=False):
    """The help under `key`, mostly a layout name: `text` fills the large panel and `label` the small one."""
    entry("help", key, {
        "screen_character": character, "screen_label": label, "screen_help": text, "screen_help_first": first,
        "screen_help_always": always, "is_dark_overlay_needed": dark, "is_touch_needed": touch,
        "screen_flipped": flipped, "screen_scrolling": scrolling,
    })


def needs(kind, *names):
    """Has the build check that these exist. Kinds: "picture", "sound", "shell sound", "match sound", "copy", "help",
    "layout", "animation", "event", "skin", "sequence" and "file"."""
    for name in names:
        entry("needs", f"{kind}:{name}", True)


def check(function):
    """Decorates a function of the finished resources (pipeline.checks.Resources) that yields a line per problem."""
    _target().checks.append(function)
    return function
