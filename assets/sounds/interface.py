"""The clicks and chimes of the menus, playable on every screen and in the match."""

from assetkit import sound, sound_name
from sounds.synth import bell, brass, echo, gain, knock, looped, mallet, melody, mix, normalised, thump, whoosh

EVERYWHERE = ("shell", "match")

SOUNDS = {
    "button_standard": (mix(knock(620), gain(mallet("G5", 0.14), 0.6)), 0.45),
    "button_close": (mix(knock(420), gain(melody("G5 C5", 0.05, ring=0.14), 0.7)), 0.45),
    "button_toggle": (mix(knock(900, 0.05), (0.045, knock(1250, 0.05))), 0.4),
    "back": (mix(melody("E5 C5", 0.06, ring=0.2), gain(whoosh(0.18, 2400, 600), 0.5)), 0.42),
    "forward": (mix(melody("E5 A5", 0.06, ring=0.2), gain(whoosh(0.18, 600, 2400), 0.5)), 0.42),
    "tick": (knock(1500, 0.04), 0.35),
    "ticking_loop": (looped(mix(*((i / 12, knock(1500 - i % 2 * 250, 0.04, i)) for i in range(12))), 1), 0.3),
    "transaction_button": (mix(knock(700), (0.03, melody("B5 E6", 0.08, bell, 0.6))), 0.5),
    "reward": (echo(melody("C5 E5 G5 C6 E6", 0.07, bell, 0.6)), 0.55),
    "fanfare": (echo(mix(melody("G4 C5 E5", 0.13, brass, 0.12), *((0.39, brass(n, 0.6)) for n in ("C5", "E5", "G5")))), 0.55),
    "denied": (melody("E4 C4", 0.13, brass, 0.14), 0.35),
    "whoosh": (whoosh(0.3), 0.35),
}

for name, (samples, peak) in SOUNDS.items():
    sound(name, normalised(samples, peak), EVERYWHERE)

sound("item_thud.aif", normalised(mix(thump(0.3, 190, 55), gain(knock(260, 0.12), 0.6)), 0.7))
sound_name("item_thud", "item_thud.aif", EVERYWHERE)
