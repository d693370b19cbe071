"""The offer to restore a backup, and the progress of a transfer."""

from art import kit
from assetkit.layout import *

BAR_WIDTH, BAR_HEIGHT, BAR_RIM = 460, 52, 8

CLOUD = kit.svg(
    760, 560, kit.rays_shape(380, 280, 275, opacity=0.35),
    kit.path("M220 400a98 98 0 0 1-14-195a150 150 0 0 1 290-32a116 116 0 0 1 44 227Z", kit.SILVER, **kit.outline(9)),
    kit.bat_shape(380, 340, 380, rotate=38), kit.bat_shape(380, 340, 380, trim=kit.BATTING, rotate=-38),
    kit.trophy_shape(380, 320, 230), kit.sparkle_shape(130, 130, 54), kit.sparkle_shape(640, 150, 42))


def message(name, text):
    return label(name, pt(480, 660), text, "title2", style="italic_shadow")


screen("backup_data_loading_layer",
       sprite("PANEL_transfer", (0.5, 0.52),
              sprite("cloud", pt(480, 320), art=CLOUD),
              message("restoring_data_message", "Fetching your career"),
              message("backing_up_data_message", "Backing up your career"),
              sprite("progress_bar_background", pt(480, 780),
                     sprite("progress_bar_fill", pt(BAR_RIM, BAR_HEIGHT / 2), anchor="left", art=kit.svg(
                         BAR_WIDTH - 2 * BAR_RIM, 36, kit.rect(0, 0, BAR_WIDTH - 2 * BAR_RIM, 36, (kit.WHITE, "#d0d0d0"), 18))),
                     art=kit.pill(BAR_WIDTH, BAR_HEIGHT)),
              label("patience", pt(480, 890), "This takes a few seconds.", colour=kit.SOFT_TEXT),
              art=kit.panel(960, 1000)))

screen("restore_data_popup", POP_UP)
copy_text("restore_data_confirmation_title", "Restore your career?")
copy_text("restore_data_confirmation_message",
          "This account has a career saved in the cloud. Restoring it replaces the one on this device.")
