"""The pictures that the player chooses a way of playing from, and the smaller ones that dress the menus."""

from functools import partial

from scenes import coats, jockeys, racecourse
from scenes.backdrops import FIELD, running_horse
from scenes.coats import Silks
from scenes.drawing import tint
from scenes.horse import racehorse
from scenes.portraits import rays
from scenes.racecourse import GRASS, SAND
from toolkit.assets import Picture
from toolkit.palette import (BLUE, BROWN, CREAM, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MIST, NAVY, NAVY_DARK, NIGHT, RED,
                             TEAL, TURF_DARK, WHITE, darken, lighten)
from toolkit.svg import (circle, clip, document, ellipse, glow, group, linear, path, place, radial, rect, shadow, star,
                         stroke, text)

POSTER = (490, 667)
CAPTION_TOP = 510


def _framed(width, height, *children):
    window = {"x": 6, "y": 6, "width": width - 12, "height": height - 12, "rx": 32}
    return document(width, height, group(*children, clip_path=clip(rect(**window))),
                    rect(**window, fill="none", stroke=linear(GOLD_LIGHT, GOLD, GOLD_DARK), stroke_width=8))


def _poster(word, promise, *picture):
    width, height = POSTER
    return _framed(width, height, *picture, rect(0, CAPTION_TOP, width, height, fill=linear(NAVY_DARK, INK)),
                   rect(0, CAPTION_TOP, width, 5, fill=GOLD),
                   text(width / 2 + 4, 596, word, 82, fill=linear(CREAM, GOLD), letter_spacing=8),
                   text(width / 2, 640, promise, 33, fill=MIST, font_weight=500))


def _course(width, horizon, bottom, surface):
    return [racecourse.sky(width, horizon, top=-60), racecourse.sun(width * 0.2, horizon * 0.58, 30),
            racecourse.cloud(width * 0.7, horizon * 0.42, 0.5, 0.6),
            racecourse.hills(width * 2, horizon, 54, "#8a4c7c", seed=4),
            racecourse.treeline(0, width, horizon + 4, 30, "#3a3560", seed=2),
            rect(0, horizon, width, 30, fill=TURF_DARK), racecourse.ground(width, horizon + 20, bottom, surface, 170),
            racecourse.rail(width, horizon + 28, 30, 70)]


def race_poster():
    return _poster("RACE", "Run your own stable", _course(POSTER[0], 350, CAPTION_TOP, SAND),
                   running_horse(242, 462, 1.32, 5, coats.BAY, Silks(RED, WHITE, RED), 1))


def _coin_stack(x, y, coins):
    for coin in range(coins):
        yield place(x + (coin * 7 % 5 - 2) * 1.5, y - coin * 16,
                    path("M-54 0V14A54 19 0 0 0 54 14V0Z", fill=linear(GOLD, GOLD_DARK, BROWN, end=(1, 0))),
                    ellipse(0, 0, 54, 19, fill=linear(CREAM, GOLD)),
                    ellipse(0, 0, 40, 12.5, fill="none", stroke=GOLD_DARK, stroke_width=2.5))


def coin_heap():
    stacks = ((250, 196, 9), (140, 206, 6), (356, 208, 5), (72, 236, 2), (200, 244, 3), (312, 248, 2), (424, 240, 1))
    return document(500, 300, ellipse(250, 170, 250, 130, fill=glow(GOLD, 0.22)),
                    group((_coin_stack(*stack) for stack in stacks), filter=shadow(3, 6, 6)),
                    (star(x, y, size, size / 4, 4, fill=CREAM) for x, y, size in ((338, 70, 20), (104, 76, 14),
                                                                                 (436, 168, 11))))


def _betting_slip():
    teeth = "l-13 12l-13-12" * 10
    return group(
        path(f"M-130-170H130V160{teeth}Z", fill=linear(WHITE, CREAM)), rect(-130, -170, 260, 66, fill=RED),
        text(0, -121, "TO WIN", 46, fill=WHITE, letter_spacing=3),
        place(0, 52, racehorse(4.6, coats.BAY, Silks(RED, WHITE, RED)), scale=0.62, filter=tint(NAVY)),
        stroke("M-104 72H104", MIST, 3, stroke_dasharray="8 9"),
        (star(x, 112, 19, 8, fill=GOLD_DARK) for x in (-48, 0, 48)),
        filter=shadow(4, 10, 10))


def bet_poster():
    width, _ = POSTER
    return _poster("BET", "Back the winner",
                   rect(0, 0, width, CAPTION_TOP, fill=radial("#4fc08a", "#1f7a55", "#0f3a34", radius=0.75)),
                   rays(width / 2, 250, 460, 16, 0.07), place(238, 230, _betting_slip(), rotate=-8),
                   group(_coin_stack(402, 440, 9), _coin_stack(88, 452, 5), _coin_stack(312, 470, 4),
                         _coin_stack(186, 474, 2), filter=shadow(3, 6, 6)),
                   (star(x, y, size, size / 4, 4, fill=CREAM) for x, y, size in ((428, 230, 24), (56, 300, 17),
                                                                                (420, 80, 13))))


