"""What the screens around a match share: the titles of the knock-outs and the backdrop of a shared picture."""

from art import kit
from assetkit import picture

for name, words, fill in (("semi_01", "SEMI-FINAL 1", kit.WHITE), ("semi_02", "SEMI-FINAL 2", kit.WHITE),
                          ("final", "THE FINAL", kit.GOLD), ("relegation", "RELEGATION MATCH", kit.WHITE)):
    picture(f"TITLE_{name}", kit.title(words, 60, fill))

picture("BG_home", kit.svg(576, 1024, kit.rect(0, 0, 576, 1024, kit.BACKGROUND), kit.glow(288, 200, 420, "#4f7bff", 0.4)))
