"""The eight jockeys of the market, cheapest first, and the empty saddle."""

from dataclasses import dataclass
from functools import partial

from scenes import faces
from scenes.coats import Silks
from scenes.drawing import shaded, tint
from scenes.faces import DEEP, FAIR, OLIVE, SOFT_JAW, SQUARE_JAW, TAN, mirrored
from scenes.portraits import portrait, vacancy
from toolkit.assets import Picture
from toolkit.palette import (BLUE, FROST, GOLD, GOLD_DARK, GREEN, INK, NAVY_DARK, ORANGE, RED, SLATE, TEAL, WHITE,
                             lighten)
from toolkit.svg import circle, clip, ellipse, group, linear, path, place, rect, star, stroke

_JACKET = "M-16 50C-34 58-62 58-70 80L-82 150H82L70 80C62 58 34 58 16 50Q0 62-16 50Z"
_CAP = "M-41-17C-46-78 46-78 41-17Q0-30-41-17Z"

# The patterns of silks, to be filled with the trim colour.
PLAIN = ""
HOOPS = rect(-90, 72, 180, 12) + rect(-90, 96, 180, 12) + rect(-90, 120, 180, 12)
SPOTS = "".join(circle(x + row % 2 * 14, 72 + row * 20, 6.5) for row in range(4) for x in range(-84, 85, 28))
SASH = path("M-52 50H-24L64 150H30Z")
STRIPES = "".join(rect(x, 40, 13, 120) for x in range(-84, 85, 26))
CHEVRONS = path("M-80 46L0 84L80 46V60L0 98L-80 60ZM-80 74L0 112L80 74V88L0 126L-80 88Z")
DIAMONDS = "".join(star(x, y, 15, 10.6, 4) for x in range(-60, 61, 30) for y in (84, 114))
STARS = "".join(star(x, y, 11, 4.6) for x, y in ((-52, 80), (-26, 96), (26, 96), (52, 80), (-54, 118), (54, 118)))

# Hair behind the head, then hair and whiskers in front of the face.
SHORT = ("", "M-37-22H-26Q-32-10-32 4L-36 0ZM37-22H26Q32-10 32 4L36 0Z")
PONYTAIL = ("M30-20C66-22 50 22 66 54C40 52 30 24 26 0Z", "M-37-24H10Q-12-12-28-12L-34 4ZM37-24H18Q32-12 34 4Z")
LONG = ("M-38-22C-54 6-42 30-56 60Q0 74 56 60C42 30 54 6 38-22Z", "M-38-24H-8Q-30-14-33 12ZM38-24H8Q30-14 33 12Z")
BOB = ("M-40-22C-52 10-48 40-26 42H26C48 40 52 10 40-22Z", "M-38-24H38L35 16Q30-8 22-17H-22Q-30-8-35 16Z")
MOUSTACHE = ("", SHORT[1] + "M0 18Q-10 14-19 25Q-8 27 0 22Q8 27 19 25Q10 14 0 18Z")
BEARD = ("", SHORT[1] + "M-35 2C-36 32-20 48 0 48S36 32 35 2Q30 20 17 21Q8 16 0 19Q-8 16-17 21Q-30 20-35 2Z")


@dataclass(frozen=True)
class Jockey:
    backdrop: str
    silks: Silks
    pattern: str
    skin: str
    hair_colour: str
    hair: tuple
    iris: str
    mouth: object
    is_woman: bool = False
    resolve: float = 0
    has_medal: bool = False


