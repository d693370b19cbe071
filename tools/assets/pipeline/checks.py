"""Finds references that lead nowhere: in layouts, help, tables and the game's code, and by the sources' own checks."""

import collections
import json
from pathlib import Path

import assetkit
from pipeline import cache, sources
from pipeline.code import FILE_LITERAL, Code, pattern_of

_EASINGS = {"Quad.easeOut", "Quad.easeIn", "Quad.ElasticEaseIn"}
_HELP_CHARACTERS = {"assistant", "coach_batting", "coach_bowling", "coach_fielding", "agent", "captain", "big_wig"}
# Code in the other folders runs under either table.
_SOUND_TABLE_BY_FOLDER = {"match": "match"} | dict.fromkeys(("shell", "season", "team", "economy"), "shell")


class Resources:
    """The finished resources, as a check sees them."""

    def __init__(self, plan):
        self._plan = plan
        self._paths = {Path(path).name: path for path in plan.files}
        self.tables = tables = plan.tables
        shell, match = (tables[name] for name in assetkit.SOUND_TABLES.values())
        # The game may name a file alone, with its folder or by its whole path.
        files = {"/".join(Path(path).parts[-depth:]) for path in plan.files for depth in (1, 2, 0)}
        pictures = set(tables["pictures"]).union(*tables["sheets"].values())
        self._names = {
            "picture": pictures, "file": pictures | files, "copy": tables["copy"],
            "help": tables["help"], "layout": tables["layouts"], "shell sound": shell, "match sound": match,
            "sound": shell | match, "animation": tables["animations"], "event": tables["events"],
            "skin": tables["skins"], "sequence": tables["sequences"],
        }

    def has(self, kind, name):
        """`kind` is one of those of assetkit.needs. For a printf format, whether it can spell any name."""
        if kind == "picture":
            name = name.removesuffix(".png") + ".png"
        if pattern := pattern_of(name):
            return any(map(pattern.fullmatch, self._names[kind]))
        return name in self._names[kind]

    def json(self, name):
        """The parsed content of the JSON file with this bare name."""
        return json.loads(cache.get(self._plan.files[self._paths[name]][1]))


def _element_problems(entry, names, resources, targets):
    kind, image = entry["type"], entry.get("asset_image", entry["name"])
    if entry.get("parent") and entry["parent"] not in names:
        yield f'no parent "{entry["parent"]}"'
    if kind in ("sprite", "button") and not any(resources.has("picture", image + end) for end in ("", "_on")):
        yield f'no picture "{image}.png"'
    if kind == "label" and not resources.has("copy", entry.get("value_name", entry["name"])):
        yield f'no copy "{entry.get("value_name", entry["name"])}"'
    if "sound" in entry and not resources.has("shell sound", entry["sound"]):
        yield f'no sound "{entry["sound"]}"'
    target = entry.get("button_response_screen")
    if target and target not in targets:
        yield f'no screen "{target}"'
    for move in filter(None, map(entry.get, ("tran_in", "tran_out"))):
        if move.get("easing") not in _EASINGS:
            yield f'no easing "{move.get("easing")}"'


def _table_problems(plan, resources, targets):
    for layout, entries in plan.tables["layouts"].items():
        where = f'{plan.origins["layouts", layout]}: {layout}'
        names = collections.Counter(entry["name"] for entry in entries)
        yield from (f'{where}: two elements are named "{name}"' for name, count in names.items() if count > 1)
        for entry in entries:
            yield from (f'{where}/{entry["name"]}: {p}' for p in _element_problems(entry, names, resources, targets))
    for key, entry in plan.tables["help"].items():
        if entry.get("screen_character") not in _HELP_CHARACTERS:
            yield f'{plan.origins["help", key]}: {key}: no help character "{entry.get("screen_character")}"'
    for table in assetkit.SOUND_TABLES.values():
        for name, file in plan.tables[table].items():
            if not resources.has("file", file):
                yield f'{plan.origins[table, name]}: {name}: no file "{file}"'
    for need in plan.tables["needs"]:
        kind, name = need.split(":", 1)
        if not resources.has(kind, name):
            yield f'{plan.origins["needs", need]}: no {kind} "{name}"'


def _data_problems(plan, resources):
    """Any picture that a data table names in full must exist."""
    for path, (_, content) in plan.files.items():
        if plan.origins[path].startswith("assets/data/") and path.endswith(".json"):
            for name in sorted(set(FILE_LITERAL.findall(cache.get(content).decode()))):
                if not resources.has("file", name):
                    yield f'{plan.origins[path]}: no file "{name}"'


def _code_problems(code, resources):
    for source, kind, name in code.references():
        if kind == "sound" and source.parts[1] in _SOUND_TABLE_BY_FOLDER:
            kind = f"{_SOUND_TABLE_BY_FOLDER[source.parts[1]]} sound"
        # A screen need not have help under its own name.
        if not resources.has(kind, name) and not (kind == "help" and resources.has("layout", name)):
            yield f'{source}: no {kind} "{name}"'


def _run_checks(assets, source, resources):
    try:
        found = [problem for check in sources.execute(assets, source).checks for problem in check(resources) or ()]
    except Exception as error:
        return [sources.describe_failure(source, error)]
    return [f"{source.relative_to(assets.parent)}: {problem}" for problem in found]


def _own_problems(plan, results, resources, assets, jobs):
    checkers = [source for source, result in results.items() if result["has_checks"]]
    data = sorted((path, content) for path, (recipe, content) in plan.files.items() if recipe[0] == "copy")
    key = cache.digest("checks", data, sorted(plan.files), *(source.read_bytes() for source in checkers))
    if (known := cache.get(key)) is not None:
        return json.loads(known)
    found = sources.in_fresh_processes(_run_checks, [(assets, source, resources) for source in checkers], jobs)
    problems = [problem for some in found for problem in some]
    cache.put(key, json.dumps(problems).encode())
    return problems


def find_problems(plan, results, root, jobs):
    resources = Resources(plan)
    code = Code(root)
    targets = code.strings("ScreenName")
    return [
        *_table_problems(plan, resources, targets),
        *_data_problems(plan, resources),
        *_code_problems(code, resources),
        *_own_problems(plan, results, resources, root / "assets", jobs),
    ]
