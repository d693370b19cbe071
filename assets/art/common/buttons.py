"""The buttons and currency icons that many screens share."""

from art import kit
from assetkit import picture

picture("BTN_back", kit.round_button("back", 150))
picture("BTN_close", kit.round_button("close", 120, "danger"))
picture("BTN_next", kit.button(320, 150, "main", "NEXT"))
picture("BTN_next_disabled", kit.button(320, 150, "disabled", "NEXT"))
picture("ICON_arrow_left", kit.round_button("left", 120))
picture("ICON_arrow_right", kit.round_button("right", 120))

picture("HUD_token", kit.token(96))
picture("HUD_cash", kit.cash(96))
picture("HUD_energy_drink", kit.energy(96))
