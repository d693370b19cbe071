"""Finds pictures, sounds and texts whose names neither the code nor a table can spell."""

import functools
import re

import assetkit
from pipeline import cache
from pipeline.code import STRING, Code, pattern_of

# These list what there is, not what is used.
_CATALOGUES = {f"json/{name}" for name in ("copyData.json", "helpCopyData.json", *assetkit.SOUND_TABLES.values())}
_MOST_PIECES = 4
# A format with fewer letters of its own, such as "%s_%d", could spell anything.
_TELLING_FORMAT = re.compile(r"(?<![%.\w])[A-Za-z_]{5}|_[A-Za-z]{5}")


def find_unused(plan, root):
    strings = Code(root).strings() | {"_"}
    formats = [pattern_of(text) for text in strings if "%" in text and _TELLING_FORMAT.search(text)]
    for path, (_, content) in plan.files.items():
        if path.startswith("json/") and path not in _CATALOGUES:
            strings.update(text.removeprefix("sfx_") for text in STRING.findall(cache.get(content).decode()))
    strings |= {text.rpartition("/")[2] for text in strings}

    @functools.cache
    def spelled(name, pieces=_MOST_PIECES):
        if name in strings or name.isdigit() or any(each.fullmatch(name) for each in formats):
            return True
        return pieces > 1 and any(spelled(name[:cut], 1) and spelled(name[cut:], pieces - 1)
                                  for cut in range(1, len(name)))

    for table in ("pictures", "copy", "help", "layouts", *assetkit.SOUND_TABLES.values()):
        for name in plan.tables[table]:
            bare = name.rpartition("/")[2]
            if not any(map(spelled, (name, bare, bare.removesuffix(".png")))):
                yield f'{plan.origins[table, name]}: nothing uses "{name}" ({table})'
