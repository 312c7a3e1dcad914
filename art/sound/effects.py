"""The short sounds. Those with a pitch are in the menu tune's key, since they play over it."""

from sound.dsp import curve
from sound.instruments import chime, cymbal, horn, strings, timpani, trumpet, vibraphone, woodblock
from sound.mixer import Mix
from sound.notation import pitch, play, steady
from sound.racecourse import coin, scatter, snort, whinny


def logo(rng):
    """A chord that blooms with the logo and is gone when the loading screen has faded in."""
    mix = Mix(2.8)
    clock = steady(0.16)
    play(mix, strings, "F2+F3+C4+A4:10", clock, 0.3)
    play(mix, vibraphone, "C4:1 G4:1 F4:1 C5:2 A4+C5+G5:8", clock, 0.5, -0.2)
    play(mix, chime, "-:5 C6:1 G6:1 A6:2", clock, 0.25, 0.4)
    return mix.in_room(rng, 2, wet=0.45)


def click(rng):
    mix = Mix(0.14)
    mix.add(0.002, woodblock(pitch("C6")))
    mix.add(0.002, woodblock(pitch("F4")), 0.5)
    return mix.in_room(rng, 0.2, wet=0.12)


def victory(rng):
    mix = Mix(3.4)
    clock = steady(0.4)
    play(mix, trumpet, "A4+C5:1/3 A4+C5:1/3 C5+F5:1/3 Bb4+D5:2/3 D5+F5:1/3 C5+E5:2/3 E5+G5:1/3 C5+F5+A5:3", clock, 0.6)
    play(mix, horn, "F3+C4:1 Bb2+F4:1 C3+G4:1 F2+F3+A4:3", clock, 0.42, -0.35)
    play(mix, timpani, "F2:2 C2:1 F2:2", clock, 0.5)
    play(mix, chime, "-:3 F6:1/4 A6:1/4 C7:1/4 A6:1/4 C7:1/4 F7:1", clock, 0.22, 0.5)
    mix.add(clock(3), cymbal(rng), 0.12, 0.3)
    return mix.in_room(rng, 1.6, wet=0.35)


def defeat(rng):
    """A sigh in the minor key, soft because most bets lose."""
    mix = Mix(2.7)
    clock = steady(0.3)
    play(mix, horn, "C5:1 Ab4:1 Bb4:.5 G4:.5 F4:3.5", clock, 1, 0.1)
    play(mix, horn, "F3+Ab3:2 C3+E4:1 F2+Ab3+C4:3.5", clock, 0.45, -0.3)
    play(mix, timpani, "-:3 F2:1", clock, 0.35)
    return mix.in_room(rng, 1.4, wet=0.3)


def upgrade(rng):
    mix = Mix(1.4)
    clock = steady(0.065)
    play(mix, vibraphone, "F4:1 C5:1 F5:1 G5:1 A5:1 F5+C6:7", clock, 0.6, -0.2)
    play(mix, chime, "-:5 F6:1.5 C7:1.5 F7:1", clock, 0.35, 0.35)
    return mix.in_room(rng, 1.1, wet=0.3)


def horse(rng):
    mix = Mix(2.1)
    mix.add(0, whinny(rng))
    mix.add(1.4, snort(rng), 0.16)
    return mix.in_room(rng, 0.8, wet=0.2)


def coins(rng):
    """A burst as the coins fly out, and a second shower as they reach the balance."""
    mix = Mix(2.9)
    play(mix, chime, "C6+F6:1 A6+C7:4", steady(0.08), 0.6)
    scatter(mix, rng, coin, 26, 0, 1.1, lambda time: curve(time, (0, 0.9), (1.1, 0.25)))
    scatter(mix, rng, coin, 22, 1.7, 2.4, lambda time: curve(time, (1.7, 0.3), (2, 0.7), (2.4, 0.3)))
    return mix.in_room(rng, 0.8, wet=0.2)
