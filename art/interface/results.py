"""The race board with its lane markers, the outcome dialog and the results table."""

from interface import emblems
from interface.materials import EXPERIENCE, GOLD, NAVY, SILVER, enamel
from interface.surfaces import FINE_DETAIL, PANEL_DETAIL, band, panel
from toolkit.assets import Picture
from toolkit.palette import BLUE, FROST, INK, LANES, MIST, NAVY_DARK, NIGHT, SLATE, WHITE
from toolkit.svg import (circle, document, glow, group, linear, path, place, polar, polygon, radial, rect, shadow,
                         stroke, text)


def race_board():
    width, height = 1600, 150
    start, finish = width * 0.1, width * 0.94
    pitch = height * (0.16 + 0.2 / 6)

    def lane(index, colour):
        y = height / 2 + (index - 2) * pitch
        return [
            rect(0, y - pitch / 2, width, pitch, fill=WHITE, opacity=0.045) if index % 2 else None,
            rect(start, y - 1, finish - start, 2, fill=colour, opacity=0.28)
        ]

    square = height / 20
    chequers = (rect(finish + (column - 1) * square, row * square, square, square,
                     fill=(INK, FROST)[(row + column) % 2]) for row in range(20) for column in range(2))
    furlongs = "".join(f"M{start + (finish - start) * step / 8:.1f} 4V{height - 4}" for step in range(1, 8))
    board = rect(0, 0, width, height, fill=linear((0, NAVY_DARK), (1, NIGHT)))
    margins = group(rect(0, 0, start, height), rect(finish, 0, width - finish, height), fill=INK, opacity=0.6)
    lanes = [lane(index, colour) for index, (colour, _) in enumerate(LANES)]
    start_line = rect(start - 1, 0, 2, height, fill=MIST, opacity=0.7)
    trim = [rect(0, y, width, 2, fill=linear(GOLD.dark, GOLD.light, GOLD.dark, end=(1, 0))) for y in (0, height - 2)]
    return document(width, height, board, margins, lanes,
                    stroke(furlongs, SLATE, 1.2, opacity=0.45, stroke_dasharray="3 5"), start_line,
                    group(chequers, opacity=0.85), trim)


def lane_marker(number, colour, ink):
    face = enamel(colour)
    return document(48, 48, circle(24, 24, 23.5, fill=INK),
                    circle(24, 24, 20.8, fill=linear(face.light, face.base), stroke=WHITE, stroke_width=2.6),
                    text(24, 36, str(number), 34, fill=ink))


def outcome_dialog():
    """A wreath round the finishing place, and room for the rewards. The next button straddles the right edge."""
    width, height = 288, 163
    left, right = width * 0.0425, width * 0.9575
    x, y = width * 0.318, height * 0.505
    rays = (polygon(((x, y), polar(130, turn, x, y), polar(130, turn + 9, x, y))) for turn in range(0, 360, 18))
    fading = radial((0, "#8fb4ff", 0.45), (1, "#8fb4ff", 0), centre=(x, y), radius=125, absolute=True)
    sunburst = [group(rays, fill=fading), circle(x, y, 85, fill=glow(BLUE, 0.55))]
    medal = circle(x, y, 38, fill=radial(NAVY.base, NIGHT, centre=(0.4, 0.3), radius=0.8), stroke=GOLD.rim(),
                   stroke_width=2, filter=shadow(0.5, 2, 2))
    wreath = place(x, y, emblems.laurel(46, 8, 11, first=214, last=302))
    ribbon = path("M-60-8H60L55 0L60 8H-60L-55 0Z", fill=linear(NIGHT, INK), stroke=linear(GOLD.light, GOLD.dark),
                  stroke_width=0.6, filter=shadow(0, 1, 1))
    verdict = place(width * 0.322, height * 0.8385, ribbon)
    return document(width, height, panel(left, 0, right, height, sunburst, medal, wreath, verdict))


def reward_box(accent, emblem=None):
    width, height = 382, 91
    rim = {"stroke": accent.rim(), "stroke_width": 3.5}
    plate = rect(2, 6, width - 4, height - 12, rx=39, fill=linear(NAVY.base, NAVY.dark), **rim)
    gloss = rect(40, 12, width - 66, 30, rx=15, fill=linear((0, WHITE, 0.12), (1, WHITE, 0.01)))
    socket = [circle(0, 0, 43, fill=radial(NAVY.dark, INK), **rim), circle(0, 0, 42, fill=glow(accent.base, 0.5))]
    return document(width, height, plate, gloss, place(46, height / 2, socket, place(0, 0, emblem, scale=0.72)))


def results_table(width, height):

    def row(index):
        top = height * (0.35 + 0.11 * index)
        fill = linear((0, BLUE, 0.55), (1, BLUE, 0.12), end=(1, 0)) if index == 0 else SLATE
        return rect(width * 0.03, top, width * 0.94, height * 0.1, rx=3, fill=fill, opacity=1 if index == 0 else 0.14,
                    stroke=GOLD.base if index == 0 else None, stroke_width=0.5)

    winners_cup = place(width * 0.064, height * 0.4, emblems.cup(GOLD), scale=height * 0.00075)
    return document(
        width, height,
        panel(0, 0, width, height, band(width, 0, height * 0.14, rule=GOLD.base), map(row, range(5)), winners_cup))


def assets():
    yield Picture("RaceResult/race_status_bg@2x.png", race_board())
    for number, colours in enumerate(LANES, 1):
        yield Picture(f"RaceResult/race_status_mark{number}@2x.png", lane_marker(number, *colours))
    yield Picture("RaceResult/game_result_popupbg@2x.png", outcome_dialog(), FINE_DETAIL)
    yield Picture("RaceResult/money_score_container@2x.png", reward_box(GOLD, emblems.coin()))
    yield Picture("RaceResult/xp_score_container@2x.png", reward_box(EXPERIENCE, emblems.experience()))
    yield Picture("RaceResult/game_result_score_bg@2x.png", reward_box(SILVER))
    yield Picture("RaceResult/result_screen_bg@2x.png", results_table(305, 166), PANEL_DETAIL)
    yield Picture("RaceResult/result_screen_bg@1x.png", results_table(343, 186), PANEL_DETAIL)
