"""A per-user store of build results by content hash, safe to share between checkouts and concurrent builds."""

import hashlib
import os
import threading
from pathlib import Path


def digest(*parts):
    return hashlib.sha1(b"\0".join(p if isinstance(p, bytes) else str(p).encode() for p in parts)).hexdigest()


def path(key):
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    return home / "sweetspot-assets" / key[:2] / key


def write_atomically(target, content):
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_name(f"{target.name}.{os.getpid()}.{threading.get_ident()}.tmp")
    temporary.write_bytes(content)
    temporary.replace(target)


def get(key):
    try:
        return path(key).read_bytes()
    except FileNotFoundError:
        return None


def put(key, content):
    write_atomically(path(key), content)


def store(content):
    """Keeps `content` under its own hash, which it returns."""
    key = digest(content)
    if not path(key).exists():
        put(key, content)
    return key
