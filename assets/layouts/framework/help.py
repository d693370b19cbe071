"""The help overlay: a character at the foot of the screen, and the two speech bubbles. It has a mirrored twin."""

from art import kit
from art.widgets.strips import foot_strip
from assetkit import picture
from assetkit.layout import NO_LAYER_OFFSET, button, dim, label, placeholder, pt, screen, sprite

FLOOR = 2048
TAIL = 24
SMALL = (470, 150)
LARGE = (740, 550)

# White, for a coach's backdrop to take the team's colour.
picture("IMAGE_help_backdrop", kit.svg(
    360, 340, kit.clipped(kit.circle(180, 190, 176, kit.WHITE), kit.rect(0, 0, 360, 340, (kit.WHITE, "#aab4d4")),
                          kit.rays_shape(180, 190, 260, opacity=0.6))))


def bubble(size, tail_y, flipped, *extras):
    """The tail points at the speaker, to the left unless flipped."""
    width, height = size
    body = [kit.rect(TAIL, 3, width - TAIL - 3, height - 16, kit.LIGHT, 40),
            kit.polygon([(TAIL + 2, tail_y - 26), (3, tail_y + 10), (TAIL + 2, tail_y + 22)], kit.LIGHT)]
    shape = [kit.rect(TAIL, 13, width - TAIL - 3, height - 16, kit.SHADOW, 40, opacity=0.4),
             kit.group(body, **kit.outline(6)), body]
    return kit.svg(width, height, kit.group(shape, at=(width, 0), scale=(-1, 1)) if flipped else shape, extras)


def help_screen(name, flipped):
    def across(x, width=1152):
        return width - x if flipped else x

    def standing(make, element, x, **options):
        return make(element, pt(across(x), FLOOR), anchor="bottom", scale=(-1 if flipped else 1, 1), **options)

    mark_x = across(SMALL[0] - 58, SMALL[0])
    question_mark = [kit.circle(mark_x, 70, 32, kit.BLUE), kit.text(mark_x, 70, "?", 46, face="plain")]
    large_middle = across((LARGE[0] + TAIL) / 2, LARGE[0])

    screen(name, NO_LAYER_OFFSET,
        dim("dark_overlay"),
        foot_strip("PANEL_footer", 184),
        standing(sprite, "staff_base", 160, image="IMAGE_help_backdrop"),
        standing(placeholder, "staff_small", 160),
        standing(placeholder, "staff_large", 214),
        placeholder("captain_large", pt(across(206), FLOOR - 90)),
        button("PANEL_advice_small", pt(across(510), 1958),
            label("help_label", pt(across(206, SMALL[0]), 70), "", "body4", kit.INK),
            art=bubble(SMALL, 56, flipped, question_mark), sound=None),
        button("PANEL_advice", pt(across(762), 1749),
            sprite("staff_LOGO", pt(large_middle, 0), image="LOGO_staff_assistant", scale=0.9),
            label("help_text", pt(large_middle, 68), "", "body2", kit.INK, anchor="top"),
            art=bubble(LARGE, 280, flipped), sound="button_close"))


help_screen("help_hud", flipped=False)
help_screen("help_hud_flipped", flipped=True)
