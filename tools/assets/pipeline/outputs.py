"""Makes the files of a plan and brings the resource tree up to date with it."""

import json
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from pipeline import BuildError, cache

_MANIFEST = ".manifest.json"


def run_tool(command, content):
    try:
        done = subprocess.run(command, input=content, capture_output=True)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed") from None
    if done.returncode:
        raise BuildError(done.stderr.decode().strip())
    return done.stdout


def _picture(content, width, height):
    """The SVG drawn at that size, stored with no filter on its rows: flat art packs smaller without one, and undoing
    the filters is most of the work of decoding a picture, which then takes little over half the time. The colours may
    be stored in fewer channels or a palette where no pixel changes by it."""
    with tempfile.TemporaryDirectory() as folder:
        drawn, packed = Path(folder) / "drawn.png", Path(folder) / "packed.png"
        drawn.write_bytes(run_tool(["rsvg-convert", "-w", str(width), "-h", str(height)], content))
        run_tool(["optipng", "-quiet", "-force", "-f0", "-zc9", "-zm8", "-zs0", "-strip", "all", "-out", packed, drawn],
                 b"")
        return packed.read_bytes()


def _sound(content, rate, *effects):
    # Written to a file because sox cannot go back in a pipe to put the length into the header.
    with tempfile.TemporaryDirectory() as folder:
        wave = Path(folder) / "sound.wav"
        run_tool(["sox", "-R", "-D", "-t", "f32", "-r", str(rate), "-c", "1", "-", "-b", "16", wave, *effects], content)
        return wave.read_bytes()


_RECIPES = {"picture": _picture, "sound": _sound}


def _made(recipe, content_key):
    if recipe[0] == "copy":
        return cache.get(content_key)
    key = cache.digest(content_key, *recipe)
    content = cache.get(key)
    if content is None:
        content = _RECIPES[recipe[0]](cache.get(content_key), *recipe[1:])
        cache.put(key, content)
    return content


def install(plan, out, jobs):
    """Returns how many files were written or removed."""
    manifest = out / _MANIFEST
    installed = json.loads(manifest.read_text()) if manifest.exists() else {}
    wanted = {path: cache.digest(content, *recipe) for path, (recipe, content) in plan.files.items()}
    changed = [path for path, key in wanted.items() if installed.get(path) != key or not (out / path).exists()]
    stale = installed.keys() - wanted.keys()
    if not changed and not stale:
        return 0

    def write(path):
        try:
            cache.write_atomically(out / path, _made(*plan.files[path]))
        except BuildError as error:
            raise BuildError(f"{plan.origins[path]}: {Path(path).name}: {error}") from None

    # Until they are written the changed files are of unknown content, should this build be cut short.
    cache.write_atomically(manifest, json.dumps(installed | dict.fromkeys(changed)).encode())
    with ThreadPoolExecutor(jobs) as pool:
        list(pool.map(write, changed))
    for path in stale:
        (out / path).unlink(missing_ok=True)
    cache.write_atomically(manifest, json.dumps(wanted).encode())
    return len(changed) + len(stale)
