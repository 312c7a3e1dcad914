"""The parts that every view of the racecourse is built from."""

import math
from random import Random

from scenes.drawing import curve, line, shaded, sunlit
from toolkit.palette import (BLUE, CREAM, FROST, GOLD, GOLD_LIGHT, INK, MIST, NAVY, NAVY_DARK, NAVY_LIGHT, NIGHT,
                             ORANGE, PURPLE, RED, SKY_GLOW, SKY_LOW, SKY_MIDDLE, SKY_TOP, SLATE, TEAL, WHITE, darken,
                             mix)
from toolkit.svg import circle, ellipse, glow, linear, path, place, polar, polygon, radial, rect, stroke

CLOTHES = (RED, ORANGE, GOLD, TEAL, BLUE, PURPLE, FROST, FROST, CREAM, SLATE, NAVY_LIGHT, "#e88aa8")
SKINS = ("#f3c6a0", "#e2a87c", "#b97a50", "#82502f")
HAIRS = ("#241a1c", "#241a1c", "#5b3520", "#c79a4e", "#c9c9d2")
FLOWERS = (CREAM, GOLD, "#f08aa0")

SAND = "#d9a468"
GRASS = "#63b052"
AWNING_RED = "#c8413f"

BAY_WIDTH = 384


def sky(width, horizon, top=0):
    return rect(0, 0, width, horizon + 2, fill=linear((0, SKY_TOP), (0.42, SKY_MIDDLE), (0.76, SKY_LOW), (1, SKY_GLOW),
                                                      start=(0, top), end=(0, horizon), absolute=True))


def stars(width, depth, count):
    random = Random(1)
    for _ in range(count):
        y = random.uniform(0, depth)
        yield circle(random.uniform(0, width), y, random.uniform(1, 2.4), fill=CREAM, opacity=0.8 * (1 - y / depth))


def sun(x, y, radius):
    halo = radial((0, SKY_GLOW, 0.9), (0.35, "#ff9470", 0.45), (1, SKY_LOW, 0))
    return [circle(x, y, radius * 5, fill=halo), circle(x, y, radius * 2.2, fill=glow(CREAM, 0.9)),
            circle(x, y, radius, fill=linear("#fffbe8", GOLD_LIGHT))]


def cloud(x, y, scale, opacity):
    """A long evening cloud, lit from below."""
    outline = ("M-300 0Q-250-16-190-17Q-170-44-115-38Q-85-76-25-60Q20-84 62-46Q115-56 140-24Q230-24 320 0"
               "Q150 12 40 8Q-120 16-300 0Z")
    return place(x, y, path(outline, fill=linear((0, "#9a5f9c", 0.5), (0.65, "#ee8f8c"), (1, SKY_GLOW))),
                 path("M-120 30Q60 12 260 28Q80 40-120 30Z", fill="#f7a58a"), scale=scale, opacity=opacity)


def hills(width, base, height, colour, seed):
    random = Random(seed)
    ridge = [(width * step / 7, base - height * random.uniform(0.25, 1)) for step in range(8)]
    return path(curve(*ridge) + f"V{base + 4}H0Z", fill=linear(colour, mix(colour, SKY_GLOW, 0.3)))


def treeline(left, right, base, height, colour, seed):
    random = Random(seed)
    x = left
    while x < right:
        size = height * random.uniform(0.3, 0.62)
        if random.random() < 0.14:
            yield ellipse(x, base - size * 1.3, size * 0.36, size * 1.5, fill=colour)
        for dx, dy, share in ((0, 0.9, 0.7), (-0.55, 0.4, 0.6), (0.55, 0.45, 0.62)):
            yield circle(x + dx * size, base - dy * size, size * share, fill=colour)
        x += size * random.uniform(0.9, 1.7)


def _spectator(random, dimness):
    clothes, skin, hair = (mix(random.choice(colours), NAVY_DARK, dimness) for colours in (CLOTHES, SKINS, HAIRS))
    is_cheering, has_hat = random.random() < 0.2, random.random() < 0.22
    return [is_cheering and stroke("M-4-7L-7-17M4-7L7-17", skin, 2),
            rect(-5.5, -10, 11, 14, rx=4, fill=clothes), circle(0, -14.4, 3.9, fill=hair),
            circle(0, -13.2, 3.2, fill=skin), has_hat and path("M-6-15H6L3-17Q0-21-3-17Z", fill=clothes)]


def crowd(width, rows, seed):
    """Terraces rising from y = 0, a row every 17 units, with nobody across either end."""
    random = Random(seed)
    seats = int(width / 13)
    for row in reversed(range(rows)):
        dimness = 0.12 + 0.5 * row / rows
        for seat in range(seats - row % 2):
            x = (seat + 0.5 + row % 2 / 2) * width / seats + random.uniform(-1.5, 1.5)
            if random.random() < 0.93:
                yield place(x, -row * 17 + random.uniform(-2, 1), _spectator(random, dimness))
        yield rect(0, -row * 17 + 1, width, 4, fill=mix(SLATE, NIGHT, dimness))


