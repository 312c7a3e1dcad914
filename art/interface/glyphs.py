"""One-colour symbols. Each takes its paint and fills about 100 units around the origin."""

from toolkit.palette import FROST, WHITE
from toolkit.svg import circle, ellipse, group, linear, path, place, polar, polygon, rect, star, stroke


def paint(top, bottom):
    """One gradient over a whole glyph, however many shapes it has."""
    return linear(top, bottom, start=(0, -50), end=(0, 50), absolute=True)


PEARL = paint(WHITE, FROST)


def raised(glyph, shade, face=PEARL, depth=6):
    """The glyph standing proud of a surface whose shadow colour is `shade`."""
    return [place(depth / 3, depth, glyph(shade), opacity=0.7), glyph(face)]


def _soft(outline, fill, rounding=8, **attributes):
    return path(outline, fill=fill, stroke=fill, stroke_width=rounding, stroke_linejoin="round", **attributes)


def _disc(radius, x=0, y=0):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def back(fill):
    return _soft("M-44 0L-6-36V-14H40V14H-6V36Z", fill, 10)


def forward(fill):
    return place(0, 0, back(fill), flip=True)


def play(fill):
    return _soft("M-24-38L42 0L-24 38Z", fill, 14)


def plus(fill):
    return stroke("M-36 0H36M0-36V36", fill, 22)


def minus(fill):
    return stroke("M-36 0H36", fill, 22)


def cross(fill):
    return stroke("M-30-30L30 30M30-30L-30 30", fill, 22)


def info(fill):
    return [circle(0, -34, 13, fill=fill), _soft("M-16-9H8V33H18V42H-18V33H-8V0H-16Z", fill, 5)]


def five_star(fill):
    return star(0, 4, 48, 22, fill=fill, stroke=fill, stroke_width=6, stroke_linejoin="round")


def gear(fill):
    tooth = ((35, -14), (47, -8.5), (47, 8.5), (35, 14))
    corners = (polar(radius, turn + offset) for turn in range(0, 360, 45) for radius, offset in tooth)
    outline = "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in corners) + "Z"
    return _soft(outline + _disc(18), fill, 5, fill_rule="evenodd")


def house(fill):
    return _soft("M0-44L46-2H33V38H12V10H-12V38H-33V-2H-46Z", fill)


def cart(fill):
    return [
        stroke("M-50-38H-36L-21 18H32", fill, 10),
        _soft("M-30-24H44L35 2H-23Z", fill),
        circle(-15, 38, 9, fill=fill),
        circle(26, 38, 9, fill=fill)
    ]


def podium(fill):
    return [
        rect(-15, -6, 30, 48, rx=4, fill=fill),
        rect(-48, 10, 29, 32, rx=4, fill=fill),
        rect(19, 20, 29, 22, rx=4, fill=fill),
        place(0, -34, five_star(fill), scale=0.44)
    ]


def person(fill):
    return [circle(0, -24, 22, fill=fill), _soft("M-38 42C-38 16-20 8 0 8S38 16 38 42Z", fill)]


def people(fill):
    return [place(-20, 4, person(fill), scale=0.86), place(32, 12, person(fill), scale=0.6, opacity=0.75)]


def globe(fill):
    lines = {"fill": "none", "stroke": fill, "stroke_width": 8}
    return [circle(0, 0, 44, **lines), ellipse(0, 0, 19, 44, **lines), stroke("M-40-15H40M-40 15H40", fill, 7)]


def pennant(fill):
    return [stroke("M-52-42V44", fill, 10), _soft("M-38-36C-8-52 14-20 54-36V18C14 34-8 2-38 18Z", fill, 6)]


def history(fill):
    return [
        stroke("M-39-8A40 40 0 1 1-30 27", fill, 11),
        _soft("M-54-16H-22L-39 6Z", fill, 4),
        stroke("M2-20V3L18 13", fill, 10)
    ]


def share(fill):
    return [
        stroke("M28-30L-30 0L28 30", fill, 9),
        [circle(x, y, 17, fill=fill) for x, y in ((28, -30), (-30, 0), (28, 30))]
    ]


def horseshoe(fill):
    """Open end up, to keep the luck in."""
    outline = ("M-38-44H-14V-34C-22-22-25-10-24 2C-23 17-13 26 0 26S23 17 24 2C25-10 22-22 14-34V-44H38V-34H35"
               "C42-22 45-10 44 4C42 30 24 46 0 46S-42 30-44 4C-45-10-42-22-35-34H-38Z")
    nails = ((-31, -18), (-34, 2), (-27, 22), (31, -18), (34, 2), (27, 22), (-10, 35), (10, 35))
    return path(outline + "".join(_disc(3.2, x, y) for x, y in nails), fill=fill, fill_rule="evenodd")


def chequered_flag(fill):
    columns, rows = 4, 3

    def corner(column, row):
        return -34 + column * 20, -38 + row * 19 + (0, -5, 0, 5, 0)[column]

    def outline(cells):
        return [corner(column, row) for column, row in cells]

    border = [(column, 0) for column in range(columns + 1)] + [(column, rows) for column in range(columns, -1, -1)]
    squares = (polygon(outline(((x, y), (x + 1, y), (x + 1, y + 1), (x, y + 1))), fill=fill) for x in range(columns)
               for y in range(rows) if (x + y) % 2 == 0)
    return group(polygon(outline(border), fill=WHITE, stroke=fill, stroke_width=5, stroke_linejoin="round"), squares,
                 stroke("M-37-44V42", fill, 8))
