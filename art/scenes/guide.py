"""The tutorial's guide, a young head groom in a tweed cap, in each of her moods."""

from functools import partial

from scenes import faces
from scenes.drawing import shaded, sunlit
from scenes.faces import FAIR, happy_eye, mirrored
from toolkit.assets import Picture
from toolkit.palette import BROWN, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, NAVY_DARK, RED, TEAL, WHITE, darken, lighten
from toolkit.svg import circle, clip, document, ellipse, group, linear, path, place, radial, rect, shadow, star, stroke

SIZE = 224
HAIR = "#a8441c"
TWEED = "#4d7a52"
CREASE = faces.blushed(FAIR, 0.45)


def _eye(x, height=7.2):
    return faces.open_eye(x, "#3c8a55", height, lashes=True)


def _body():
    return [faces.neck(FAIR), path("M-15 50C-30 58-52 56-60 78L-70 130H70L60 78C52 56 30 58 15 50L0 66Z", fill=CREAM),
            mirrored(path("M20 53L42 60Q42 90 52 130H0V98Z", fill=linear("#3b4a6b", NAVY_DARK))),
            path("M-18 47Q0 60 18 47L19 55Q0 70-19 55Z", fill=RED),
            path("M0 61L-11 82L-1 78L10 83Z", fill=shaded(RED, 0.15)), circle(0, 62, 5, fill=RED)]


def _plait():
    return [[ellipse(x, y, 9.5, 10, fill=linear(sunlit(HAIR, 0.18), shaded(HAIR, 0.2)))
             for x, y in ((-42, 58), (-41, 45), (-39, 32), (-36, 19))],
            path("M-42 66Q-54 78-44 90Q-33 80-42 66Z", fill=HAIR), rect(-48, 65, 12, 5, rx=2.5, fill=GOLD)]


def _cap():
    crown = "M-43-20C-60-44-30-64 4-63S60-42 43-20Q0-36-43-20Z"
    checks = [stroke(f"M{x}-70l-8 60M-60 {x / 1.6 - 40}q60-14 120 0", CREAM, 1, opacity=0.22)
              for x in range(-48, 60, 14)]
    return [path(crown, fill=linear(sunlit(TWEED, 0.25), TWEED, shaded(TWEED, 0.3), end=(0.8, 1))),
            group(checks, clip_path=clip(path(crown))), ellipse(2, -63, 6, 3.4, fill=shaded(TWEED, 0.2)),
            path("M-42-21Q0-44 42-21Q42-15 34-18Q0-28-34-18Q-42-15-42-21Z", fill=shaded(TWEED, 0.42)),
            stroke("M25-38c-7-9 0-14 3-13.4s9 6 2 14", GOLD, 2.8)]


def _head(expression):
    freckles = mirrored(circle(x, y, 0.9, fill=CREASE) for x, y in ((15, 12), (20, 14.5), (24, 11.5)))
    return [path("M-40-24C-50 0-44 26-28 34H28C44 26 50 0 40-24Z", fill=shaded(HAIR, 0.25)), faces.face(FAIR), freckles,
            path("M-39-30H39Q41-6 34 6Q32-12 18-23Q0-15-16-21Q-30-14-34 6Q-41-6-39-30Z", fill=HAIR), expression,
            place(0, -4, _cap())]


def _hand(x, y, turn, fingers, palm):
    """`fingers` is one outline of strokes, each from the palm to a fingertip."""
    return place(x, y, stroke("M0 22L2 44", CREAM, 21), stroke(fingers, CREASE, 9), stroke(fingers, FAIR, 7), palm,
                 rect(-12, 13, 24, 7, rx=3, fill=WHITE), rotate=turn, filter=shadow(0, 1, 1.5, 0.35))


def _waving_hand():
    return _hand(62, 30, 12, "M-7-4L-12-23M-2-6L-3-28M3-6L6-26M8-2L14-18M-7 8L-20-1",
                 ellipse(0, 3, 12, 13, fill=FAIR))


def _thumbs_up():
    return _hand(58, 42, 6, "M-7-4Q-8-14-4-22",
                 [rect(-12, -10, 25, 25, rx=8, fill=FAIR), stroke("M0-3H12M0 3H12M0 9H11", CREASE, 1.2)])


def _form_book():
    notes = stroke("M-10-8H10M-10-1H10M-10 6H3", NAVY_DARK, 1.8)
    return place(52, 50, rect(-19, -25, 38, 52, rx=4, fill=BROWN), rect(-15, -19, 30, 42, fill=WHITE), notes,
                 rect(-8, -28, 16, 10, rx=3, fill=GOLD), ellipse(17, 8, 7, 9, fill=FAIR), rotate=10,
                 filter=shadow(0, 1, 1.5, 0.35))


def _spectacles():
    return [mirrored(circle(16, 0, 12.5, fill=WHITE, fill_opacity=0.18, stroke=NAVY_DARK, stroke_width=3),
                     stroke("M28-2L36-5", NAVY_DARK, 2.6)), stroke("M-4-2Q0-5 4-2", NAVY_DARK, 2.6)]


def _sparkles():
    return [star(x, y, size, size / 3.4, 4, fill=CREAM) for x, y, size in ((-66, -14, 11), (68, -22, 9), (-62, 18, 6))]


def _bead_of_sweat():
    return path("M47-20Q37-4 47-2Q57-4 47-20Z", fill="#bfe9ff", stroke=WHITE)


def _moods():
    """For each mood: the tilt of her head, her expression and what goes with it."""
    eyes, brows = [_eye(-15), _eye(15)], partial(faces.brows, shaded(HAIR, 0.35), weight=2.4)
    return {
        "hi": (-5, [eyes, brows(2), faces.grin()], _waving_hand()),
        "smile": (3, [eyes, brows(1), faces.smile()], ""),
        "smile2": (-4, [eyes, brows(2), faces.grin(9)], ""),
        "smile3": (5, [_eye(-15), happy_eye(15), brows(1), faces.grin(10)], _thumbs_up()),
        "smile4": (-6, [happy_eye(-15), happy_eye(15), brows(2), faces.grin(15)], _sparkles()),
        "geeky": (3, [eyes, brows(4), _spectacles(), faces.smirk()], _form_book()),
        "aah": (0, [_eye(-15, 8.6), _eye(15, 8.6), brows(3, 4), faces.gasp()], _bead_of_sweat()),
    }


def guide(mood):
    tilt, expression, gesture = _moods()[mood]
    middle, radius = SIZE / 2, 102
    disc = circle(middle, middle, radius, fill=radial(lighten(TEAL, 0.45), TEAL, darken(TEAL, 0.4), centre=(0.4, 0.3),
                                                      radius=0.8))
    figure = place(middle - 2, 104, _body(), place(0, 0, _plait(), _head(expression), rotate=tilt), gesture, scale=1.14)
    return document(SIZE, SIZE, group(disc, filter=shadow(0, 2, 2.5)), group(figure, clip_path=clip(disc)),
                    circle(middle, middle, radius, fill="none", stroke=linear(GOLD_LIGHT, GOLD, GOLD_DARK),
                           stroke_width=7))


def assets():
    for mood in _moods():
        yield Picture(f"Tutorial/character_design_{mood}.png", partial(guide, mood))
