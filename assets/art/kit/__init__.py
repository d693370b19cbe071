"""The shared drawing kit. `from art import kit` gives all of it: kit.panel(...), kit.INK, kit.icon(...).

Functions named like a thing (panel, button, shield) return a whole picture, ready for assetkit.picture or a layout's
`art=`. Those in svg.py and those ending in _shape return a fragment. place() turns a picture into a fragment.
"""

from art.kit.emblems import *  # noqa: F403
from art.kit.icons import *  # noqa: F403
from art.kit.palette import *  # noqa: F403
from art.kit.svg import *  # noqa: F403
from art.kit.widgets import *  # noqa: F403
