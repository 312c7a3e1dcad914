"""Places sounds in time and in a room, sets their loudness and encodes them."""

import subprocess
import tempfile
import wave

import numpy as np

from sound.dsp import RATE, band, filtered, gain, high_pass, low_pass, noise, samples, strike, swell, timeline

PEAK_CEILING_DB = -3
LOUDNESS_WINDOW = 0.4
CLOSING_FADE = 0.15
SEAM_SEARCH = 0.05
KILOBITS = 160


class Mix:
    """A stereo recording of fixed length. In a loop, whatever rings past the end sounds at the start."""

    def __init__(self, seconds, loop=False):
        self.t = timeline(seconds)
        self.loop = loop
        self.sound = np.zeros((2, len(self.t)))

    def add(self, start, sound, level=1.0, pan=0.0):
        """Adds a mono sound; `pan` runs from -1 (left) to 1 (right)."""
        places = samples(start) + np.arange(len(sound))
        if self.loop:
            places %= len(self.t)
        inside = (places >= 0) & (places < len(self.t))
        angle = (pan + 1) * np.pi / 4
        self.sound[:, places[inside]] += level * np.outer((np.cos(angle), np.sin(angle)), sound[inside])

    def in_room(self, rng, seconds, wet):
        """The finished sound, with a reverberation that takes `seconds` to die away."""
        length = len(self.t) + (0 if self.loop else samples(seconds))
        echoes = np.fft.irfft(np.fft.rfft(self.sound, length) * np.fft.rfft(_room(rng, seconds), length), length)
        sound = filtered(self.sound + wet * echoes[:, :len(self.t)], high_pass(35))
        return sound if self.loop else sound * swell(self.t, 0.001, min(CLOSING_FADE, self.t[-1] / 4))


def _room(rng, seconds):
    """How each ear hears a click: the treble dies sooner than the rest."""
    t = timeline(seconds)
    ears = np.array([noise(rng, t, band(180, 2200)) * strike(t, seconds / 7, attack=0.025)
                     + 0.5 * noise(rng, t, band(2200, 7000)) * strike(t, seconds / 14, attack=0.015)
                     for _ in range(2)])
    return ears / np.sqrt(np.sum(ears ** 2, axis=1, keepdims=True))


def with_quiet_seam(loop):
    """Starts the loop a moment earlier, where both channels are near zero: an MP3 rings at an abrupt edge."""
    size = np.abs(loop[:, -samples(SEAM_SEARCH):]).max(axis=0)
    quietest = np.argmin(size[:-1] + size[1:]) + 1
    return np.roll(loop, len(size) - quietest, axis=1)


def loudness(sound):
    """The loudest moment in decibels, weighted as the ear hears it (close to momentary LUFS)."""
    heard = filtered(sound, lambda f: high_pass(60)(f) * (gain(4) - (gain(4) - 1) * low_pass(1400)(f)))
    window = samples(LOUDNESS_WINDOW)
    energy = np.cumsum(np.pad(np.sum(heard ** 2, axis=0), window))
    return 10 * np.log10(np.max(energy[window:] - energy[:-window]) / window) - 0.7


def encode(sound, level, target):
    """Writes an MP3 of that loudness. Its header gives the exact length, so a loop has no gap."""
    sound = sound * gain(level - loudness(sound))
    if np.abs(sound).max() > gain(PEAK_CEILING_DB):
        raise ValueError(f"{target.name} peaks too high for a loudness of {level} dB")
    with tempfile.NamedTemporaryFile(suffix=".wav") as source:
        with wave.open(source.name, "wb") as recording:
            recording.setparams((2, 2, RATE, 0, "NONE", ""))
            recording.writeframes(np.round(sound.T * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", "2", "-b", str(KILOBITS), source.name, target],
                       check=True)