def _spotlight(width, height, colour):
    return rect(0, 0, width, height, fill=radial(lighten(colour, 0.3), colour, darken(colour, 0.55), radius=0.75))


def solo():
    return _framed(288, 326, _spotlight(288, 326, TEAL), rays(144, 150, 260, 14, 0.08),
                   place(144, 146, jockeys.bust(jockeys.JOCKEYS[3]), scale=1.5))


def _globe(x, y, radius):
    parallels = (stroke(f"M{-radius} {level * radius}H{radius}", WHITE, 3) for level in (-0.66, -0.33, 0, 0.33))
    meridians = (ellipse(0, 0, radius * share, radius, fill="none", stroke=WHITE, stroke_width=3)
                 for share in (0.36, 0.72, 0.99))
    return place(x, y, circle(0, 0, radius, fill=lighten(BLUE, 0.25)),
                 group(parallels, meridians, opacity=0.45, clip_path=clip(circle(0, 0, radius))))


def multiplayer():
    rivals = (place(x, 196, jockeys.bust(jockeys.JOCKEYS[index]), scale=1.08) for x, index in ((94, 2), (362, 1)))
    return _framed(456, 326, _spotlight(456, 326, darken(BLUE, 0.15)), _globe(228, 200, 176), rivals,
                   place(228, 166, jockeys.bust(jockeys.JOCKEYS[5]), scale=1.32, filter=shadow(0, 0, 5, 0.6, NIGHT)))


def thumbnail(surface, coat):
    return _framed(400, 400, _course(400, 150, 400, surface),
                   running_horse(204, 330, 0.95, 4.8, coat, Silks(BLUE, WHITE, BLUE), 3))


def banner_course():
    """Stretched to the screen's shape, so it holds nothing round; the field is laid over it."""
    width, height, horizon = 1110, 204, 112
    window = {"x": 2, "y": 2, "width": width - 4, "height": height - 4, "rx": 15}
    course = [racecourse.sky(width, horizon, top=-70), racecourse.cloud(180, 52, 0.5, 0.6),
              racecourse.cloud(860, 36, 0.6, 0.45), racecourse.hills(width, horizon, 40, "#8a4c7c", seed=4),
              racecourse.treeline(0, width, horizon + 4, 20, "#3a3560", seed=2),
              rect(0, horizon, width, 24, fill=TURF_DARK), racecourse.ground(width, horizon + 14, height, GRASS, 200),
              racecourse.rail(width, horizon + 22, 20, 60),
              rect(0, 0, width, height, fill=linear((0, NIGHT, 0.6), (0.25, NIGHT, 0.1), (0.75, NIGHT, 0.1),
                                                    (1, NIGHT, 0.6), end=(1, 0)))]
    return document(width, height, group(course, clip_path=clip(rect(**window))),
                    rect(**window, fill="none", stroke=linear(GOLD_LIGHT, GOLD_DARK), stroke_width=2.6))


def banner_field():
    places = ((385, 206, 0.6), (735, 208, 0.62), (215, 228, 0.7), (555, 230, 0.72), (935, 234, 0.8))
    return document(1110, 250, (running_horse(*spot, *runner[3:]) for spot, runner in zip(places, FIELD)))


def runner_emblem():
    """White, for the runner cards to tint."""
    figure = racehorse(4.6, coats.BAY, Silks(RED, WHITE, RED))
    return document(280, 184, place(142, 180, group(figure, filter=tint(WHITE)), scale=0.76))


def assets():
    yield Picture("StageSelect/banner_course.png", banner_course)
    yield Picture("StageSelect/banner_field.png", banner_field)
    yield Picture("Shop/coin_heap.png", coin_heap, scale=0.9)
    yield Picture("BetLobby/runner_emblem.png", runner_emblem)
    yield Picture("GameNBetSelect/race_mode_selectio@2x.png", race_poster)
    yield Picture("GameNBetSelect/bet_mode_selectio@2x.png", bet_poster)
    yield Picture("GameNBetSelect/ico_solo_mode@2x.png", solo)
    yield Picture("GameNBetSelect/ico_multy_mode@2x.png", multiplayer)
    yield Picture("CommonUI/thumb_dirt_track@2x.png", partial(thumbnail, SAND, coats.RAVEN))
    yield Picture("CommonUI/thumb_turf_track@2x.png", partial(thumbnail, GRASS, coats.CHESTNUT))