JOCKEYS = (
    Jockey("#5aa7d6", Silks("#f07fa0", WHITE, "#f07fa0"), PLAIN, FAIR, "#d9a441", PONYTAIL, "#3f86c4", faces.grin,
           is_woman=True),
    Jockey("#e0a560", Silks(GREEN, WHITE, GREEN), HOOPS, FAIR, "#b5501f", SHORT, "#4c8a4a", faces.smile),
    Jockey("#3f8fa0", Silks("#ffd84a", RED, "#ffd84a"), SPOTS, OLIVE, "#2d1a18", LONG, "#5a341c", faces.smile,
           is_woman=True),
    Jockey("#5f7fd0", Silks(ORANGE, NAVY_DARK, ORANGE), SASH, DEEP, "#17121a", SHORT, "#3c2416", faces.grin),
    Jockey("#b5543f", Silks(BLUE, WHITE, BLUE), STRIPES, TAN, "#4a2c1a", MOUSTACHE, "#5a341c", faces.smile, resolve=1),
    Jockey("#3c9a68", Silks("#c9273d", WHITE, "#c9273d"), CHEVRONS, FAIR, "#9a9aa6", SHORT, "#4f7f9c", faces.smirk,
           resolve=2),
    Jockey("#6a48b8", Silks(WHITE, TEAL, WHITE), DIAMONDS, OLIVE, "#2a1c1a", BEARD, "#3c2416", partial(faces.grin, 9),
           resolve=2, has_medal=True),
    Jockey("#d8403c", Silks("#23203a", GOLD, "#23203a"), STARS, TAN, "#e9e4ee", BOB, "#2f8a6a", faces.smirk,
           is_woman=True, resolve=3, has_medal=True),
)


def _jacket(jockey):
    silks = jockey.silks
    sheen = linear((0, WHITE, 0.25), (0.4, WHITE, 0), (1, INK, 0.4), end=(1, 0.3))
    return [path(_JACKET, fill=silks.main), group(jockey.pattern, fill=silks.trim, clip_path=clip(path(_JACKET))),
            path(_JACKET, fill=sheen), mirrored(stroke("M50 92L54 150", INK, 2, opacity=0.25)),
            path("M-17 46Q0 58 17 46L19 56Q0 70-19 56Z", fill=linear(WHITE, FROST))]


def _medal():
    return [stroke("M-19 58L0 86L19 58", "#b3202f", 6), circle(0, 90, 11, fill=GOLD, stroke=GOLD_DARK, stroke_width=2),
            star(0, 90.5, 7, 3, fill=WHITE)]


def _cap(silks, goggle_rim):
    lens = rect(2.5, -47, 26, 17, rx=8, fill=linear("#c5ecff", "#3c6fb0"), stroke=goggle_rim, stroke_width=3)
    return [path(_CAP, fill=linear(lighten(silks.cap, 0.25), silks.cap, shaded(silks.cap, 0.35), end=(1, 0.8))),
            path("M0-63Q-13-50-13-24H13Q13-50 0-63Z", fill=silks.trim), circle(0, -64, 4, fill=silks.trim),
            stroke("M-40-32Q0-44 40-32", NAVY_DARK, 6, stroke_linecap="butt"), mirrored(lens),
            path("M-42-19Q0-36 42-19Q44-13 37-15Q0-24-37-15Q-44-13-42-19Z", fill=shaded(silks.cap, 0.3))]


def bust(jockey):
    """Head and shoulders, in the units of `faces`."""
    behind, in_front = (outline and path(outline, fill=jockey.hair_colour) for outline in jockey.hair)
    eyes = (faces.open_eye(x, jockey.iris, 6 - jockey.resolve * 0.45, jockey.is_woman) for x in (-15, 15))
    return group(
        behind, faces.neck(jockey.skin), _jacket(jockey), jockey.has_medal and _medal(),
        faces.face(jockey.skin, SOFT_JAW if jockey.is_woman else SQUARE_JAW),
        ellipse(0, -20, 35, 7, fill=faces.blushed(jockey.skin, 0.6), opacity=0.5), in_front, eyes,
        faces.brows(shaded(jockey.hair_colour, 0.35), -1, -jockey.resolve, 2.2 if jockey.is_woman else 3.2),
        jockey.mouth(), place(0, -3, _cap(jockey.silks, GOLD if jockey.has_medal else FROST)))


def _seated(jockey, **attributes):
    return place(100, 88, bust(jockey), scale=1.02, **attributes)


def _portrait(rank):
    return portrait(rank, JOCKEYS[rank].backdrop, _seated(JOCKEYS[rank]))


def assets():
    for rank in range(len(JOCKEYS)):
        yield Picture(f"RaceHome/racer{rank + 1}@2x.png", partial(_portrait, rank))
    yield Picture("RaceHome/ico_racer_blank@2x.png", lambda: vacancy(_seated(JOCKEYS[1], filter=tint(SLATE))))
