"""The steps of the asset build: run the sources, merge their tables, make the files, check the references."""

from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]


class BuildError(Exception):
    """A fault in the sources or the tools, worded for the person who ran the build."""
