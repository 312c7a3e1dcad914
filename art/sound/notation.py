"""Written music. "A4:1 F4+C5:1/2 -:2" is a note of one beat, a chord of half a beat and a rest of two."""

from fractions import Fraction

SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(name):
    """The hertz of a note such as "Bb4" or "F#5"."""
    semitones = SEMITONES_FROM_A[name[0]] + name.count("#") - name.count("b") + 12 * (int(name[-1]) - 4)
    return 440 * 2 ** (semitones / 12)


def notes(score):
    """Yields the (first beat, last beat, hertz) of each note. Bar lines are only for the reader."""
    beat = Fraction(0)
    for word in score.replace("|", " ").split():
        chord, length = word.split(":")
        end = beat + Fraction(length)
        if chord != "-":
            for name in chord.split("+"):
                yield float(beat), float(end), pitch(name)
        beat = end


def steady(beat_seconds, start=0.0):
    """A clock: it turns a beat number into seconds."""
    return lambda beat: start + beat * beat_seconds


def play(mix, instrument, score, clock, level=1.0, pan=0.0):
    for first, last, hertz in notes(score):
        mix.add(clock(first), instrument(hertz, clock(last) - clock(first)), level, pan)
