"""The toss. The layout shows only while the screen opens; the game puts up the pictures of each step itself."""

from art import kit
from art.kit import circle, outline, svg, text
from art.match_menus.coin import face_shape
from assetkit import picture
from assetkit.layout import help_entry, label, screen

screen("coin_toss_screen",
    label("captains_label", (0.5, 0.33), "The captains meet in the middle...", "body2", kit.SOFT_TEXT, "italic",
          enter="bottom"))

help_entry("coin_toss_screen_head_tails", "assistant",
           "Call it right and you choose whether we bat or bowl first.", "Heads or tails, skipper?")
help_entry("coin_toss_screen_bat_ball", "assistant",
           "Bat first to set them a target, or bowl first and know just how many runs you need.", "Bat or bowl first?")
help_entry("not_enough_energy_drinks_no_ads", "assistant",
           "There's no video to watch just now. Check your connection, or try again a little later.", always=True)


def heading(first_line, second_line, *emblem):
    """The bottom is left clear for the two choices."""
    return svg(1100, 1100, kit.rays_shape(550, 330, 330, "#ffe27a", opacity=0.5), emblem,
               text(550, 690, first_line, 170, kit.GOLD, shadow=True, edge=9),
               text(550, 860, second_line, 72, shadow=True))


picture("LOGO_cointoss", heading(
    "THE TOSS", "MAKE YOUR CALL", kit.group(face_shape("tails", 0, 0, 320), at=(690, 360), rotate=14),
    kit.group(face_shape("heads", 0, 0, 400), at=(450, 320), rotate=-10),
    kit.sparkle_shape(230, 150, 80), kit.sparkle_shape(850, 190, 56)))


def choice(name, words, on_left, style, emblem):
    """The picture keeps the button clear of the screen's edge, and of the helper's head below."""
    tile = [kit.button_shape(0, 0, 490, 480, style), kit.glow(245, 180, 190, opacity=0.35), emblem,
            text(245, 384, words, 80 if len(words) < 7 else 68, shadow=True)]
    picture(f"BTN_choice_{name}", svg(556, 540, kit.group(tile, at=(48 if on_left else 18, 0))))


choice("heads", "HEADS", True, "blue", face_shape("heads", 245, 180, 270))
choice("tails", "TAILS", False, "blue", face_shape("tails", 245, 180, 270))
choice("bat", "BAT FIRST", True, "blue", kit.bat_shape(245, 176, 340, rotate=40))
choice("bowl", "BOWL FIRST", False, "blue", kit.ball_shape(245, 180, 230))


def decision(words, emblem):
    return svg(1100, 1400, text(550, 70, "THEIR CAPTAIN HAS DECIDED", 62, kit.SOFT_TEXT),
               kit.rays_shape(550, 600, 500, "#ffe27a", opacity=0.45),
               circle(550, 600, 330, kit.BLUE, **outline(14, kit.WHITE)),
               kit.glow(550, 600, 300, opacity=0.4), emblem,
               text(550, 1110, words, 190, kit.GOLD, shadow=True, edge=10),
               text(550, 1280, "FIRST", 120, shadow=True, edge=7))


picture("LOGO_choice_bat", decision("YOU BAT", kit.bat_shape(550, 590, 760, rotate=38)))
picture("LOGO_choice_bowl", decision("YOU BOWL", kit.ball_shape(550, 600, 440)))
picture("BTN_try_again", kit.button(540, 150, "gold", "TOSS AGAIN", icon="video"))
