"""A compact way to write a screen's layout, with its copy, its help and the pictures that only it uses.

    screen("confirmation_layer", POP_UP,
        dim("shade"),
        sprite("PANEL_confirmation", (0.5, 0.5),
            label("title", pt(480, 90), "Are you sure?", "title2"),
            button("BTN_yes", pt(700, 520), caption("Yes"), art=kit.button(360, 140)),
            art=kit.panel(960, 640), enter="bottom"))

A position is either fractions (x, y) of the parent or the layout box, y up, or pt(x, y): points from the parent's top
left corner, y down, as in the picture itself. Children follow the position. Every element takes these options:

    anchor   (x, y) or a key of ANCHORS
    scale    a number or (x, y)
    stretch  stretches a picture that is 1 point wide over the layout box
    enter    "left", "right", "top", "bottom" or a position to slide in from, after `delay`, for `duration`
    leave    the same for sliding out; the default is back the way it came
    parent   the name of an element, in place of nesting

Any other option is written into the entry as it stands.
"""

from typing import NamedTuple

import assetkit
from assetkit import copy_text, help_entry  # noqa: F401 (screens import them from here)

ANCHORS = {
    "centre": (0.5, 0.5), "left": (0, 0.5), "right": (1, 0.5), "top": (0.5, 1), "bottom": (0.5, 0),
    "top_left": (0, 1), "top_right": (1, 1), "bottom_left": (0, 0), "bottom_right": (1, 0),
}
FONT_SIZES = {f"title{i}": f"size_title{i}" for i in range(1, 6)} | {f"body{i}": f"size_body_{i}" for i in range(1, 5)}
FONT_STYLES = {
    "plain": "style_0", "shadow": "style_0_shadow", "italic": "style_1", "italic_shadow": "style_1_shadow",
    "condensed": "style_2", "display": "style_3",
}
_SLIDES = {"left": (-1.4, 0), "right": (1.4, 0), "top": (0, 1.3), "bottom": (0, -1.3)}


class pt(NamedTuple):
    """Points from the top left corner of the parent's picture, or of the 1152 x 2048 layout box."""

    x: float
    y: float


class Element(NamedTuple):
    entry: dict
    children: tuple = ()
    art: dict = {}  # picture name suffix to SVG
    text: str | None = None


def _place(at):
    if isinstance(at, pt):
        return {"points": list(at)}
    return {"x": at[0], "y": at[1]}


def _move(at, where, delay, duration, easing):
    place = _place(at) | {"offset": _SLIDES[where]} if isinstance(where, str) else _place(where)
    return place | {"delay": delay, "duration": duration, "easing": easing}


def element(kind, name, at, *children, anchor="centre", scale=None, stretch=False, enter=None, leave=None, delay=0,
            duration=0.25, **fields):
    """An element of any type."""
    anchor_x, anchor_y = ANCHORS[anchor] if isinstance(anchor, str) else anchor
    position = _place(at) | {"anchor_x": anchor_x, "anchor_y": anchor_y}
    if isinstance(scale, tuple):
        position["scale_x"], position["scale_y"] = scale
    elif scale is not None:
        position["scale"] = scale
    if stretch:
        position["stretch_to_width"] = True
    entry = {"name": name, "type": kind, "position": position}
    if enter:
        entry["tran_in"] = _move(at, enter, delay, duration, "Quad.easeOut")
    if leave or enter:
        entry["tran_out"] = _move(at, leave or enter, 0, min(duration, 0.2), "Quad.easeIn")
    return Element(entry | {key: value for key, value in fields.items() if value is not None}, children)


def _pictured(kind, name, at, children, image, art, options):
    made = element(kind, name, at, *children, asset_image=image and image.removesuffix(".png"), **options)
    return made._replace(art={"": art} if isinstance(art, str) else art or {})


def sprite(name, at, *children, image=None, art=None, **options):
    """Shows the picture `image`, by default `name`. With `art` (SVG) the picture is made here too: under `image`
    when that is given, else under a name private to this screen."""
    return _pictured("sprite", name, at, children, image, art, options)


def button(name, at, *children, image=None, art=None, to=None, sound="button_standard", **options):
    """Like a sprite; `to` is the layout it opens. `art` may be {"": normal, "_disabled": ..., "_pressed": ...}, or
    {"_on": ..., "_off": ...} for a toggle."""
    return _pictured("button", name, at, children, image, art, options | {"button_response_screen": to, "sound": sound})


def label(name, at, text="", size="body3", colour="ffffff", style="plain", *children, copy_id=None, **options):
    """Sizes: title1-5 (capitals; 72, 56, 42, 36, 30 points), body1-4 (72, 56, 42, 36). Styles: see FONT_STYLES.
    The text gets a copy id private to this screen unless `copy_id` is given; text=None uses one declared elsewhere."""
    made = element("label", name, at, *children, value_name=copy_id, font_size=FONT_SIZES[size],
                   font_style=FONT_STYLES[style], font_color=colour.lstrip("#"), **options)
    return made._replace(text=text)


def caption(text, colour="101a3d", size="title2", name=None, at=(0.5, 0.56), **options):
    """The words on the face of a button, named <parent>_label by default."""
    return label(name, at, text, size, colour, "italic", **options)


def dim(name="dim_layer", size=(4000, 4000), at=(0.5, 0.5), **options):
    """A translucent black layer, by default over the whole window."""
    return element("layer_color", name, at, width=size[0], height=size[1], **options)


def skill_bar(name, at, skill="batting", large=False, **options):
    """`skill` is "batting", "bowling", "fielding" or "dotted"."""
    kind = "skill_bar_dotted" if skill == "dotted" else f"skill_type_{skill}"
    size = "bar_size_large" if large else "bar_size_small"
    return element("skill_bar", name, at, skillbar_type=kind, bar_size=size, **options)


def player_card(name, at, kind="large", **options):
    """`kind` is "large", "small_default" or "small_team"."""
    return element("player_card_panel", name, at, player_card_type=f"player_card_{kind}", **options)


def avatar(name, at, *children, **options):
    return element("player_avatar_node", name, at, *children, **options)


def placeholder(name, at, *children, **options):
    """An empty node. It has no size, so its children are placed as if they were in the layout box."""
    return element("placeholder_node", name, at, *children, **options)


def flag(kind):
    return Element({"name": kind, "type": kind})


POP_UP = flag("is_pop_up")
CURRENCY_HUD = flag("is_currency_hud_needed")
BOTTOM_HUD = flag("is_bottom_hud_needed")
NO_STORE_BUTTON = flag("hide_store_btn_flag")
NO_SETTINGS_BUTTON = flag("hide_settings_btn_flag")
NO_LAYER_OFFSET = flag("disable_layer_offset")


def _entries(layout, elements, parent):
    for item in elements:
        if not isinstance(item, Element):
            yield from _entries(layout, item or (), parent)
            continue
        entry = dict(item.entry)
        entry["name"] = name = entry["name"] or f"{parent}_label"
        if parent:
            entry["parent"] = parent
        for suffix, svg in item.art.items():
            assetkit.picture(entry.setdefault("asset_image", f"{layout}_{name}") + suffix, svg)
        if item.text is not None:
            copy_text(entry.setdefault("value_name", f"{layout}.{name}"), item.text)
        yield entry
        yield from _entries(layout, item.children, name)


def screen(name, *elements):
    """Declares a layout. Elements may come in nested lists, and None is skipped; later ones draw over earlier ones."""
    assetkit.entry("layouts", name, list(_entries(name, elements, None)))
