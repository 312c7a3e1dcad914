"""The full-screen pictures.

All are 4:3 and shown at the screen's width, so a wide screen crops them: to the middle 60 % of their
height at the widest, or to the bottom 60 % for the loading picture, which stands on the screen's edge.
"""

from random import Random

from scenes import coats, racecourse
from scenes.coats import Silks
from scenes.drawing import edge_light, sunlit, tint
from scenes.horse import racehorse
from scenes.racecourse import SAND, cloud
from toolkit.assets import Picture
from toolkit.palette import (BLUE, GOLD, INK, NAVY_DARK, NIGHT, PURPLE, RED, SKY_GLOW, SKY_TOP, TEAL, TURF_DARK,
                             WHITE)
from toolkit.svg import blur, circle, document, ellipse, glow, group, linear, path, place, radial, rect

WIDTH, HEIGHT = 2048, 1536
HORIZON = 850
DUSK = "#1a1733"

# The field runs between the title and the buttons: x, ground, scale, moment of the stride, coat, silks, number.
FIELD = (
    (596, 950, 0.94, 10.4, coats.GREY, Silks(PURPLE, WHITE, PURPLE), 2),
    (1318, 968, 1.02, 7.2, coats.RAVEN, Silks(TEAL, WHITE, WHITE), 4),
    (240, 1022, 1.32, 2.2, coats.LIVER, Silks(BLUE, WHITE, GOLD), 3),
    (950, 994, 1.1, 5.2, coats.CHESTNUT, Silks(GOLD, NAVY_DARK, NAVY_DARK), 1),
    (1738, 1030, 1.66, 4.4, coats.BAY, Silks(RED, WHITE, RED), 5),
)


def _dust(x, y, scale):
    random = Random(x)
    puffs = (ellipse(random.uniform(-260, -70), random.uniform(-34, 0), random.uniform(30, 60), random.uniform(14, 28),
                     fill=glow(sunlit(SAND, 0.8), 0.7)) for _ in range(10))
    clods = (circle(random.uniform(-230, -110), random.uniform(-60, -4), random.uniform(1, 2.8), fill="#7d5031")
             for _ in range(14))
    return place(x, y, puffs, clods, scale=scale)


def running_horse(x, y, scale, moment, coat, silks, number):
    """A racehorse in the evening light, with its shadow and the dust it raises."""
    return [ellipse(x + 26 * scale, y + 4 * scale, 150 * scale, 10 * scale, fill="#2a1630", opacity=0.42,
                    filter=blur(3)),
            _dust(x, y, scale),
            place(x, y, group(racehorse(moment, coat, silks, number), filter=edge_light(2)), scale=scale)]


def _evening_course():
    return [
        racecourse.sky(WIDTH, HORIZON, top=60), racecourse.stars(WIDTH, 460, 130), racecourse.sun(400, 742, 74),
        cloud(250, 560, 1.1, 0.75), cloud(1760, 440, 1.2, 0.45), cloud(900, 690, 0.8, 0.7), cloud(520, 330, 0.9, 0.25),
        racecourse.hills(WIDTH, HORIZON, 110, "#a45c86", seed=4),
        racecourse.hills(WIDTH, HORIZON, 66, "#6d4379", seed=9),
        racecourse.treeline(0, 1300, HORIZON + 6, 46, "#3a3560", seed=2),
        racecourse.floodlight(1950, HORIZON, 400), racecourse.floodlight(90, HORIZON, 330),
        rect(0, HORIZON, WIDTH, 60, fill=linear("#7d9a4c", TURF_DARK)),
        group(racecourse.grandstand(1170, HORIZON + 20, 5, 0.47), filter=tint("#8f5888", 0.45)),
        racecourse.ground(WIDTH, 900, 1400, SAND, 1100), racecourse.rail(WIDTH, 908, 36, 110),
        rect(0, 1400, WIDTH, HEIGHT - 1400, fill=TURF_DARK), racecourse.rail(WIDTH, 1500, 126, 340),
        place(-80, 0, racecourse.hedge(WIDTH + 160, HEIGHT + 10, 110, racecourse.FLOWERS)),
        rect(0, 990, WIDTH, HEIGHT - 990, fill=linear((0, "#8a3a48", 0), (0.3, "#4a2244", 0.55),
                                                      (0.62, "#2e1c44", 0.72), (1, DUSK, 0.45))),
    ]


def _vignette(opacity):
    return rect(0, 0, WIDTH, HEIGHT, fill=radial((0.5, INK, 0), (1, INK, opacity), radius=0.75))


def home():
    return document(WIDTH, HEIGHT, _evening_course(), (running_horse(*runner) for runner in FIELD), _vignette(0.25))


def _behind_cards(softness, dusk, colour):
    """The empty course, out of focus and dim, so that the cards before it stand out."""
    # A blur thins out at the picture's edges, where what lies under it keeps the whole opaque.
    course = group(_evening_course())
    return document(WIDTH, HEIGHT, rect(0, 0, WIDTH, HEIGHT, fill=colour), course, group(course, filter=blur(softness)),
                    rect(0, 0, WIDTH, HEIGHT, fill=colour, opacity=dusk), _vignette(0.5))


def loading():
    """Riders on the skyline, to either side of the loader and above the tip."""
    skyline = 1126
    riders = ((250, 1.0, 10.6), (610, 1.16, 4.6), (1400, 1.1, 1.6), (1820, 1.2, 6))
    return document(
        WIDTH, HEIGHT, racecourse.sky(WIDTH, skyline, top=250), racecourse.stars(WIDTH, 800, 220),
        racecourse.sun(590, 980, 190), cloud(1620, 800, 1.3, 0.6), cloud(260, 740, 1, 0.5), cloud(1250, 480, 1.1, 0.2),
        racecourse.hills(WIDTH, skyline, 100, "#c06a82", seed=4),
        racecourse.treeline(0, WIDTH, skyline, 34, "#8a4c7c", seed=5),
        group(racecourse.rail(WIDTH, skyline, 46, 120), filter=tint("#4b2f63")),
        group((place(x, skyline + 2, racehorse(moment, coats.BAY, Silks(RED, WHITE, RED)), scale=scale)
               for x, scale, moment in riders), filter=tint(DUSK)),
        path(f"M0 {skyline - 2}H{WIDTH}V{HEIGHT}H0Z", fill=linear(DUSK, "#2a2148", INK)),
        ellipse(590, skyline + 40, 620, 46, fill=glow(SKY_GLOW, 0.16)))


def assets():
    yield Picture("HomeScene/bg_intro1@2x.jpg", home)
    yield Picture("Splash/bg_splashscreen@2x.png", loading, scale=0.75)
    yield Picture("StageSelect/bg_game_play@2x.jpg", lambda: _behind_cards(5, 0.34, NIGHT), scale=0.375)
    yield Picture("CommonUI/bg_menu_common@2x.png", lambda: _behind_cards(12, 0.5, SKY_TOP), scale=0.25)
