"""The race screen's scrolling track and its starting gate.

A tile is stretched to a fifth of the screen's width and all of its height. It is drawn here as it
appears on a 1920 by 1080 screen, and the measures below are those by which the race places its runners.
"""

from functools import partial

from scenes import racecourse
from scenes.drawing import shaded
from scenes.gallop import GROUND
from scenes.racecourse import GRASS, SAND
from toolkit.assets import Picture
from toolkit.palette import (CREAM, FROST, GOLD, GOLD_DARK, GOLD_LIGHT, INK, LANES, MIST, NAVY_DARK, RED, SLATE, TURF,
                             TURF_DARK, WHITE)
from toolkit.svg import blur, circle, document, ellipse, group, linear, path, place, rect, stroke, text

WIDTH, HEIGHT = racecourse.BAY_WIDTH, 1080
BAND = 0.382 * HEIGHT
BAND_MIDDLE = (1 - 0.425) * HEIGHT
RUNNER = 0.2 * BAND
LANE_STEP = 0.17825 * BAND
HOOF_LINES = [BAND_MIDDLE + lane * LANE_STEP + (GROUND - 0.5) * RUNNER for lane in range(-2, 3)]
LANE_EDGES = [HOOF_LINES[0] + 20 + edge * LANE_STEP for edge in range(-1, 5)]
SURFACE_TOP, SURFACE_BOTTOM = 420, 856
STAND_FOOT = 396

# Runners stop with their middles at 0.75 of the tile, so their noses are over this line on any screen.
LINE_X = 0.8 * WIDTH
GATE_GREEN = "#1d6b4c"


def _seamless(*children):
    """Whatever spills over one side of the tile comes back in at the other."""
    drawn = group(*children)
    return [place(shift, 0, drawn) for shift in (-WIDTH, WIDTH, 0)]


def _lanes(surface):
    for lane, top in enumerate(LANE_EDGES[:-1]):
        yield rect(0, top, WIDTH, LANE_STEP, fill=shaded(surface, 0.6) if lane % 2 else CREAM, opacity=0.1)
    for edge in LANE_EDGES:
        yield rect(0, edge - 1.2, WIDTH, 2.4, fill=CREAM, opacity=0.55)


def _surface(surface):
    base, *marks = racecourse.ground(WIDTH, SURFACE_TOP, SURFACE_BOTTOM, surface, 190)
    return [base, _seamless(marks), _lanes(surface),
            rect(0, SURFACE_TOP, WIDTH, 34, fill=linear((0, INK, 0.35), (1, INK, 0)))]


def _infield():
    stripes = (path(f"M{x} {SURFACE_BOTTOM}h96l-60 224h-96Z", fill=CREAM, opacity=0.06) for x in (0, 192))
    return [rect(0, SURFACE_BOTTOM, WIDTH, HEIGHT - SURFACE_BOTTOM, fill=linear(TURF, TURF_DARK)), _seamless(stripes),
            rect(0, SURFACE_BOTTOM, WIDTH, 5, fill=TURF_DARK, opacity=0.5), racecourse.rail(WIDTH, 886, 46, 128),
            _seamless(racecourse.hedge(WIDTH, HEIGHT + 4, 96, racecourse.FLOWERS, seed=3)),
            rect(0, 930, WIDTH, HEIGHT - 930, fill=linear((0, INK, 0), (1, INK, 0.3)))]


def _chequered_line():
    top, rows = LANE_EDGES[0], 50
    side = (LANE_EDGES[-1] - top) / rows
    # Pale, so that the runners who stop on it keep their shape.
    return [rect(LINE_X - side, top, 2 * side, rows * side, fill=WHITE, opacity=0.9),
            (rect(LINE_X - row % 2 * side, top + row * side, side, side, fill=SLATE, opacity=0.7)
             for row in range(rows))]


def _winning_post():
    horseshoe = "M-17 24C-44-6-26-34 0-34S44-6 17 24"
    return place(LINE_X, 338, rect(-4, 0, 8, 110, fill=linear(WHITE, MIST, end=(1, 0))),
                 circle(0, -4, 36, fill=NAVY_DARK), stroke(horseshoe, linear(GOLD_LIGHT, GOLD_DARK), 11),
                 circle(0, -5, 17, fill=WHITE), circle(0, -5, 11, fill="none", stroke=RED, stroke_width=6))


def tile(surface, has_line):
    return document(
        WIDTH, HEIGHT, racecourse.sky(WIDTH, 250), rect(0, 250, WIDTH, 200, fill=TURF_DARK),
        place(0, STAND_FOOT, racecourse.grandstand_bay(seed=has_line)),
        _seamless(racecourse.hedge(WIDTH, SURFACE_TOP + 2, 26)), _surface(surface),
        racecourse.rail(WIDTH, 436, 28, 96), has_line and [_chequered_line(), _winning_post()], _infield())


def _stall_side(floor):
    """One thin rail at knee height: the gate is drawn over the runners, and the next lane's marker is just below."""
    return [rect(80, floor - 14, 102, 4, rx=2, fill=linear(WHITE, MIST)),
            rect(178, floor - 24, 5, 28, rx=2.5, fill=linear(WHITE, MIST, end=(1, 0))),
            circle(180.5, floor - 25, 3.6, fill=GOLD)]


def _wheel(x, y):
    return [circle(x, y, 13, fill=INK), circle(x, y, 7, fill=FROST), circle(x, y, 2.5, fill=SLATE)]


def starting_gate():
    """The runners' tails are at the middle of the picture, so the gantry keeps to the left of it."""
    floors = [y - (BAND_MIDDLE - BAND / 2) for y in HOOF_LINES]
    lattice = "M22 16" + "l16 18.6l-16 18.6" * 10
    plates = ([rect(48, y - 50, 36, 40, rx=7, fill=colour, stroke=WHITE, stroke_width=2.5),
               text(66, y - 19, str(lane + 1), 31, fill=lettering)]
              for lane, (y, (colour, lettering)) in enumerate(zip(floors, LANES)))
    return document(
        192, 413, rect(34, 22, 66, 380, fill=INK, opacity=0.3, filter=blur(4)),
        ellipse(60, 406, 52, 5, fill=INK, opacity=0.35),
        map(_stall_side, floors),
        stroke(lattice, FROST, 2.5), stroke("M21 12V394", WHITE, 5),
        rect(39, 6, 54, 390, rx=6, fill=linear("#2f9169", GATE_GREEN, "#124836", end=(1, 0)), stroke=WHITE,
             stroke_width=3),
        rect(16, 2, 82, 12, rx=5, fill=linear(GOLD_LIGHT, GOLD_DARK)), plates,
        rect(14, 388, 86, 9, rx=4, fill=linear(WHITE, MIST)), _wheel(32, 398), _wheel(80, 398))


def assets():
    for name, surface in (("dirt", SAND), ("turf", GRASS)):
        for number, has_line in ((1, True), (2, False)):
            yield Picture(f"RaceResult/dirt_race_track_tile_{name}{number}@2x.png", partial(tile, surface, has_line))
    yield Picture("RaceResult/race_start_point@2x.png", starting_gate, scale=1.25)
