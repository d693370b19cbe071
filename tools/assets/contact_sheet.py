#!/usr/bin/env python3
"""Builds the assets and lays the pictures whose names match out on one labelled sheet, to look them over."""

import argparse
import base64
import fnmatch
import sys
from pathlib import Path

import build
from pipeline import ROOT, BuildError, outputs

CAPTION_HEIGHT = 22


def contact_sheet(pictures, cell, columns, background):
    rows = -(-len(pictures) // columns)
    body = [f'<rect width="100%" height="100%" fill="#{background.lstrip("#")}"/>']
    for index, picture in enumerate(pictures):
        x, y = index % columns * cell, index // columns * (cell + CAPTION_HEIGHT)
        data = base64.b64encode(picture.read_bytes()).decode()
        body.append(
            f'<image x="{x + 4}" y="{y + 4}" width="{cell - 8}" height="{cell - 8}" href="data:image/png;base64,{data}"/>'
            f'<text x="{x + cell / 2}" y="{y + cell + 12}" text-anchor="middle" font-family="Lato" font-size="12" '
            f'fill="#fff">{picture.stem[-cell // 6:]}</text>'
        )
    size = f'width="{columns * cell}" height="{rows * (cell + CAPTION_HEIGHT)}"'
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{"".join(body)}</svg>'
    return outputs.run_tool(["rsvg-convert", "--unlimited"], svg.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path, help="the PNG file to write")
    parser.add_argument("patterns", nargs="+", help="picture names without .png, with * and ?")
    parser.add_argument("--cell", type=int, default=200, help="pixels for each picture")
    parser.add_argument("--background", default="2a3f8f")
    options = parser.parse_args()
    resources = ROOT / "build/resources"
    try:
        build.build(ROOT, resources)
        every = {path.stem: path for path in sorted(resources.glob("*/hdr/**/*.png"))}
        pictures = [every[name] for pattern in options.patterns for name in fnmatch.filter(every, pattern)]
        if not pictures:
            raise BuildError("no picture matches")
        columns = min(len(pictures), max(1, 1800 // options.cell))
        options.sheet.write_bytes(contact_sheet(pictures, options.cell, columns, options.background))
    except BuildError as error:
        sys.exit(f"assets: error: {error}")


if __name__ == "__main__":
    main()