def grandstand_bay(seed):
    """One bay of the stand, from its foot at y = 0 up to the pennant. Bays join side by side."""
    scallops = "".join(path(f"M{x} -168h24v12a12 9 0 0 1-24 0Z", fill=FROST if x % 48 else AWNING_RED)
                       for x in range(0, BAY_WIDTH, 24))
    bunting = (path(f"M{x - radius} -25a{radius} {radius * 0.55:.1f} 0 0 0 {2 * radius} 0Z", fill=colour)
               for x in range(48, BAY_WIDTH, 96) for radius, colour in ((34, GOLD), (26, FROST), (15, AWNING_RED)))
    return [
        rect(-1, -170, BAY_WIDTH + 2, 170, fill=linear(INK, NAVY)), place(0, -29, crowd(BAY_WIDTH, 7, seed)),
        [[rect(x - 3, -168, 6, 142, fill=linear(FROST, SLATE, end=(1, 0))),
          ellipse(x, -140, 90, 44, fill=glow(GOLD_LIGHT, 0.4))] for x in (96, 288)],
        rect(-1, -27, BAY_WIDTH + 2, 27, fill=linear(NAVY_LIGHT, NAVY_DARK)), bunting,
        rect(-1, -29, BAY_WIDTH + 2, 4, fill=FROST),
        stroke("M192-238V-292", MIST, 2.5), path("M193-292q16 1 36 10q-20 4-36 11Z", fill=GOLD),
        path(f"M-1-168V-192Q130-196 192-242Q254-196 {BAY_WIDTH + 1}-192V-168Z", fill=linear("#fbe3cf", "#9d8fb8")),
        path("M192-242Q226-190 288-168H192Z", fill=SKY_MIDDLE, opacity=0.18), scallops,
    ]


def _clock_tower():
    return [rect(-48, -270, 96, 270, fill=linear("#fbe3cf", "#9d8fb8", end=(1, 0))),
            path("M-62-268Q-16-296 0-356Q16-296 62-268Z", fill=linear("#e0635a", "#8c2c3c", end=(1, 0))),
            circle(0, -222, 27, fill=CREAM, stroke=NAVY, stroke_width=5), stroke("M0-240V-222L-11-212", NAVY, 4),
            (path(f"M{x} {y}v-34a11 11 0 0 1 22 0v34Z", fill=NAVY) for x in (-29, 7) for y in (-120, -45))]


def grandstand(x, y, bays, scale):
    """The whole stand, running right from its clock tower."""
    return place(x, y, (place(bay * BAY_WIDTH, 0, grandstand_bay(bay)) for bay in range(bays)), _clock_tower(),
                 scale=scale)


def floodlight(x, base, height):
    lamps = (circle(column * 13, row * 13 - 400, 5, fill="#fffdf0") for column in range(-2, 3) for row in (-1, 0, 1))
    return place(x, base, polygon([(-6, 0), (-2.5, -380), (2.5, -380), (6, 0)], fill=NAVY_DARK),
                 rect(-36, -423, 72, 46, rx=5, fill=NAVY_DARK), circle(0, -400, 150, fill=glow(GOLD_LIGHT, 0.55)),
                 circle(0, -400, 60, fill=glow(WHITE, 0.9)), lamps,
                 scale=height / 400)


def rail(width, base, height, spacing):
    """The white running rail. It repeats every `spacing`, and its posts throw shadows to the right."""
    thickness = height * 0.16
    for post in range(-1, math.ceil(width / spacing) + 1):
        x = (post + 0.5) * spacing
        yield stroke(line((x, base), (x + height * 0.6, base + height * 0.22)), INK, thickness * 0.7, opacity=0.16)
        yield rect(x - thickness * 0.4, base - height, thickness * 0.8, height, fill=linear(MIST, FROST))
    yield rect(0, base - height * 0.52, width, thickness * 0.45, fill=FROST)
    yield rect(0, base - height - thickness / 2, width, thickness, fill=linear(WHITE, CREAM, MIST))


def ground(width, top, bottom, colour, marks, seed=0):
    """Sand or grass, streaked along the running and coarser towards the viewer."""
    random = Random(seed)
    yield rect(0, top, width, bottom - top, fill=linear(sunlit(colour, 0.22), colour, shaded(colour, 0.14)))
    for _ in range(marks):
        depth = random.random()
        tone = sunlit(colour, 0.55) if random.random() < 0.5 else shaded(colour, 0.35)
        yield ellipse(random.uniform(0, width), top + 3 + depth * (bottom - top - 6),
                      random.uniform(4, 30) * (0.7 + depth), random.uniform(0.6, 1.2) * (0.8 + depth), fill=tone,
                      opacity=random.uniform(0.2, 0.5))


def _blossom(x, y, size, colour):
    return [(circle(*polar(size, petal * 72, x, y), size * 0.72, fill=colour) for petal in range(5)),
            circle(x, y, size * 0.55, fill=ORANGE)]


def hedge(width, base, height, blossoms=(), seed=0):
    """Three rows of bushes, darker towards the viewer, flowering in the colours of `blossoms`."""
    random = Random(seed)
    bushes = round(width / height * 2.2)
    for rise, leaf in ((0.68, "#4aa04e"), (0.42, "#2f8247"), (0.14, "#1f643e")):
        for bush in range(bushes):
            x, y = (bush + rise * 2) * width / bushes, base - height * (rise + random.uniform(-0.07, 0.07))
            yield circle(x, y, height * 0.32, fill=linear(leaf, darken(leaf, 0.45), start=(0.3, 0), end=(0.6, 1)))
            for _ in range(2 if blossoms else 0):
                yield _blossom(*polar(height * random.uniform(0.08, 0.24), random.uniform(-100, 100), x, y),
                               height * random.uniform(0.02, 0.032), random.choice(blossoms))
