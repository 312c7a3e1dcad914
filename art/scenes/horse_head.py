"""A horse's head in profile, in its own terms: x runs from the poll down the face, y towards the jaw."""

from scenes.drawing import airbrush, blob, curve, shaded, sunlit
from toolkit.palette import GOLD, WHITE
from toolkit.svg import circle, ellipse, group, linear, path, place, stroke

MARKING = "#f8f1e6"
LEATHER = "#2b1812"
BIT = (52, 15.5)

_OUTLINE = curve((-3, 2), (5, -2.5), (16, -3.8), (28, -2.2), (42, -0.2), (53, 0.8), (59, 3.2), (62.5, 8), (62.4, 13),
                 (60, 16), (60, 16), (58.6, 19), (54.5, 20.8), (49.5, 19.4), (41, 20.4), (32.5, 23), (27, 27),
                 (18, 30), (9, 27.5), (3, 20), (-3, 11), closed=True)


def _ear(x, y, tilt, colour):
    return place(x, y,
                 path("M-3.6 3C-5.6-4-3.4-11 1.4-16.5C4.6-10 5.4-3 3.2 3Z", fill=colour),
                 path("M-.6 0C-2-4-1-9 1.3-12.6C3-8 3.2-3.5 1.6 0Z", fill=shaded(colour, 0.6)), rotate=tilt)


def _modelling(coat):
    dark, light = shaded(coat.body, 0.55), sunlit(coat.body, 0.42)
    return [
        airbrush([_OUTLINE], 3.2, ellipse(60, 12, 12, 14, fill=coat.points),
                 stroke("M6 29Q20 35 32 24L50 21", dark, 7), ellipse(15, 16, 8, 6, fill=light, opacity=0.6)),
        airbrush([_OUTLINE], 1.1,
                 stroke("M8 0Q26 0 48 3.4", light, 3, opacity=0.8),
                 stroke("M28 13Q31 20 25 27", dark, 2.2, opacity=0.7),
                 stroke("M19 12L30 10.6", light, 1.8, opacity=0.7),
                 stroke("M33 13Q41 13 47 11", dark, 2.4, opacity=0.45),
                 ellipse(18, 5.4, 5.4, 3.6, fill=dark, opacity=0.8), circle(10.5, 3, 1.7, fill=dark, opacity=0.5)),
    ]


def _blaze(width):
    return airbrush([_OUTLINE], 0.25, blob((8, -5), (12, width - 4), (18, width - 4.2), (28, width - 3.4),
                                           (44, width - 1), (55, width + 0.4), (62, 5), (58, -4), fill=MARKING))


def _features(coat):
    dark = shaded(coat.points, 0.8)
    return [
        path("M14.2 4.2Q19.4 1.2 22 7Q16 9.4 14.2 4.2Z", fill="#150d10"),
        circle(17.6, 4.3, 0.85, fill=WHITE),
        stroke("M13.4 2.6Q19.4-.6 22.8 5", shaded(coat.body, 0.5), 0.6),
        path("M52 5.4C56 3.6 60.2 6.6 58.8 10.2C56.4 11.4 56 7.4 52 5.4Z", fill=dark),
        stroke("M53 4.2C57.4 2.8 61 6.2 60.2 9.6", sunlit(coat.points, 0.3), 0.6),
        stroke("M60 16Q56 16.4 51.5 15", dark, 0.8),
    ]


def bridle(strap=LEATHER, band=LEATHER):
    """Headpiece and cheek strap in `strap`; browband and noseband in `band`."""
    return [
        stroke("M0 1Q4 9 14 12.6T50 15", strap, 1.6), stroke("M3.4 7Q2.6 18 7 25.6", strap, 1.1),
        stroke("M4.4 8L8.4-2.8", band, 2), stroke("M40.5-.2Q42 10 39.6 20.4", band, 2.6),
        circle(4.2, 7.6, 1.7, fill=GOLD), circle(*BIT, 2.3, fill="none", stroke="#e6d9b8", stroke_width=0.9),
    ]


def head(coat, *patches, ear_tilt=-62):
    """The bare head. `patches` are further markings, which are trimmed to it."""
    # The back of the head fades out, so that it grows from whichever neck lies under it.
    skin = linear((0, coat.body, 0), (1, coat.body), start=(0, 14), end=(7, 13), absolute=True)
    return group(
        _ear(4, -0.5, ear_tilt + 20, shaded(coat.body, 0.4)), path(_OUTLINE, fill=skin),
        patches and airbrush([_OUTLINE], 0.25, patches), _modelling(coat), coat.blaze and _blaze(coat.blaze),
        _features(coat), _ear(1, 3.5, ear_tilt, coat.body))
