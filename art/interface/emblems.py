"""The things a player wins: coins, experience, cups and league badges.

Like the glyphs, each fills about 100 units around the origin.
"""

import math

from interface import glyphs
from interface.materials import EXPERIENCE, GOLD
from toolkit.palette import WHITE, darken
from toolkit.svg import circle, clip, ellipse, group, linear, path, place, polar, polygon, rect, stroke

COIN_RADIUS = 46
COIN_THICKNESS = 11


def sparkle(x, y, radius):
    return place(x, y, path("M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z", fill=WHITE),
                 scale=radius / 10)


def coin():
    stamp = glyphs.raised(glyphs.horseshoe, GOLD.edge, glyphs.paint(GOLD.shine, GOLD.light), depth=5)
    return [
        circle(0, 0, COIN_RADIUS, fill=GOLD.rim(), stroke="#a8620f", stroke_width=2.5),
        circle(0, 0, 36, fill=linear(GOLD.dark, GOLD.base), stroke=linear("#b56c0e", GOLD.shine), stroke_width=2.5),
        place(0, 0, stamp, scale=0.54)
    ]


def turning_coin(degrees):
    """The coin turned about its upright axis; both faces are alike, so 180 degrees bring it round."""
    across = math.cos(math.radians(degrees))
    width = max(abs(across), 0.02)
    offset = math.copysign(COIN_THICKNESS / 2 * math.sin(math.radians(degrees)), across)
    metal = linear(GOLD.base, GOLD.shine, GOLD.dark, "#8f520c")
    edge = [
        ellipse(-offset, 0, (COIN_RADIUS + 1) * width, COIN_RADIUS + 1),
        rect(-abs(offset), -COIN_RADIUS - 1, 2 * abs(offset), 2 * COIN_RADIUS + 2)
    ]
    milling = stroke("".join(f"M-50 {y}H50" for y in range(-42, 43, 6)), GOLD.edge, 1.2, opacity=0.35,
                     clip_path=clip(edge))
    gleam = circle(0, 0, COIN_RADIUS, fill=WHITE if across > 0 else GOLD.edge, opacity=0.3 * (1 - width))
    return [
        group(edge, fill=metal), milling,
        group(coin(), gleam, transform=f"translate({offset:.3f}) scale({width:.4f} 1)")
    ]


def faceted_star(material):
    tips = [polar(50, turn, 0, 4) for turn in range(0, 360, 72)]
    notches = [polar(23, turn + 36, 0, 4) for turn in range(0, 360, 72)]
    outline = [corner for pair in zip(tips, notches) for corner in pair]
    lit = (material.shine, material.light, material.base, material.base, material.light)
    shaded = (material.base, material.dark, material.dark, material.light, material.shine)
    return [
        polygon(outline, fill=material.base, stroke=material.dark, stroke_width=4, stroke_linejoin="round"),
        [polygon(((0, 4), tips[arm], notches[arm - 1]), fill=lit[arm]) for arm in range(5)],
        [polygon(((0, 4), tips[arm], notches[arm]), fill=shaded[arm]) for arm in range(5)]
    ]


def experience():

    def hexagon(radius, **style):
        return polygon((polar(radius, turn) for turn in range(0, 360, 60)), stroke_linejoin="round", **style)

    return [
        hexagon(44, fill=EXPERIENCE.rim(), stroke=EXPERIENCE.rim(), stroke_width=9),
        hexagon(38, fill=linear(EXPERIENCE.dark, EXPERIENCE.base)),
        place(0, -1, glyphs.raised(glyphs.five_star, EXPERIENCE.edge), scale=0.58)
    ]


def cup(metal, device=glyphs.five_star):
    """A two-handled cup on a plinth, engraved with the glyph `device`."""
    outline = {"stroke": metal.edge, "stroke_width": 1.6, "stroke_linejoin": "round"}
    handle = "M-27-33H-38C-47-33-45-8-19-3"
    handles = [
        place(0, 0, stroke(handle, metal.edge, 8.6), stroke(handle, colour, 5.6), flip=flip)
        for colour, flip in ((metal.light, False), (metal.base, True))
    ]
    return [
        handles,
        path("M-5 8C-4 20-7 26-17 31H17C7 26 4 20 5 8Z", fill=metal.turned(), **outline),
        path("M-29-41C-30-10-20 10 0 12C20 10 30-10 29-41Z", fill=metal.turned(), **outline),
        rect(-9, 11, 18, 5.5, rx=2.7, fill=metal.turned(), **outline),
        rect(-33, -46, 66, 7.5, rx=3.7, fill=metal.turned(), **outline),
        path("M-22 31H22L26 46H-26Z", fill=linear(metal.dark, darken(metal.dark, 0.4)), **outline),
        rect(-12, 35.5, 24, 6.5, rx=1.5, fill=metal.light),
        place(0.6, -17, device(metal.shine), scale=0.29),
        place(0, -18, device(darken(metal.dark, 0.15)), scale=0.29)
    ]


def laurel(radius, leaves, leaf_length, first=200, last=320):
    """Two gold branches curving up round the origin, from `first` to `last` degrees on the left."""
    leaf = path("M0 0C-3.4-3-3-7 0-10C3-7 3.4-3 0 0Z", fill=linear(GOLD.light, GOLD.dark))
    turns = [first + (last - first) * index / (leaves - 1) for index in range(leaves)]
    stem = "M{:.2f} {:.2f}A{r} {r} 0 0 1 {:.2f} {:.2f}".format(*polar(radius, first - 8), *polar(radius, last),
                                                               r=radius)
    branch = [
        stroke(stem, GOLD.dark, leaf_length / 12),
        [
            place(*polar(radius, turn), leaf, rotate=turn + 90 + splay, scale=leaf_length / 10 *
                  (1 - 0.25 * index / leaves)) for index, turn in enumerate(turns) for splay in (-36, 32)
        ],
        place(*polar(radius, last), leaf, rotate=last + 92, scale=leaf_length / 10)
    ]
    return [branch, place(0, 0, branch, flip=True)]


def league_badge(metal, rank):
    """A shield whose wings grow with `rank`, 0 to 3; it is a third wider than it is high."""
    outline = {"stroke": metal.edge, "stroke_width": 2.5, "stroke_linejoin": "round"}
    feathers = ("M-24-28L-64-36C-64-20-52-12-24-8Z", "M-24-12L-59-14C-57 0-46 6-24 8Z",
                "M-22 4L-51 7C-47 19-36 23-18 22Z")
    wing = [
        path(feather, fill=linear(metal.shine, metal.base), **outline)
        for feather in reversed(feathers[max(0, 2 - rank):])
    ]
    shield = "M0-47C12-40 24-38 35-38C37 4 28 32 0 47C-28 32-37 4-35-38C-24-38-12-40 0-47Z"
    device = glyphs.five_star if rank == 3 else glyphs.horseshoe
    return [
        wing,
        place(0, 0, wing, flip=True),
        path(shield, fill=metal.rim(), **outline),
        place(0, 0, path(shield, fill=linear(darken(metal.dark, 0.4), metal.dark)), scale=0.78),
        place(0, -4, device(glyphs.paint(metal.shine, metal.light)), scale=0.44)
    ]
