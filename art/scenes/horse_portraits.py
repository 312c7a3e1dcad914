"""The eight horses of the market, cheapest first, and the empty stall."""

from functools import partial
from random import Random

from scenes import coats
from scenes.drawing import Bone, airbrush, blob, curve, edge_light, shaded, sunlit, tapered, tint
from scenes.horse_head import MARKING, bridle, head
from scenes.portraits import portrait, vacancy
from toolkit.assets import Picture
from toolkit.palette import BLUE, CREAM, GOLD, GOLD_DARK, RED, SLATE, TEAL, WHITE, mix
from toolkit.svg import circle, ellipse, group, path, place, polar, star, stroke

# The bust is drawn in centimetres from the poll, and then placed in the frame.
SKULL = Bone(0, 0, 47)
_CREST = ((-2, -1), (-13, 0), (-24, 5), (-34, 14), (-43, 25), (-51, 38), (-58, 52))
_NECK = curve(*_CREST, (-70, 100), (-70, 100), (8, 100), (8, 100), (5, 72), (-3, 52), (-7, 36), (-2, 24), (6, 8),
              closed=True)


def _neck(coat, markings):
    dark, light = shaded(coat.body, 0.6), sunlit(coat.body, 0.4)
    return [path(_NECK, fill=coat.body), airbrush([_NECK], 3.6, stroke("M-20 18Q-32 34-36 60", light, 11, opacity=0.6)),
            markings and airbrush([_NECK], 0.35, markings),
            airbrush([_NECK], 3.6, stroke("M-6 26Q-6 50 8 80", dark, 12)),
            airbrush([_NECK], 1.3, stroke("M-15 32Q-15 52-7 72", dark, 2.4, opacity=0.55),
                     stroke("M-48 58Q-30 62-18 84", dark, 2.4, opacity=0.35))]


def _loose_mane(coat):
    for index, (x, y) in reversed(list(enumerate(_CREST))):
        for dx, length, shine in ((-5, 1.15, 0), (0, 0.9, 0.16)):
            sweep = ((dx + 3, -2.5), (dx - 4, 1), (dx - 7, 10 * length), (dx - 7, 18 * length), (dx - 11, 25 * length))
            yield tapered([(x + across, y + down) for across, down in sweep], (3, 8, 8, 5, 0),
                          fill=sunlit(coat.hair, shine) if index % 2 else mix(coat.hair, coat.body, 0.3 - shine))


def _plaited_mane(coat):
    yield stroke(curve(*_CREST), coat.hair, 4)
    for x, y in _CREST[1:]:
        yield [circle(x - 1, y - 1.5, 4, fill=coat.hair), circle(x - 2, y - 2.6, 1.8, fill=sunlit(coat.hair, 0.3))]


def _forelock(coat):
    return [tapered([(-1, -2), (7, -1), (12, 5), (13 + reach, 9 + reach * 1.6)], (4, 6.5, 4.5, 0), fill=colour)
            for reach, colour in ((4, coat.hair), (-2, sunlit(coat.hair, 0.14)))]


def bust(coat, mane=_loose_mane, tack=(), markings=(), finery=()):
    """`tack` is in the head's own terms; `markings` lie on the neck, and `finery` over everything."""
    return group(_neck(coat, markings), mane(coat), SKULL.carry(head(coat), tack), _forelock(coat), finery,
                 filter=edge_light(1, opacity=0.55))


def _dapples():
    random = Random(5)
    return [circle(-52 + column * 7 + row % 2 * 3.5 + random.uniform(-1.4, 1.4),
                   16 + row * 6 + random.uniform(-1.4, 1.4),
                   random.uniform(1.3, 2.7), fill=WHITE, opacity=random.uniform(0.15, 0.45))
            for row in range(12) for column in range(8)]


def _patches():
    return [blob((-40, 10), (-22, 14), (-19, 27), (-25, 35), (-16, 44), (-20, 55), (-34, 52), (-55, 50), fill=MARKING),
            blob((10, 56), (-6, 60), (-14, 70), (-26, 76), (-20, 95), (14, 95), fill=MARKING)]


def _hood(colour):
    return [path("M2-1.6Q16-5.4 37-1.6Q39 10 35 22Q28 16 16 16Q6 16 1 10Z"
                 "M11.4 5a6.8 5.4 0 1 0 13.6 0a6.8 5.4 0 1 0-13.6 0Z",
                 fill=colour, fill_rule="evenodd"),
            ellipse(18.2, 5, 6.8, 5.4, fill="none", stroke=GOLD, stroke_width=1.4), star(31, 7, 3.8, 1.6, fill=GOLD)]


def _rosette(x, y, colour):
    return place(x, y, path("M-3 0L-7 15L-3 13L0 16L1 0ZM0 0L3 16L5.6 12.6L9 14L3 0Z", fill=shaded(colour, 0.2)),
                 star(0, 0, 7, 5.6, 14, fill=colour), circle(0, 0, 3.8, fill=CREAM), circle(0, 0, 2.2, fill=GOLD))


def _garland():
    for index in range(9):
        x, y = -54 + index * 7, 38 + index * 6.4 - 0.36 * index ** 2 + index % 2 * 3
        yield [ellipse(*polar(5.5, 150 * index, x, y), 4, 2.6, fill="#2c7a46"), circle(x, y, 5, fill="#c9273d"),
               place(x, y, stroke("M0 0a1 1 0 1 1 1.4 1a2.6 2.6 0 1 1 0-4", "#f4737d", 0.9), rotate=index * 70)]


def _champion_collar():
    return [stroke("M-56 44Q-34 68 1 63", GOLD_DARK, 7), stroke("M-56 43Q-34 67 1 62", GOLD, 4),
            circle(-18, 65, 8.4, fill=GOLD, stroke=GOLD_DARK), star(-18, 65.4, 6, 2.6, fill="#b3202f")]


def _horses():
    """Each horse's backdrop and bust."""
    return (
        ("#5aa7d6", bust(coats.PALOMINO)),
        ("#6fb36a", bust(coats.BAY, tack=bridle())),
        ("#3f8fa0", bust(coats.DUN, _plaited_mane, bridle(band=RED))),
        ("#5f7fd0", bust(coats.CHESTNUT, tack=bridle(band=TEAL), markings=_patches())),
        ("#b5543f", bust(coats.GREY, _plaited_mane, bridle(band=BLUE), _dapples(), _rosette(-17, 50, BLUE))),
        ("#e0a23c", bust(coats.LIVER, tack=[bridle(band=WHITE), _hood("#1f56b8")], finery=_rosette(-17, 52, RED))),
        ("#6a48b8", bust(coats.SNOW, tack=bridle(GOLD_DARK, "#c9273d"), finery=_garland())),
        ("#d8403c", bust(coats.RAVEN, tack=bridle(GOLD, GOLD), finery=_champion_collar())),
    )


def _seated(figure, **attributes):
    return place(104, 44, figure, scale=2.02, **attributes)


def horse(rank):
    backdrop, figure = _horses()[rank]
    return portrait(rank, backdrop, _seated(figure))


def assets():
    for rank in range(8):
        yield Picture(f"RaceHome/horse{rank + 1}@2x.png", partial(horse, rank))
    yield Picture("RaceHome/ico_horse_blank@2x.png", lambda: vacancy(_seated(bust(coats.BAY), filter=tint(SLATE))))
