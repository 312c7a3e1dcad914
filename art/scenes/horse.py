"""A whole racehorse: muscle, hair and tack on the skeleton of `gait`."""

from scenes.drawing import Bone, airbrush, between, curve, line, shaded, sunlit, tapered
from scenes.gait import gallop, wave
from scenes.horse_head import MARKING, bridle, head
from scenes.rider import girth, rider, saddle
from toolkit.svg import clip, ellipse, group, linear, path, stroke

HOOF = "#33282b"
FAR_SIDE_SHADE = 0.42


def _joint(upper, lower):
    """The joint at the top of `lower`, turned half way between the two bones."""
    return Bone(lower.x, lower.y, (upper.angle + lower.angle) / 2)


def _foot(cannon, pastern):
    """Down the front of the fetlock and pastern, and up their back."""
    fetlock = _joint(cannon, pastern)
    return [fetlock(-7, -3.9), fetlock(0, -5), pastern(7, -4), pastern(14, -5), pastern(12.5, 5), pastern(8, 4),
            fetlock(1, 6.4), fetlock(-8, 4.4)]


def _foreleg_outline(body, leg):
    arm, forearm, cannon, pastern, _ = leg
    knee = _joint(forearm, cannon)
    fold = max(0, cannon.angle - forearm.angle) / 110
    return curve(body(44, -26), body(59, -13), arm(1, -9), arm(15, -12), forearm(10, -11), forearm(22, -8.6),
                 forearm(35, -5.4), forearm(42.5, -6), knee(0, -6.3), cannon(2.5, -5.6), cannon(9, -4),
                 *_foot(cannon, pastern), cannon(11, 4.2), knee(0, 5.6 + 3 * fold), forearm(33, 5.2),
                 forearm(19, 8.4), forearm(3, 11.5), arm(24, 17), body(30, -4), closed=True)


def _hind_leg_outline(body, leg):
    thigh, gaskin, cannon, pastern, _ = leg
    stifle, hock = _joint(thigh, gaskin), _joint(gaskin, cannon)
    hamstring = between(body(-86, 4), gaskin(14, 17), 0.58)
    return curve(body(-54, -31), body(-37, -20), thigh(22, -19), stifle(1, -12), gaskin(18, -10.5), gaskin(38, -6),
                 hock(0, -6.6), cannon(10, -4.4), *_foot(cannon, pastern), cannon(12, 5), hock(1, 7.4), hock(-6, 10),
                 gaskin(37, 7.6), gaskin(25, 12.5), hamstring, body(-85, -5), body(-77, -24), closed=True)


def _trunk_outline(skeleton):
    body, neck, skull = skeleton.body, skeleton.neck, skeleton.head
    return curve(body(32, -36), neck(23, -29), neck(47, -23.5), neck(68, -17), skull(2, -1), skull(16, 10),
                 skull(15, 27), skull(7, 28), neck(48, 12.5), neck(26, 19), body(78, 11), body(72, 27), body(54, 37),
                 body(28, 40), body(-4, 35), body(-32, 24), body(-56, 10), body(-74, -4), body(-77, -23),
                 body(-56, -34), body(-28, -30), body(2, -27), closed=True)


def _lower_leg(leg, outline, coat, sock):
    """The dark points, a white sock and the hoof."""
    _, upper, cannon, pastern, sole = leg
    points = linear((0, coat.points, 0), (1, coat.points), start=upper(20), end=upper(40), absolute=True)
    return [
        group(stroke(line(upper(20), cannon(0)), points, 28),
              stroke(line(cannon(3), pastern(0), sole(0)), coat.points, 17),
              sock and stroke(line(cannon(17), pastern(0), sole(0)), sock, 17, stroke_linecap="butt"),
              clip_path=clip(path(outline))),
        sole.carry(path("M-7-5L2.6-6.6L-2.6 5.8L-8.4 5Z", fill=HOOF, stroke=HOOF, stroke_linejoin="round")),
    ]


def _far_leg(leg, outline, coat):
    sock = coat.socks and shaded(MARKING, 0.25)
    return [path(outline, fill=shaded(coat.body, FAR_SIDE_SHADE)), _lower_leg(leg, outline, coat, sock)]


def _trunk_muscles(skeleton, coat, outline):
    body, neck = skeleton.body, skeleton.neck
    dark, light = shaded(coat.body, 0.6), sunlit(coat.body, 0.4)
    return [
        airbrush([outline], 6, stroke(curve(body(-40, 22), body(0, 38), body(40, 42), body(74, 30)), dark, 20),
                 stroke(curve(neck(22, 24), neck(44, 16), neck(64, 14)), dark, 11),
                 stroke(curve(body(-30, -14), body(0, -4), body(24, -4)), light, 16, opacity=0.6)),
        airbrush([outline], 2.2, stroke(curve(neck(20, -15), neck(44, -13), neck(66, -8)), light, 8, opacity=0.65),
                 stroke(curve(neck(22, 11), neck(42, 6), neck(60, 5)), dark, 2.6, opacity=0.6),
                 stroke(curve(body(-28, -12), body(-25, 4), body(-29, 22)), dark, 6, opacity=0.5)),
    ]


