"""The menu's tune: sixteen bars of calypso, a steel pan over bass, off-beat chords and shaker."""

from assetkit import sound
from sounds.synth import SOFT, decay, filtered, gain, knock, levelled, looped, mallet, melody, mix, noise, thump, tone

EIGHTH = 60 / 112 / 2
BAR = 8 * EIGHTH

# The bass line of a bar, and the notes of its chord.
CHORDS = {
    "C": ("C3 - - G2 - - C3 -", "E4 G4 C5"),
    "F": ("F2 - - C3 - - F2 -", "F4 A4 C5"),
    "G": ("G2 - - D3 - - B2 -", "D4 G4 B4"),
    "Am": ("A2 - - E3 - - A2 -", "E4 A4 C5"),
    "Dm": ("D3 - - A2 - - D3 -", "D4 F4 A4"),
}
BARS = [
    ("C", "E5 - G5 E5 - C5 - D5"), ("F", "F5 - A5 F5 - C5 - -"), ("G", "D5 - G5 D5 - B4 C5 D5"), ("C", "E5 - - C5 - - - -"),
    ("C", "E5 - G5 E5 - C5 - G5"), ("F", "A5 - C6 A5 - F5 - A5"), ("G", "G5 - F5 D5 - B4 - D5"), ("C", "C5 - - - - - E5 G5"),
    ("Am", "A5 - - E5 - A5 G5 -"), ("F", "F5 - - C5 - F5 G5 A5"), ("C", "G5 - - E5 - C5 E5 -"), ("G", "D5 - - - - - E5 G5"),
    ("Am", "A5 - - C6 - B5 A5 -"), ("Dm", "F5 - - A5 - G5 F5 -"), ("G", "D5 - G5 F5 - D5 B4 -"), ("C", "C5 - - - - G4 C5 D5"),
]


def steel_pan(note, seconds):
    return mix(decay(tone(note, seconds, (1, 0.5)), 0.13, 0.004), gain(decay(tone(note, seconds, (0, 0, 1, 0.4)), 0.04), 0.25))


def bass(note, seconds):
    return decay(tone(note, seconds, (1, 0.45, 0.15)), 0.2, 0.006)


def backing(bass_line, chord):
    stab = gain(mix(*(mallet(note, 0.3) for note in chord.split())), 0.16)
    shaker = decay(filtered(noise(0.09), "high", 6500), 0.014, 0.006)
    return mix(
        gain(melody(bass_line, EIGHTH, bass, 0.6), 0.6),
        *((beat * EIGHTH, stab) for beat in (1, 3, 5, 7)),
        *((beat * EIGHTH, gain(thump(0.2, 120, 50), 0.55)) for beat in (0, 4)),
        *((beat * EIGHTH, gain(knock(820), 0.2)) for beat in (3, 6)),
        *((step * EIGHTH / 2, gain(shaker, 0.14 if step % 4 == 2 else 0.06)) for step in range(16)))


backings = {name: backing(*chord) for name, chord in CHORDS.items()}
tune = gain(melody(" ".join(notes for _, notes in BARS), EIGHTH, steel_pan, 0.8), 0.45)
song = mix(tune, (1.5 * EIGHTH, gain(tune, 0.16)), *((i * BAR, backings[chord]) for i, (chord, _) in enumerate(BARS)))
sound("menu_music_loop.mp3", levelled(looped(song, len(BARS) * BAR), SOFT))
