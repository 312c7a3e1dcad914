"""The frame that the horses and jockeys of the markets share. It grows grander with the price."""

from toolkit.palette import (BRONZE, CREAM, GOLD, INK, NAVY, NAVY_DARK, NAVY_LIGHT, SILVER, SLATE, WHITE, darken,
                             lighten)
from toolkit.svg import circle, clip, document, group, linear, polar, polygon, radial, rect, star

SIZE = 200
PLATINUM = "#c9a6ff"
# Two portraits to a metal, cheapest first.
METALS = (BRONZE, SILVER, GOLD, PLATINUM)

_WINDOW = {"x": 5, "y": 5, "width": SIZE - 10, "height": SIZE - 10, "rx": 26}


def rays(x, y, radius, count, opacity):
    step = 360 / count
    return group((polygon([(x, y), polar(radius, ray * step, x, y), polar(radius, (ray + 0.5) * step, x, y)])
                  for ray in range(count)), fill=WHITE, opacity=opacity)


def _framed(rim, *children):
    return [group(*children, clip_path=clip(rect(**_WINDOW))), rect(**_WINDOW, fill="none", stroke=rim, stroke_width=7)]


def portrait(rank, backdrop, *sitter):
    """`rank` is 0 for the cheapest of the eight."""
    tier = rank // 2
    metal = METALS[tier]
    light = radial(lighten(backdrop, 0.4), backdrop, darken(backdrop, 0.45), centre=(0.45, 0.38), radius=0.8)
    return document(SIZE, SIZE, _framed(
        linear(lighten(metal, 0.6), metal, darken(metal, 0.35), start=(0.2, 0), end=(0.8, 1)),
        rect(0, 0, SIZE, SIZE, fill=light), tier >= 2 and rays(100, 90, 170, 14, 0.13),
        tier == 3 and [star(x, y, size, size / 4, 4, fill=CREAM) for x, y, size in ((176, 34, 12), (24, 30, 8),
                                                                                   (180, 72, 6))],
        *sitter, circle(100, 80, 170, fill=radial((0.6, INK, 0), (1, INK, 0.4)))))


def vacancy(silhouette):
    """The frame of a place in the stable that is still to be filled."""
    return document(SIZE, SIZE, _framed(linear(SLATE, NAVY_LIGHT), rect(0, 0, SIZE, SIZE, fill=linear(NAVY, NAVY_DARK)),
                                        silhouette))
