"""The pause menu, and the question before a forfeit."""

from art import kit
from art.kit import circle, icon_shape, line, outline, svg, text
from assetkit import picture

# The question's panel covers the pause menu's exactly.
picture("CommonAssets/PANEL_confirmation", kit.panel(1080, 560, "dark", radius=48, header=164))
picture("PANEL_confirmation", kit.panel(1080, 560, "dark", radius=48, header=264, header_fill=("#f6606a", "#cf2c3e")))
picture("TITLE_forfeit", svg(700, 180, icon_shape("flag", 100, 88, 130), text(420, 88, "FORFEIT", 116, shadow=True)))
picture("BTN_yes", kit.button(400, 150, "danger", "YES"))
picture("BTN_no", kit.button(400, 150, "blue", "NO"))

MIDDLE = (100, 82)


def tile(name, style, words, *face):
    picture(f"PauseMenu/{name}", svg(240, 270, kit.group(kit.button_shape(0, 0, 200, 190, style), face, at=(20, 6)),
                                     text(120, 234, words, 34, face="plain")))


def thumbs(*places):
    return [circle(x, y, radius, kit.GOLD, **outline(5, kit.WHITE)) for x, y, radius in places]


tile("BTN_forfeit", "danger", "FORFEIT", icon_shape("flag", *MIDDLE, 104))
tile("BTN_MOX2_sound_on", "blue", "SOUND ON", icon_shape("sound", *MIDDLE, 104))
tile("BTN_MOX2_sound_off", "disabled", "SOUND OFF", icon_shape("mute", *MIDDLE, 104))
tile("BTN_music_on", "blue", "MUSIC ON", icon_shape("music", *MIDDLE, 104))
tile("BTN_music_off", "disabled", "MUSIC OFF", icon_shape("music", *MIDDLE, 104),
     line("M52 34L148 130", "#7a85ad", 26), line("M52 34L148 130", kit.WHITE, 11))
tile("BTN_controls_centre", "blue", "TWO THUMBS", thumbs((52, 104, 30), (148, 104, 30)))
tile("BTN_controls_left", "blue", "LEFT THUMB", thumbs((48, 66, 26), (98, 112, 26)))
tile("BTN_controls_right", "blue", "RIGHT THUMB", thumbs((152, 66, 26), (102, 112, 26)))
