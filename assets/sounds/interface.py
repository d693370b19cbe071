"""The clicks and chimes of the menus, playable on every screen and in the match."""

from assetkit import sound
from sounds.synth import (CLEAR, FAINT, SOFT, bell, brass, echo, gain, knock, levelled, looped, mallet, melody,
                          mix, thump, whoosh)

EVERYWHERE = ("shell", "match")

SOUNDS = {
    "button_standard": (mix(knock(620), gain(mallet("G5", 0.14), 0.6)), SOFT),
    "button_close": (mix(knock(420), gain(melody("G5 C5", 0.05, ring=0.14), 0.7)), SOFT),
    "button_toggle": (mix(knock(900, 0.05), (0.045, knock(1250, 0.05))), SOFT),
    "back": (mix(melody("E5 C5", 0.06, ring=0.2), gain(whoosh(0.18, 2400, 600), 0.5)), SOFT),
    "forward": (mix(melody("E5 A5", 0.06, ring=0.2), gain(whoosh(0.18, 600, 2400), 0.5)), SOFT),
    "tick": (knock(1500, 0.04), FAINT - 3),
    "ticking_loop": (looped(mix(*((i / 12, knock(1500 - i % 2 * 250, 0.04, i)) for i in range(12))), 1), FAINT - 3),
    "transaction_button": (mix(knock(700), (0.03, melody("B5 E6", 0.08, bell, 0.6))), CLEAR),
    "reward": (echo(melody("C5 E5 G5 C6 E6", 0.07, bell, 0.6)), CLEAR),
    "denied": (melody("E4 C4", 0.13, brass, 0.14), SOFT),
    "whoosh": (whoosh(0.3), SOFT),
}

for name, (samples, loudness) in SOUNDS.items():
    sound(name, levelled(samples, loudness), EVERYWHERE)

# The sound of a notification.
sound("item_thud.aif", levelled(mix(thump(0.3, 190, 55), gain(knock(260, 0.12), 0.6)), CLEAR))
