"""The crouched jockey and the tack, drawn onto a galloping skeleton."""

from scenes.drawing import Bone, between, blob, curve, line, middle_joint, shaded, tapered
from scenes.gait import wave
from scenes.horse_head import BIT, LEATHER
from toolkit.palette import FROST, INK, WHITE
from toolkit.svg import circle, clip, group, linear, path, rect, stroke, text

SKIN = "#eeb68c"
BOOT = "#17141c"
THIGH, SHIN, UPPER_ARM, FOREARM, BACK = 42, 38, 27, 27, 50


def girth(body):
    return body.carry(stroke("M19 0Q24 20 22 39.6", FROST, 5, stroke_linecap="butt"))


def saddle(body, silks, number):
    cloth = "M-20-29Q4-26 28-35L30 2Q30 7 25 7L-14 8Q-19 8-19 3Z"
    return body.carry(
        path(cloth, fill=linear(silks.main, shaded(silks.main, 0.25)), stroke=silks.trim, stroke_width=2),
        number and text(-5, 1, str(number), 23, fill=silks.trim),
        path("M-6-33Q8-27 28-39L31-20Q22-12 12-20Q0-22-6-33Z", fill=LEATHER))


def _leg(hip, ankle):
    knee = middle_joint(hip, ankle, THIGH, SHIN, -1)
    boot_top = between(knee, ankle, 0.24)
    return [
        tapered([between(hip, knee, -0.24), hip, between(hip, knee, 0.5), knee], (13, 25, 20, 13),
                fill=linear(WHITE, WHITE, "#c4c6dc")),
        stroke(line(knee, boot_top), "#e2e3ef", 13),
        tapered([boot_top, between(knee, ankle, 0.55), ankle], (13, 12, 8), fill=BOOT),
        stroke(line(boot_top, between(knee, ankle, 0.34)), "#b06a36", 13, stroke_linecap="butt"),
        stroke(line(ankle, (ankle[0] + 14, ankle[1] + 3)), BOOT, 7.5),
    ]


def _jacket(back, silks):
    outline = curve((2, -12.5), (20, -16), (40, -14), (53, -8), (55, 4), (44, 13), (24, 11), (4, 12), closed=True)
    return back.carry(path(outline, fill=silks.main), group(
        rect(13, -20, 9, 40, fill=silks.trim), rect(30, -20, 8, 40, fill=silks.trim),
        rect(0, -2, 60, 16, fill=linear((0, INK, 0), (1, INK, 0.4))), clip_path=clip(path(outline))))


def _head(neck, silks):
    return neck.carry(
        blob((-8, -4), (10, -4), (11, 3), (13, 6), (10.4, 8), (8, 13), (0, 12), (-8, 5), fill=SKIN),
        stroke("M-3 0L4 12", BOOT, 1.2),
        path("M-13 3C-17-18 12-21 13-3L22-1Q18 1.6 10 0Z", fill=linear(silks.cap, silks.cap, shaded(silks.cap, 0.3))),
        stroke("M5 2.6H10.6", "#1b2340", 4))


def _arm(shoulder, hand, silks):
    elbow = middle_joint(shoulder, hand, UPPER_ARM, FOREARM, 1)
    sleeve = line(shoulder, elbow, between(elbow, hand, 0.8))
    return [stroke(line(between(shoulder, elbow, 0.3), elbow), shaded(silks.main, 0.35), 11.5),
            stroke(sleeve, silks.main, 9),
            stroke(line(between(shoulder, elbow, 0.4), between(shoulder, elbow, 0.7)), silks.trim, 10,
                   stroke_linecap="butt"),
            circle(*hand, 4.6, fill=WHITE)]


def rider(skeleton, silks):
    """The jockey's back floats almost level while the knees and arms take up the horse's motion."""
    time = skeleton.time
    hip = (-3 + 4 * wave(time, 6.5), -187 - 2 * wave(time, 11.5))
    back = Bone(*hip, -10 + 3 * wave(time, 7))
    hand, bit = skeleton.neck(46, -24), skeleton.head(*BIT)
    slack = between(hand, bit, 0.5)
    return [
        stroke(curve(hand, (slack[0], slack[1] + 5), bit), LEATHER, 1.6),
        _leg(hip, skeleton.body(13, -17)), _jacket(back, silks),
        _head(Bone(*back(BACK + 12, -6), 6), silks), _arm(back(BACK - 5, 0), hand, silks),
    ]
