"""The band. A pitched instrument takes hertz and seconds; a drum takes a random generator."""

import numpy as np

from sound.dsp import TAU, band, curve, harmonics, modes, noise, phase_of, strike, swell, timeline


def _vibrato(t, hertz, depth, rate=5.4):
    """A held note starts straight and warms up."""
    return hertz * (1 + depth * curve(t, (0.12, 0), (0.5, 1)) * np.sin(TAU * rate * t))


def _plucked(hertz, seconds, decay, damping, count):
    t = timeline(seconds + 0.08)
    pluck_point = 0.19
    partials = [(n, np.sin(np.pi * n * pluck_point) / n ** 1.3, decay / (1 + damping * (n - 1)))
                for n in range(1, count + 1)]
    return modes(t, hertz, partials) * swell(t, 0.003, 0.09)


def guitar(hertz, seconds):
    return _plucked(hertz, seconds, decay=0.7, damping=0.3, count=20)


def double_bass(hertz, seconds):
    return _plucked(hertz, seconds, decay=0.55, damping=0.5, count=10)


def vibraphone(hertz, seconds):
    t = timeline(seconds + 0.3)
    bar = modes(t, hertz, [(1, 1, 1.1), (4, 0.3, 0.2), (10, 0.06, 0.05)])
    return bar * (1 + 0.15 * np.sin(TAU * 4.8 * t)) * swell(t, 0.002, 0.3)


def chime(hertz, seconds):
    return modes(timeline(seconds + 1), hertz, [(1, 1, 0.3), (2.76, 0.25, 0.12), (5.4, 0.1, 0.05)])


def clarinet(hertz, seconds):
    t = timeline(seconds + 0.03)
    breath = swell(t, 0.04, 0.08) * curve(t, (0, 1), (t[-1], 0.8))
    return harmonics(_vibrato(t, hertz, 0.004),
                     lambda n: (1 if n % 2 else 0.25) * np.exp(-n * hertz / 1900) * breath ** (1 + n / 4))


def strings(hertz, seconds):
    t = timeline(seconds + 0.25)
    players = sum(harmonics(_vibrato(t, hertz * tuning, 0.003, rate), lambda n: np.exp(-n * hertz / 2500) / n, 14)
                  for tuning, rate in ((0.997, 4.7), (1, 5.3), (1.004, 5.9)))
    return players * swell(t, 0.25, 0.35) / 2


def _brass(hertz, seconds, brightness):
    """The lips slide up to the note, and the harder it is blown the more harmonics it has."""
    t = timeline(seconds)
    breath = swell(t, 0.025, 0.06) * curve(t, (0.04, 1), (0.14, 0.82), (1.5, 0.7))
    lips = _vibrato(t, hertz, 0.005) * (1 - 0.03 * np.exp(-t / 0.02))

    def weight(n):
        place = n * hertz / brightness
        return place / (1 + place ** 3.2) * breath ** (1 + n / 5)

    return harmonics(lips, weight) * np.sqrt(hertz / brightness)


def trumpet(hertz, seconds):
    return _brass(hertz, seconds, brightness=1500)


def horn(hertz, seconds):
    return _brass(hertz, seconds, brightness=560)


def timpani(hertz, seconds):
    partials = [(1, 1, 0.4), (1.5, 0.5, 0.3), (1.98, 0.35, 0.22), (2.44, 0.2, 0.12), (3.2, 0.15, 0.04)]
    return modes(timeline(seconds + 1), hertz, partials)


def woodblock(hertz, seconds=0.12):
    return modes(timeline(seconds), hertz, [(1, 1, 0.016), (1.59, 0.4, 0.009), (2.9, 0.25, 0.004)])


def brush(rng):
    t = timeline(0.25)
    return noise(rng, t, band(2500, 8000)) * strike(t, 0.045, attack=0.006)


def snare(rng):
    t = timeline(0.25)
    skin = np.sin(phase_of(185 + 80 * np.exp(-t / 0.01))) * strike(t, 0.03)
    return 0.6 * skin + 0.4 * noise(rng, t, band(1200, 7000)) * strike(t, 0.05)


def cymbal(rng):
    t = timeline(2)
    return noise(rng, t, band(4000, 10000)) * strike(t, 0.38, attack=0.004)
