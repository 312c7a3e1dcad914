"""Signal helpers. A sound is a numpy array of samples: one row if mono, two rows if stereo.

Filters work on the spectrum of the whole sound. A response is a function from hertz to gain.
"""

import numpy as np

RATE = 44100
TAU = 2 * np.pi
HIGHEST_PARTIAL = 15000


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def curve(t, *points):
    """Straight lines through (time, value) points."""
    return np.interp(t, *zip(*points))


def swell(t, attack, release):
    """An envelope over the timeline that rises from silence and returns to it."""
    return np.sin(np.clip(np.minimum(t / attack, (t[-1] - t) / release), 0, 1) * np.pi / 2) ** 2


def strike(t, decay, attack=0.001):
    """The envelope of something hit or plucked."""
    return np.exp(-t / decay) * swell(t, attack, min(0.04, t[-1] / 4))


def phase_of(hertz):
    """The running phase of a tone whose pitch is given for each sample."""
    return TAU * np.cumsum(hertz) / RATE


def harmonics(hertz, weight, most=24):
    """A tone of changing pitch. `weight(n)` is the strength of harmonic n, fixed or for each sample."""
    phase = phase_of(hertz)
    count = min(most, int(HIGHEST_PARTIAL / hertz.max()))
    return sum(weight(n) * np.sin(n * phase) for n in range(1, count + 1))


def modes(t, hertz, partials):
    """A struck body, from the (pitch ratio, strength, decay) of each way that it rings."""
    return sum(strength * np.sin(TAU * hertz * ratio * t) * strike(t, decay)
               for ratio, strength, decay in partials if hertz * ratio < HIGHEST_PARTIAL)


def low_pass(cutoff):
    return lambda f: 1 / np.sqrt(1 + (f / cutoff) ** 4)


def high_pass(cutoff):
    return lambda f: (f / cutoff) ** 2 * low_pass(cutoff)(f)


def band(low, high):
    return lambda f: high_pass(low)(f) * low_pass(high)(f)


def resonances(*peaks):
    """A throat or a bell, from the (hertz, width, strength) of each of its peaks."""
    return lambda f: sum(strength / (1 + ((f - centre) / width) ** 2) for centre, width, strength in peaks)


def filtered(sound, response):
    """The filter wraps round from the end to the start, so a loop stays seamless."""
    length = sound.shape[-1]
    return np.fft.irfft(np.fft.rfft(sound) * response(np.fft.rfftfreq(length, 1 / RATE)), length)


def unit_power(sound):
    return sound / np.sqrt(np.mean(sound ** 2))


def noise(rng, t, response):
    return unit_power(filtered(rng.standard_normal(len(t)), response))