def _shoulder(skeleton, coat):
    body, leg = skeleton.body, skeleton.near_fore
    arm, forearm = leg[:2]
    outline = _foreleg_outline(body, leg)
    dark, light = shaded(coat.body, 0.6), sunlit(coat.body, 0.42)
    skin = linear((0, coat.body, 0), (1, coat.body), start=body(50, -18), end=body(50, 10), absolute=True)
    return [
        path(outline, fill=skin),
        airbrush([outline], 2.4, stroke(curve(body(46, -16), body(56, -5), arm(2, -3)), light, 12, opacity=0.45),
                 stroke(curve(body(31, -2), arm(24, 17), forearm(3, 12), forearm(34, 7)), dark, 6, opacity=0.75),
                 stroke(line(arm(13, 3), arm(18, 8)), light, 9, opacity=0.4),
                 stroke(curve(arm(14, -12), arm(24, -4), arm(27, 6)), dark, 3, opacity=0.5),
                 stroke(line(forearm(8, -4), forearm(27, -3)), light, 5, opacity=0.6)),
        _lower_leg(leg, outline, coat, coat.socks and MARKING),
    ]


def _quarters(skeleton, coat):
    body, leg = skeleton.body, skeleton.near_hind
    thigh, gaskin = leg[:2]
    outline = _hind_leg_outline(body, leg)
    dark, light = shaded(coat.body, 0.6), sunlit(coat.body, 0.45)
    return [
        path(outline, fill=coat.body),
        airbrush([outline], 4.5, body.carry(ellipse(-58, -16, 19, 10, fill=light, opacity=0.85)),
                 stroke(line(thigh(10, -5), thigh(28, -5)), light, 13, opacity=0.45),
                 stroke(curve(body(-88, 2), gaskin(14, 22), gaskin(34, 11)), dark, 9, opacity=0.7)),
        airbrush([outline], 1.8, stroke(curve(body(-72, -10), thigh(18, 13), thigh(34, 11)), dark, 2.6, opacity=0.5),
                 stroke(curve(thigh(22, -20), thigh(39, -13), gaskin(16, -12)), dark, 4, opacity=0.6),
                 stroke(line(gaskin(10, -1), gaskin(28, 0)), light, 5, opacity=0.5),
                 stroke(line(gaskin(30, 5), gaskin(44, 3)), dark, 2.4, opacity=0.7)),
        _lower_leg(leg, outline, coat, coat.socks and MARKING),
    ]


def _lock(root, heading, length, widths, sway, time, colour):
    """Hair streaming from `root`; a ripple runs down it once a stride."""
    spine = [root]
    for step in range(1, len(widths)):
        ripple = sway * wave(time, 1.9 * step) * step / len(widths)
        spine.append(Bone(*spine[-1], heading(step) + ripple)(length / (len(widths) - 1)))
    return tapered(spine, widths, fill=colour)


def _tail(skeleton, coat):
    dock = skeleton.body(-74, -24)
    for droop, length, lag, shine in ((15, 70, 1.2, 0), (10, 82, 0.6, 0.1), (2, 74, -0.5, 0), (6, 88, 0, 0.04),
                                      (5, 62, 0.2, 0.2)):
        yield _lock(dock, lambda step: 208 - droop * step - 4 * min(step, 3), length,
                    (7, 9, 13 - shine * 35, 13 - shine * 35, 8 - shine * 20, 0), 30, skeleton.time - 5 - lag,
                    sunlit(coat.hair, shine))


def _mane(skeleton, coat):
    neck = skeleton.neck
    for index in range(10):
        root = neck(82 - index * 6.2, -8.5 - index * 1.9)
        yield _lock(root, lambda step: neck.angle + 268 - 15 * step, 23 + 4 * (index % 3), (8, 8.5, 5, 0), 24,
                    skeleton.time - index * 0.9, sunlit(coat.hair, 0.1 * (index % 2)))


def racehorse(time, coat, silks, number=None):
    """Horse and jockey at `time` frames into the stride, in the units of `gait`."""
    skeleton = gallop(time)
    body, trunk = skeleton.body, _trunk_outline(skeleton)
    return group(
        _far_leg(skeleton.far_hind, _hind_leg_outline(body, skeleton.far_hind), coat),
        _far_leg(skeleton.far_fore, _foreleg_outline(body, skeleton.far_fore), coat),
        _tail(skeleton, coat), path(trunk, fill=coat.body), _trunk_muscles(skeleton, coat, trunk),
        _quarters(skeleton, coat), girth(body), _shoulder(skeleton, coat), _mane(skeleton, coat),
        skeleton.head.carry(head(coat, ear_tilt=-74), bridle(band=silks.main)),
        saddle(body, silks, number), rider(skeleton, silks))
