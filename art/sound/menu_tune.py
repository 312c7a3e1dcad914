"""The menu music: thirty-two bars of easy swing in F, with a horse walking through it."""

from typing import NamedTuple

from sound.instruments import brush, clarinet, double_bass, guitar, strings, vibraphone, woodblock
from sound.mixer import Mix, with_quiet_seam
from sound.notation import pitch, play

BEAT = 60 / 120
SWING = 0.62
SECTION_BEATS = 32
STRUM_GAP = 0.011

# The bass's root and fifth, then the notes of the guitar and the strings.
CHORDS = {
    "F": ("F2", "C2", "F3 A3 C4 F4"),
    "Dm": ("D2", "A2", "F3 A3 D4 F4"),
    "Gm": ("G2", "D2", "G3 Bb3 D4 F4"),
    "C7": ("C2", "G2", "G3 Bb3 C4 E4"),
    "Bb": ("Bb1", "F2", "F3 Bb3 D4 F4"),
    "Am": ("A1", "E2", "G3 A3 C4 E4"),
    "G7": ("G2", "D2", "G3 B3 D4 F4"),
}

THEME = """A4:1 C5:.5 D5:.5 C5:1 F5:1 | E5:.5 F5:.5 D5:1 A4:1.5 -:.5 |
           Bb4:1 D5:.5 E5:.5 D5:1 G5:1 | F5:.5 G5:.5 E5:1 C5:1.5 -:.5 |
           A5:1.5 G5:.5 F5:.5 C5:1 A4:.5 | Bb4:.5 D5:.5 F5:.5 G5:1.5 F5:1 |
           D5:.5 Bb4:.5 G4:.5 D5:.5 E5:1 C5:1 |"""
THEME_CHORDS = "F F Dm Dm Gm Gm C7 C7 F F Bb Bb Gm C7 "
ANSWER = """F4:2 A4:2 | F4:2 -:.5 D4:.5 E4:.5 F4:.5 | G4:2 Bb4:2 | G4:2 -:.5 E4:.5 G4:.5 Bb4:.5 |
            C5:2 A4:2 | F4:2 D4:2 | Bb3:2 G4:2 | A4:2 -:2"""
BRIDGE = """D5:2 F5:1 A5:1 | G5:1.5 E5:.5 C5:2 | C5:2 E5:1 G5:1 | F5:1.5 D5:.5 A4:2 |
            B4:1 D5:1 F5:1 A5:1 | G5:3 -:1 | Bb5:1 A5:.5 G5:.5 D5:1 F5:1 | E5:1 D5:.5 C5:.5 Bb4:1 G4:1"""
BRIDGE_CHORDS = "Bb Bb C7 C7 Am Am Dm Dm G7 G7 G7 G7 Gm Gm C7 C7"


class Section(NamedTuple):
    """Eight bars, with a chord to each half bar."""

    chords: str
    vibraphone: str = ""
    clarinet: str = ""
    has_strings: bool = False


SECTIONS = (
    Section(THEME_CHORDS + "F C7", vibraphone=THEME + "A4:2 G4:1 -:1"),
    Section(THEME_CHORDS + "F F", vibraphone=THEME + "F5:3 -:1", clarinet=ANSWER),
    Section(BRIDGE_CHORDS, clarinet=BRIDGE, has_strings=True),
    Section(THEME_CHORDS + "F C7", vibraphone=THEME + "F5:2 -:2", clarinet=ANSWER, has_strings=True),
)


def _swung(first_beat):
    def clock(beat):
        whole, part = divmod(first_beat + beat, 1)
        return BEAT * (whole + (2 * part * SWING if part <= 0.5 else 1 - 2 * (1 - part) * (1 - SWING)))

    return clock


def _accompany(mix, rng, clock, chord, is_new_chord, has_strings):
    """Half a bar: the bass on the first beat, a strum on the second, hooves on both."""
    root, fifth, voicing = CHORDS[chord]
    mix.add(clock(0), double_bass(pitch(root if is_new_chord else fifth), 1.5 * BEAT))
    for string, name in enumerate(voicing.split()):
        lag = string * STRUM_GAP
        mix.add(clock(1) + lag, guitar(pitch(name), 0.45 * BEAT), rng.uniform(0.3, 0.38), -0.45)
        mix.add(clock(1.5) - lag / 2, guitar(pitch(name), 0.2 * BEAT), rng.uniform(0.1, 0.16), -0.45)
        if has_strings:
            mix.add(clock(0), strings(pitch(name), 2 * BEAT), 0.11, string / 2.5 - 0.6)
    for beat, name, level in ((0, "F5", 0.4), (0.5, "C6", 0.25), (1, "C5", 0.4), (1.5, "C6", 0.25)):
        mix.add(clock(beat), woodblock(pitch(name)), level * rng.uniform(0.8, 1.1), 0.55)
    mix.add(clock(1), brush(rng), 0.1, 0.25)
    mix.add(clock(1.5), brush(rng), 0.045, 0.25)


def menu_tune(rng):
    mix = Mix(len(SECTIONS) * SECTION_BEATS * BEAT, loop=True)
    for index, section in enumerate(SECTIONS):
        start = index * SECTION_BEATS
        play(mix, vibraphone, section.vibraphone, _swung(start), 0.5, 0.1)
        play(mix, clarinet, section.clarinet, _swung(start), 0.22 if section.vibraphone else 0.56, -0.2)
        chords = section.chords.split()
        for half, chord in enumerate(chords):
            is_new_chord = half % 2 == 0 or chord != chords[half - 1]
            _accompany(mix, rng, _swung(start + 2 * half), chord, is_new_chord, section.has_strings)
    return with_quiet_seam(mix.in_room(rng, 1.6, wet=0.3))
