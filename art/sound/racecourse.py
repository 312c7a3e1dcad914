"""The sounds of the course that are not music: horses, people, coins and the starting bell."""

import numpy as np

from sound.dsp import (TAU, band, curve, filtered, harmonics, low_pass, modes, noise, phase_of, resonances, strike,
                       swell, timeline, unit_power)

# The first two formants, in hertz. A shout uses the open vowels alone.
OPEN_VOWELS = ((760, 1200), (660, 1700), (560, 1850), (580, 900))
VOWELS = OPEN_VOWELS + ((320, 2200), (350, 850), (480, 1400))

# When each hoof lands, as a share of the stride, and how hard. The rest of the stride is spent in the air.
FOOTFALLS = ((0, 0.6), (0.17, 0.75), (0.31, 0.7), (0.5, 1))


def hoof(rng):
    """A thud, the knock of the hoof and a spray of earth."""
    t = timeline(0.16)
    thud = np.sin(phase_of(rng.uniform(70, 100) * (1 + 1.2 * np.exp(-t / 0.012)))) * strike(t, 0.03)
    knock = noise(rng, t, resonances((rng.uniform(330, 620), 130, 1), (1200, 350, 0.25))) * strike(t, 0.016)
    earth = noise(rng, t, band(1200, 4500)) * strike(t, 0.025, attack=0.004)
    return 0.7 * thud + 0.65 * knock + 0.08 * earth


def gallop(mix, rng, start, end, stride, nearness, pan):
    """One horse; `nearness(time)` is how loud it is."""
    for stride_start in np.arange(start, end, stride):
        for share, weight in FOOTFALLS:
            time = stride_start + share * stride + rng.normal(0, 0.004)
            mix.add(time, hoof(rng), weight * nearness(time) * rng.uniform(0.8, 1), pan)


def whinny(rng):
    """A high squeal that breaks into a shaking fall."""
    t = timeline(1.35)
    shake = np.sin(phase_of(curve(t, (0, 14), (1.35, 8.5))))
    shaking = curve(t, (0.12, 0.05), (0.38, 1))
    hertz = curve(t, (0, 620), (0.07, 1080), (0.22, 1220), (0.45, 1020), (0.8, 690), (1.1, 440), (1.35, 300))
    hertz *= 1 + 0.11 * shaking * shake + 0.012 * noise(rng, t, low_pass(90))
    throat = resonances((750, 300, 0.8), (1600, 400, 1), (2700, 500, 0.6), (4000, 600, 0.15))

    squeal = harmonics(hertz, lambda n: throat(n * hertz) / n ** 0.6)
    growl = harmonics(0.37 * hertz, lambda n: throat(0.37 * n * hertz) / n) * curve(t, (0.2, 0.15), (1, 0.9))
    pulses = 1 - shaking * curve(t, (0.3, 0.25), (1, 0.47)) * (1 - shake)
    fading = curve(t, (0.4, 1), (1.35, 0.4)) * swell(t, 0.05, 0.15)
    return (squeal + growl + 0.12 * noise(rng, t, throat)) * pulses * fading


def snort(rng):
    t = timeline(0.45)
    flutter = 0.6 + 0.4 * np.sin(phase_of(curve(t, (0, 38), (0.45, 24))))
    return noise(rng, t, resonances((320, 160, 1), (1100, 500, 0.4))) * flutter * swell(t, 0.03, 0.35)


def _voice(rng, t, hertz, vowels):
    first, second = np.array(vowels[rng.integers(len(vowels))]) * rng.uniform(0.9, 1.2)
    mouth = resonances((first, 110, 1), (second, 150, 0.7), (rng.uniform(2500, 3100), 260, 0.3))
    hertz = hertz * (1 + 0.018 * noise(rng, t, low_pass(25)))
    cords = unit_power(harmonics(hertz, lambda n: n ** -0.8, 18))
    return unit_power(filtered(cords + 0.9 * rng.standard_normal(len(t)), mouth))


def syllable(rng):
    t = timeline(rng.choice((0.16, 0.2, 0.3)))
    hertz = rng.uniform(100, 240) * curve(t, (0, 1), (t[-1], rng.uniform(0.8, 1.15)))
    return _voice(rng, t, hertz, VOWELS) * swell(t, 0.05, 0.09)


def shout(rng):
    seconds = rng.choice((0.6, 1, 1.4, 1.8))
    t = timeline(seconds)
    hertz = rng.uniform(190, 480) * curve(t, (0, 0.8), (0.25 * seconds, 1), (0.7 * seconds, 0.97), (seconds, 0.75))
    return _voice(rng, t, hertz, OPEN_VOWELS) * swell(t, 0.15, seconds / 2)


def clap(rng):
    t = timeline(0.06)
    return noise(rng, t, resonances((rng.uniform(900, 2400), 450, 1), (4500, 2000, 0.2))) * strike(t, 0.007)


def whistle(rng):
    t = timeline(0.7)
    hertz = rng.uniform(2000, 2600) * curve(t, (0, 0.7), (0.15, 1), (0.45, 1.04), (0.7, 0.75))
    return np.sin(phase_of(hertz * (1 + 0.004 * noise(rng, t, low_pass(60))))) * swell(t, 0.08, 0.2)


def scatter(mix, rng, source, count, start, end, level):
    """Many of one sound, from all over the stand; `level(time)` is how loud they are."""
    for time in np.linspace(start, end, count, endpoint=False) + rng.uniform(0, (end - start) / count, count):
        mix.add(time, source(rng), level(time) * rng.uniform(0.35, 1), rng.uniform(-0.9, 0.9))


def roar(mix, rng, envelope):
    """The voices too far off to tell apart."""
    voices = resonances((600, 260, 1), (1250, 380, 0.6), (2700, 600, 0.2), (5000, 2000, 0.04))
    for pan in (-0.8, 0.8):
        mix.add(0, noise(rng, mix.t, voices) * envelope, pan=pan)


def coin(rng):
    partials = [(1, 1, 0.07), (1.73, 0.6, 0.05), (2.33, 0.45, 0.035), (3.9, 0.2, 0.02)]
    return modes(timeline(0.4), rng.uniform(2300, 3700), partials)


def gong(rng):
    """One blow of the starting bell's hammer."""
    t = timeline(1.2)
    partials = [(1, 1, 0.3), (1.006, 0.5, 0.3), (2.32, 0.7, 0.18), (3.71, 0.4, 0.09), (5.2, 0.25, 0.04)]
    return modes(t, 1175, partials) + 0.25 * noise(rng, t, band(2500, 8000)) * strike(t, 0.004)


def gate(rng):
    """A steel stall springing open."""
    t = timeline(0.5)
    steel = modes(t, rng.uniform(150, 230), [(1, 1, 0.07), (2.4, 0.7, 0.06), (4.1, 0.5, 0.05), (6.9, 0.3, 0.03)])
    rattle = noise(rng, t, band(500, 3500)) * (1 + 0.6 * np.sin(TAU * 45 * t)) * strike(t, 0.04)
    return steel + 0.4 * rattle
