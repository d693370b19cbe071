"""Finds the files under assets/ and turns each into its declarations, running only those whose inputs changed."""

import functools
import json
import multiprocessing
import runpy
import sys
import traceback
from pathlib import Path

import assetkit
from pipeline import ROOT, BuildError, cache

_KIT = ROOT / "tools/assets/assetkit"


def discover(assets):
    return sorted(p for p in assets.rglob("*") if p.suffix in (".py", ".svg", ".json") and p.name[0] not in "._")


def _declare_plain(source, folder):
    text = source.read_text(encoding="utf-8")
    if source.suffix == ".svg":
        assetkit.picture(source.stem, text)
        return
    value = json.loads(text)
    if folder == "layouts":
        assetkit.entry("layouts", value["screen"], value["assets"])
    elif folder == "text":
        for table in ("copy", "help"):
            for key, content in value.get(table, {}).items():
                assetkit.entry(table, key, content)
    else:
        assetkit.json_file(source.name, value)


def execute(assets, source):
    """Runs one source. Call it in a process of its own, so that the modules it imports are exactly its inputs."""
    assetkit.current = declared = assetkit.Declarations(source)
    if source.suffix == ".py":
        # Python trusts compiled files by size and whole seconds, which would let a quick edit go unseen.
        sys.dont_write_bytecode = True
        sys.path.insert(0, str(assets))
        runpy.run_path(str(source))
    else:
        _declare_plain(source, source.relative_to(assets).parts[0])
    return declared


def describe_failure(source, error):
    frames = [f for f in traceback.extract_tb(error.__traceback__) if "runpy" not in f.filename][2:]
    return f"{source}: {type(error).__name__}: {error}\n" + "".join(traceback.format_list(frames[-4:])).rstrip()


def in_fresh_processes(function, arguments, jobs):
    if not arguments:
        return []
    with multiprocessing.get_context("fork").Pool(min(jobs, len(arguments)), maxtasksperchild=1) as pool:
        return pool.starmap(function, arguments, chunksize=1)


@functools.cache
def _file_digest(path):
    return cache.digest(path.read_bytes()) if path.exists() else None


def _portable(assets, path):
    """A name for an input that is the same in every checkout."""
    return f"/{path.relative_to(_KIT)}" if path.is_relative_to(_KIT) else str(path.relative_to(assets))


def _inputs_key(assets, source):
    return cache.digest("inputs", source.relative_to(assets), _file_digest(source), _file_digest(Path(__file__)))


def _result_key(assets, source, inputs):
    paths = [_KIT / name[1:] if name[0] == "/" else assets / name for name in inputs]
    return cache.digest(_inputs_key(assets, source), *inputs, *map(_file_digest, paths))


def _run(assets, source):
    try:
        declared = execute(assets, source)
        result = json.dumps({
            "files": [(path, recipe, cache.store(content)) for path, recipe, content in declared.files],
            "entries": declared.entries,
            "has_checks": bool(declared.checks),
        })
    except Exception as error:
        return describe_failure(source, error)
    used = [getattr(module, "__file__", None) for module in list(sys.modules.values())] + declared.reads
    paths = {Path(name) for name in used if name}
    inputs = sorted(_portable(assets, p) for p in paths if p.is_relative_to(assets) or p.is_relative_to(_KIT))
    cache.put(_result_key(assets, source, inputs), result.encode())
    cache.put(_inputs_key(assets, source), json.dumps(inputs).encode())
    return json.loads(result)


def _cached(assets, source):
    inputs = cache.get(_inputs_key(assets, source))
    result = inputs and cache.get(_result_key(assets, source, json.loads(inputs)))
    return result and json.loads(result)


def collect(assets, jobs):
    """Each source's result, by its path."""
    _file_digest.cache_clear()
    results = {source: _cached(assets, source) for source in discover(assets)}
    stale = [source for source, result in results.items() if not result]
    results.update(zip(stale, in_fresh_processes(_run, [(assets, source) for source in stale], jobs)))
    failures = [result for result in results.values() if isinstance(result, str)]
    if failures:
        raise BuildError("\n".join(failures[:5]))
    return results
