"""What is heard during a race. Times are seconds from the opening of the race screen, and follow its countdown."""

import numpy as np

from sound.dsp import curve
from sound.instruments import cymbal, horn, snare, timpani, trumpet
from sound.mixer import Mix, with_quiet_seam
from sound.notation import play, steady
from sound.racecourse import clap, gallop, gate, gong, roar, scatter, shout, syllable, whistle

FIRST_COUNT = 1.0
COUNT_INTERVAL = 13 / 6
BELL = 7.9
OFF = 8.5
FINISH = 18
LOOP_SECONDS = 40

STRIDES = (0.41, 0.437, 0.452, 0.468, 0.49)

FANFARE = """Bb4:1 F4:1/3 Bb4:1/3 C5:1/3 D5:1.5 Bb4:.5 | Eb5:1 Bb4:1/3 Eb5:1/3 F5:1/3 G5:1.5 Eb5:.5 |
             F5:1 C5:1/3 F5:1/3 G5:1/3 A5:1 F5:1/3 G5:1/3 A5:1/3 | Bb5:.8"""
SECOND_TRUMPET = """F4:1 D4:1/3 F4:1/3 A4:1/3 Bb4:1.5 F4:.5 | G4:1 G4:1/3 Bb4:1/3 D5:1/3 Eb5:1.5 Bb4:.5 |
                    A4:1 A4:1/3 C5:1/3 Eb5:1/3 F5:1 C5:1/3 Eb5:1/3 F5:1/3 | D5+F5:.8"""
HORNS = """Bb2+F3+D4:1.5 -:.5 Bb2+F3+D4:2 | Eb3+Bb3+G4:1.5 -:.5 Eb3+Bb3+G4:2 |
           F3+C4+A4:1.5 -:.5 F3+C4+Eb4:2 | Bb2+F3+D4:.8"""


def _drum_roll(mix, rng, start, end):
    for time in np.arange(start, end - 0.03, 0.05):
        mix.add(time, snare(rng), curve(time, (start, 0.1), (end, 0.5)) * rng.uniform(0.8, 1), 0.2)


def fanfare(rng):
    """One bar to each of "3", "2" and "1", and the last chord on "GO!"."""
    mix = Mix(9)
    clock = steady(COUNT_INTERVAL / 4, FIRST_COUNT)
    play(mix, trumpet, FANFARE, clock, 1, -0.15)
    play(mix, trumpet, SECOND_TRUMPET, clock, 0.55, 0.35)
    play(mix, horn, HORNS, clock, 0.36, -0.35)
    play(mix, timpani, "Bb2:4 | Eb2:4 | F2:2 F2:1 F2:1 | Bb2:1", clock, 0.55)
    _drum_roll(mix, rng, 0.05, clock(0))
    for beat in (bar + step for bar in (0, 4, 8) for step in (0, 1, 4 / 3, 5 / 3, 2)):
        mix.add(clock(beat), snare(rng), 0.45, 0.2)
    _drum_roll(mix, rng, clock(10.25), clock(12))
    for beat in (0, 12):
        mix.add(clock(beat), cymbal(rng), 0.12, 0.4)
    return mix.in_room(rng, 1.8, wet=0.35)


def starting_bell(rng):
    """The bell rings, and the five stalls open as the runners set off."""
    mix = Mix(2.2)
    for time in np.arange(0, 1.1, 0.055):
        mix.add(time, gong(rng), rng.uniform(0.75, 1), 0.1)
    for pan in np.linspace(-0.6, 0.6, 5):
        mix.add(OFF - BELL + rng.uniform(-0.04, 0.04), gate(rng), 0.7, pan)
    return mix.in_room(rng, 1.1, wet=0.25)


def cheer(rng):
    """The stand rises as the leader enters the last third, and peaks at the line."""
    mix = Mix(5.6)

    def excitement(time):
        return curve(time, (0, 0.35), (0.9, 0.8), (2.4, 1), (3.4, 0.7), (5.3, 0))

    scatter(mix, rng, shout, 170, 0, 3.8, excitement)
    scatter(mix, rng, clap, 380, 1.2, 5.2, lambda time: 7 * excitement(time))
    scatter(mix, rng, whistle, 4, 0.6, 3.4, lambda time: 2.6)
    roar(mix, rng, 1.2 * excitement(mix.t) * curve(mix.t, (0, 0), (0.4, 1)))
    return mix.in_room(rng, 1.7, wet=0.7)


def grandstand(rng):
    """Chatter through the countdown, the field thundering past, applause, then chatter again under the results."""
    def excitement(time):
        return curve(time, (OFF - 1, 0), (OFF + 0.5, 0.6), (OFF + 3, 0.45), (FINISH - 1, 1), (FINISH + 7, 0))

    def applause(time):
        return curve(time, (FINISH - 1, 0), (FINISH + 1, 7), (FINISH + 10, 0))

    def nearness(time):
        return curve(time, (OFF, 0.7), (OFF + 1, 1), (FINISH, 1), (FINISH + 3, 0.35), (FINISH + 6, 0))

    crowd = Mix(LOOP_SECONDS, loop=True)
    scatter(crowd, rng, syllable, 2600, 0, LOOP_SECONDS, lambda time: 0.55)
    scatter(crowd, rng, shout, 200, OFF - 1, FINISH + 6, lambda time: 0.8 * excitement(time))
    scatter(crowd, rng, clap, 800, FINISH - 1, FINISH + 10, applause)
    roar(crowd, rng, 0.35 + 0.55 * excitement(crowd.t))

    field = Mix(LOOP_SECONDS, loop=True)
    for stride, pan, level in zip(STRIDES, (0, -0.6, 0.6, -0.3, 0.3), (1, 0.55, 0.5, 0.4, 0.35)):
        gallop(field, rng, OFF + rng.uniform(0, 0.15), FINISH + 6, stride, lambda time: level * nearness(time), pan)
    return with_quiet_seam(crowd.in_room(rng, 1.7, wet=0.9) + 26 * field.in_room(rng, 0.6, wet=0.15))
