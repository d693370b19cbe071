"""The popups about special bats."""

from art import kit
from art.items import special_bats
from assetkit.layout import *
from layouts.parts import VELVET, niche

WIDTH, HEIGHT = 980, 1240
MIDDLE = WIDTH / 2
STAGE_Y = 440

PANEL = kit.panel(WIDTH, HEIGHT, "dark", niche(50, 176, 880, 530, 32, VELVET, 0.25), header=136)
RACK = kit.svg(860, 500, kit.glow(430, 260, 250), [
    special_bats.bat_shape(bat_id, 430 + place * 108, 240 + place * place * 5, 0.86, place * 7)
    for place, bat_id in zip((-3, 3, -2, 2, -1, 1, 0), special_bats.BATS)])


def popup(name, *elements):
    screen(name, POP_UP, dim("shade"), sprite(
        "PANEL_avatar_menu", (0.5, 0.5),
        placeholder("blockchain_bat_image_placeholder", pt(MIDDLE, STAGE_Y), scale=1.1),
        title("blockchain_bat_popup_title_label", "Special bat"),
        elements, art=PANEL, enter="bottom"))


def title(name, text):
    return label(name, pt(MIDDLE, 68), text, "title1", style="italic_shadow")


def description(name, text):
    return label(name, pt(MIDDLE, 868), text, "body3")


def action(name, words):
    return button(name, pt(MIDDLE, 1110), caption(words), art=kit.button(520, 150), to="close_screen")


popup("blockchain_bat_popup_layer",
      description("blockchain_bat_popup_desc_label",
                  "A special bat has arrived for you!\nYour captain will carry it out to the middle, "
                  "and every run it scores goes on its record."),
      action("BTN_okay", "Take guard"))

popup("blockchain_info_popup_layer",
      title("blockchain_info_introduce_bats_title", "Special bats"),
      sprite("bat_rack", pt(MIDDLE, STAGE_Y), art=RACK),
      sprite("missing_bat", pt(MIDDLE, STAGE_Y), art=kit.svg(480, 480, special_bats.missing_bat_shape(240, 236))),
      description("blockchain_bat_introduce_desc_label",
                  "There are seven special bats, and each keeps its own record of runs, fours and sixes. "
                  "Own one? Link it in the settings and your captain will carry it."),
      description("blockchain_bat_details_desc_label",
                  "Your captain carries this special bat. Every ball faced and every run scored goes on its record."),
      description("blockchain_bat_removed_popup_desc_label",
                  "Your special bat is no longer in your account, so your captain is back to the trusty old willow."),
      description("blockchain_no_bat_popup_desc_label",
                  "There is no special bat in your account yet. We will let you know as soon as one arrives."),
      action("BTN_okay", "OK"),
      action("BTN_more_details", "Find out more"),
      button("BTN_backbutton", pt(WIDTH - 76, 70), image="BTN_close", to="close_screen"))
