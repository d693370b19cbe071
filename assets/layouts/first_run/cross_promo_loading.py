"""The wait at every launch."""

from art import kit
from assetkit.layout import *

screen("cross_promo_loading_layer",
       sprite("LOGO_MOX2_Loader", (0.5, 0.5)),
       sprite("loading_ball", (0.5, 0.2), art=kit.ball(110)),
       label("loading_label", (0.5, 0.145), "Rolling the pitch...", "body3", kit.SOFT_TEXT, "italic"),
       button("BTN_dismiss", (0.5, 0.065), art=kit.button(520, 150, "main", "PLAY")))
