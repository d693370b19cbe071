#!/usr/bin/env python3
"""Builds the game's resource tree from the sources under assets/. See docs/assets.md."""

import argparse
import os
import sys
from pathlib import Path

from pipeline import ROOT, BuildError, checks, merge, outputs, sources

DEFAULT_JOBS = int(os.environ.get("SWEETSPOT_ASSET_JOBS", min(4, os.cpu_count() or 1)))


def build(root, out, jobs=DEFAULT_JOBS):
    """Brings `out` up to date with root/assets. Returns the number of files changed and the problems found."""
    results = sources.collect(root / "assets", jobs)
    plan = merge.merge(results, root)
    changed = outputs.install(plan, out, jobs)
    return changed, checks.find_problems(plan, results, root, jobs)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=ROOT / "build/resources", help="the resource tree to write")
    parser.add_argument("--jobs", type=int, default=DEFAULT_JOBS, help="how many processes to use")
    parser.add_argument("--list", action="store_true", help="print every broken reference, not just their number")
    parser.add_argument("--strict", action="store_true", help="print them, and fail if there is one")
    options = parser.parse_args()
    try:
        changed, problems = build(ROOT, options.out, max(1, options.jobs))
    except BuildError as error:
        sys.exit(f"assets: error: {error}")
    if changed:
        print(f"assets: {changed} files updated")
    if options.list or options.strict:
        for problem in problems:
            print(f"assets: {'error' if options.strict else 'warning'}: {problem}", file=sys.stderr)
    elif problems:
        print(f"assets: warning: {len(problems)} broken references (tools/assets/build.py --list shows them)")
    sys.exit(1 if problems and options.strict else 0)


if __name__ == "__main__":
    main()
