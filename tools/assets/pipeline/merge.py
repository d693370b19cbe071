"""Joins the declarations of all sources into one plan of the resource tree."""

import collections
import json
from pathlib import Path

import assetkit
from pipeline import BuildError, cache

LAYOUT_BOX = (1152, 2048)
FONTS = {
    "Helvetica-Bold.otf": "truetype/lato/Lato-Black.ttf",
    "Helvetica-BoldOblique.otf": "truetype/lato/Lato-BlackItalic.ttf",
    "stadium.ttf": "opentype/bebas-neue/BebasNeue-Bold.otf",
    "DAGGERSQUARE.otf": "opentype/league-spartan/LeagueSpartan-Bold.otf",
}


class Plan:
    """`files` maps a path in the tree to (recipe, content hash), `tables` a table's name to its merged entries, and
    `origins` a path or a (table, key) to the source that declared it."""

    def __init__(self):
        self.files = {}
        self.tables = collections.defaultdict(dict)
        self.origins = {}
        self.clashes = []

    def _put(self, into, key, value, origin_key, source, what):
        if into.setdefault(key, value) != value:
            self.clashes.append(f"{source}: {what} differs from the one in {self.origins[origin_key]}")
        self.origins.setdefault(origin_key, source)

    def add_file(self, path, recipe, content, source):
        self._put(self.files, path, (tuple(recipe), content), path, source, f'"{Path(path).name}"')

    def add_entry(self, table, key, value, source):
        self._put(self.tables[table], key, value, (table, key), source, f'"{key}" ({table})')

    def add_json(self, name, value):
        content = json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()
        self.add_file(f"json/{name}", ["copy"], cache.store(content), "the merged tables")


def _parent_size(parent, pictures):
    if parent and parent["type"] in ("sprite", "button"):
        image = parent.get("asset_image", parent["name"])
        return pictures.get(f"{image}.png") or pictures.get(f"{image}_on.png") or LAYOUT_BOX
    return LAYOUT_BOX


def _resolve_positions(entries, pictures):
    """Turns positions given in points, and slides given as offsets, into the fractions that the game reads."""
    by_name = {entry["name"]: entry for entry in entries}
    for entry in entries:
        width, height = _parent_size(by_name.get(entry.get("parent")), pictures)
        for place in filter(None, map(entry.get, ("position", "tran_in", "tran_out"))):
            if "points" in place:
                x, y = place.pop("points")
                place["x"], place["y"] = round(x / width, 5), round(1 - y / height, 5)
            if "offset" in place:
                x, y = place.pop("offset")
                place["x"], place["y"] = round(place["x"] + x, 5), round(place["y"] + y, 5)


def _add_fonts(plan):
    for name, installed in FONTS.items():
        font = Path("/usr/share/fonts") / installed
        if not font.exists():
            raise BuildError(f"the font {font} is not installed")
        plan.add_file(f"fonts/{name}", ["copy"], cache.store(font.read_bytes()), "the fonts")


def merge(results, root):
    plan = Plan()
    for source, result in results.items():
        name = str(source.relative_to(root))
        for file in result["files"]:
            plan.add_file(*file, name)
        for entry in result["entries"]:
            plan.add_entry(*entry, name)
    tables = plan.tables
    for entries in tables["layouts"].values():
        _resolve_positions(entries, tables["pictures"])
    screens = [{"screen": name, "assets": entries} for name, entries in tables["layouts"].items()]
    plan.add_json("adaptive_menu_layout.json", {"screens": screens})
    plan.add_json("copyData.json", [{"id": key, "text": text} for key, text in tables["copy"].items()])
    plan.add_json("helpCopyData.json", tables["help"])
    for table in assetkit.SOUND_TABLES.values():
        plan.add_json(table, tables[table])
    _add_fonts(plan)
    if plan.clashes:
        raise BuildError("\n".join(dict.fromkeys(plan.clashes)))
    return plan
