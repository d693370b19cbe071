"""The yes-or-no popup. Its owner supplies the question."""

from art import kit
from assetkit.layout import POP_UP, button, caption, dim, label, pt, screen, sprite

WIDTH, HEIGHT = 960, 780
MIDDLE = WIDTH / 2
CREST = 80  # How far the question mark stands above the panel.

panel = kit.svg(
    WIDTH, HEIGHT,
    kit.panel_shape(0, CREST, WIDTH, HEIGHT - CREST, "dark", radius=48, header=220),
    kit.circle(MIDDLE, CREST - 4, 68, kit.GOLD, **kit.outline(8, kit.WHITE)),
    kit.text(MIDDLE, CREST - 4, "?", 100, kit.INK, "plain"))

screen("confirmation_layer", POP_UP,
    dim(),
    sprite("PANEL_confirmation", (0.5, 0.52),
        label("confirmation_title_label", pt(MIDDLE, 220), "Are you sure?", "title2", style="italic_shadow"),
        label("confirmation_desc_label", pt(MIDDLE, 436), "This cannot be undone.", "title3"),
        button("BTN_no", pt(MIDDLE - 220, 655), caption("No", kit.WHITE), art=kit.button(392, 150, "blue"),
               sound="button_close"),
        button("BTN_yes", pt(MIDDLE + 220, 655), caption("Yes"), art=kit.button(392, 150, "main")),
        art=panel))
