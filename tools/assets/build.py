#!/usr/bin/env python3
"""Builds the game's resource tree from the sources under assets/. See docs/assets.md."""

import argparse
import os
import sys
from pathlib import Path

from pipeline import ROOT, BuildError, checks, merge, outputs, sources, unused

DEFAULT_JOBS = int(os.environ.get("SWEETSPOT_ASSET_JOBS", min(4, os.cpu_count() or 1)))


def build(root, out, jobs=DEFAULT_JOBS, with_unused=False):
    """Brings `out` up to date with root/assets. Returns the number of files changed and the problems found."""
    results = sources.collect(root / "assets", jobs)
    plan = merge.merge(results, root)
    changed = outputs.install(plan, out, jobs)
    problems = checks.find_problems(plan, results, root, jobs)
    return changed, [*problems, *(unused.find_unused(plan, root) if with_unused else ())]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/resources", help="the resource tree to write")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS, help="how many processes to use")
    parser.add_argument("--unused", action="store_true", help="also fail on pictures, sounds and texts nothing uses")
    options = parser.parse_args()
    try:
        changed, problems = build(ROOT, options.out, max(1, options.jobs), options.unused)
    except BuildError as error:
        sys.exit(f"assets: error: {error}")
    if changed:
        print(f"assets: {changed} files updated")
    if problems:
        sys.exit("\n".join(f"assets: error: {problem}" for problem in problems))


if __name__ == "__main__":
    main()
