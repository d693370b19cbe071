"""The settings, and the two pages of small print behind them."""

from art import kit
from art.common import scenery
from assetkit.layout import *
from layouts.parts import back_button

WIDTH = 1056
MIDDLE = WIDTH / 2


def page(name, heading, *elements):
    screen(name, sprite("title", pt(576, 150), art=kit.title(heading, 92), enter="top"), elements,
           back_button())


def switch(name, x):
    return element("toggle_button", name, pt(x, 290), asset_image=f"PauseMenu/{name}")


def account_button(name, y, style, words, icon):
    return button(name, pt(MIDDLE, y), art=kit.button(760, 140, style, words, icon=icon, size=50))


def benefit(x, icon, words):
    return [kit.icon_shape(icon, x, 56, 88, kit.SOFT_TEXT), kit.text(x, 134, words, 32, kit.SOFT_TEXT, "plain")]


def link(name, x, words, icon, to=None):
    return button(name, pt(x, 260), to=to, art=kit.svg(
        280, 270, kit.button_shape(40, 6, 200, 190, "blue"), kit.icon_shape(icon, 140, 88, 104),
        kit.text(140, 234, words, 34, face="plain")))


page("settings_screen_Android", "SETTINGS",
    sprite("PANEL_game", pt(576, 490),
        switch("BTN_MOX2_sound", 208), switch("BTN_music", MIDDLE), placeholder("BTN_controls_centre", pt(848, 290)),
        art=kit.panel(WIDTH, 460, title="SOUND AND CONTROLS", header=110), enter="right"),
    sprite("PANEL_account", pt(576, 1044),
        label("sign_in_hint", pt(MIDDLE, 172), "An account keeps your career safe."),
        account_button("BTN_signin", 304, "main", "SIGN IN", "cloud"),
        account_button("BTN_signout", 304, "blue", "SIGN OUT", "cloud"),
        sprite("account_benefits", pt(MIDDLE, 476), art=kit.svg(
            WIDTH, 170, benefit(208, "cloud", "CLOUD BACKUP"), benefit(MIDDLE, "swap", "SWITCH DEVICES"),
            benefit(848, "trophy", "ACHIEVEMENTS"))),
        account_button("BTN_Facebook_Login", 464, "gold", "LINK A SPECIAL BAT", "bat"),
        account_button("BTN_Facebook_Logout", 464, "blue", "UNLINK SPECIAL BAT", "bat"),
        label("facebook_user_full_name", pt(MIDDLE, 556), "", "body4", kit.SOFT_TEXT),
        art=kit.panel(WIDTH, 600, title="ACCOUNT", header=110), enter="right", delay=0.05),
    sprite("PANEL_about", pt(576, 1584),
        link("BTN_more_games", 208, "MORE GAMES", "dice"),
        link("BTN_disclaimer", MIDDLE, "DISCLAIMER", "info", "disclaimer_screen"),
        link("BTN_credits", 848, "CREDITS", "heart", "credits_screen"),
        art=kit.panel(WIDTH, 430, title="ABOUT", header=110), enter="right", delay=0.1),
    sprite("logo", pt(620, 1916), image="LOGO_MOX2_horizontal_full", scale=0.7),
    label("app_version", pt(1104, 1930), "", "body4", kit.SOFT_TEXT, anchor="right"))

small_print = sprite("PANEL_text", (0.5, 0.5), image="PANEL_small_print", art=kit.panel(WIDTH, 1560))
wicket = kit.svg(640, 330, scenery.turf_shape(320, 272, 300), scenery.stumps_shape(320, 276), kit.ball_shape(470, 252, 56),
                 kit.bat_shape(186, 150, 290, rotate=20))
page("disclaimer_screen", "DISCLAIMER", small_print, sprite("wicket", pt(576, 1640), art=wicket, scale=0.85))
page("credits_screen", "CREDITS", small_print)

copy_text("disclaimer", """\
Sweet Spot is a work of fiction. Its teams, players, staff, sponsors and competitions are invented, and any likeness to \
real ones is chance. No cricket board, club or player has any part in it.

Dollars, tokens and energy drinks exist only in the game, and cannot be exchanged for money. The bookmaker sets \
challenges and takes no bets.

On the desktop, the store is a test store that takes no money, and the videos and adverts are the game's own cards.

Your career is saved on this device. The game also keeps a log of how it is played and, once you sign in, backups of \
your career. These go to a folder on this device: nothing is sent over the internet unless an address has been set in \
the settings file.

The game comes as it is, without warranty of any kind.""")

# The game puts its logo at the top of the page, over the room that the first lines leave.
copy_text("credits", """\






Code, art, words and music by
the Sweet Spot team

LIBRARIES
SDL2, SDL2_image
and SDL2_ttf (zlib licence)
libsndfile (LGPL 2.1)
JsonCpp (MIT licence)
OpenSSL (Apache License 2.0)
libcurl (curl licence)

FONTS
Lato, by Łukasz Dziedzic
Bebas Neue, by Ryoichi Tsunekawa
League Spartan, by
The League of Moveable Type
All under the SIL Open Font License 1.1

TOOLS
CMake, Ninja, Python, librsvg, SoX,
GoogleTest, Google Benchmark, cpp-httplib

Thank you for playing!""")
