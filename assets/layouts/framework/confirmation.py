"""The yes-or-no popup. Its owner supplies the question."""

from art import kit
from assetkit.layout import POP_UP, button, caption, dim, label, pt, screen, sprite

WIDTH, HEIGHT = 960, 760
MIDDLE = WIDTH / 2
CREST = 110  # How far the question mark stands above the panel.

# There is no band for the title, because most questions have none.
panel = kit.svg(
    WIDTH, HEIGHT,
    kit.panel_shape(0, CREST, WIDTH, HEIGHT - CREST, "dark", radius=48),
    kit.clipped(kit.rect(4, CREST + 4, WIDTH - 8, 500, kit.WHITE, 46), kit.glow(MIDDLE, CREST, 380, "#7fa2ff", 0.5),
                kit.rays_shape(MIDDLE, CREST, 420, opacity=0.18)),
    kit.circle(MIDDLE, CREST, 100, kit.GOLD, **kit.outline(10, kit.WHITE)),
    kit.text(MIDDLE, CREST, "?", 150, kit.INK, "plain"))

screen("confirmation_layer", POP_UP,
    dim(),
    sprite("PANEL_confirmation", (0.5, 0.52),
        label("confirmation_title_label", pt(MIDDLE, 272), "Are you sure?", "title2", kit.YELLOW, "italic_shadow"),
        label("confirmation_desc_label", pt(MIDDLE, 400), "This cannot be undone.", "title3"),
        button("BTN_no", pt(MIDDLE - 220, 635), caption("No", kit.WHITE), art=kit.button(392, 150, "blue"),
               sound="button_close"),
        button("BTN_yes", pt(MIDDLE + 220, 635), caption("Yes"), art=kit.button(392, 150, "main")),
        art=panel))
