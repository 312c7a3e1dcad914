"""The skeleton of a galloping horse at any moment of its stride.

Lengths are centimetres; the horse faces right with the ground at y = 0. Time counts in frames.
The gait is the racehorse's transverse gallop: far hind, near hind, far fore, near fore, and then
a flight with all four legs gathered.
"""

import math
from dataclasses import dataclass

from scenes.drawing import Bone

STRIDE_FRAMES = 13
STANCE_FRAMES = 3.6

# One row a frame from the hoof's landing: each bone's degrees from hanging straight, forwards positive.
FORE_LENGTHS = (31, 45, 30, 20)
FORE_SWING = (
    # upper arm, forearm, cannon, pastern
    (-8, 30, 30, 46),
    (-24, 12, 12, 54),
    (-38, -7, -7, 42),
    (-52, -25, -25, 6),
    (-62, -38, -42, -48),
    (-66, -36, -66, -115),
    (-60, -16, -90, -150),
    (-48, 12, -96, -160),
    (-32, 43, -76, -140),
    (-15, 70, -40, -100),
    (0, 80, 8, -40),
    (6, 70, 50, 32),
    (2, 50, 52, 60),
)
HIND_LENGTHS = (39, 50, 38, 20)
HIND_SWING = (
    # thigh, gaskin, cannon, pastern
    (54, -8, 32, 50),
    (44, -24, 20, 60),
    (28, -40, 2, 48),
    (12, -50, -16, 14),
    (-2, -52, -32, -36),
    (-8, -60, -44, -85),
    (-4, -74, -46, -112),
    (12, -84, -32, -110),
    (32, -82, -6, -88),
    (52, -68, 24, -50),
    (66, -48, 48, -2),
    (70, -28, 56, 40),
    (64, -14, 46, 56),
)

# When each hoof lands.
FAR_HIND, NEAR_HIND, FAR_FORE, NEAR_FORE = 0, 1.6, 3.6, 5.6


@dataclass(frozen=True)
class Skeleton:
    """Each leg is its four bones from the top, and then the sole of the hoof."""

    time: float
    body: Bone
    neck: Bone
    head: Bone
    far_hind: tuple
    near_hind: tuple
    far_fore: tuple
    near_fore: tuple


def wave(time, peak):
    """Swings between -1 and 1 once a stride, and is 1 at the time `peak`."""
    return math.cos(2 * math.pi * (time - peak) / STRIDE_FRAMES)


def _angles(swing, time):
    """The table's row at any time, on a Catmull-Rom spline that closes on itself."""
    frame, t = math.floor(time), time % 1
    rows = (swing[(frame + offset) % STRIDE_FRAMES] for offset in (-1, 0, 1, 2))
    return [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
            for a, b, c, d in zip(*rows)]


def _leg(root, lengths, swing, time):
    angles = _angles(swing, time)
    drop = sum(length * math.cos(math.radians(angle)) for length, angle in zip(lengths, angles))

    # The leg gives or stretches a little, so that a hoof which bears weight is exactly on the ground.
    off_ground = abs((time - STANCE_FRAMES / 2 + STRIDE_FRAMES / 2) % STRIDE_FRAMES - STRIDE_FRAMES / 2)
    planted = min(1, max(0, STANCE_FRAMES / 2 + 1 - off_ground))
    gap = -root[1] - drop
    give = gap if gap < 0 else gap * planted

    bones, joint = [], (root[0], root[1] + give * 0.5)
    for length, angle in zip(lengths, angles):
        bones.append(Bone(*joint, 90 - angle))
        x, y = bones[-1](length)
        joint = x, y + give * 0.125
    return (*bones, Bone(*joint, bones[-1].angle))


def _foreleg(body, time):
    blade_swing = 0.22 * (_angles(FORE_SWING, time)[0] + 38)
    return _leg(body(64 + blade_swing, 8 - blade_swing * 0.5), FORE_LENGTHS, FORE_SWING, time)


def _hind_leg(body, time):
    tuck = 0.1 * (_angles(HIND_SWING, time)[0] - 28)
    return _leg(body(-58 + tuck, -5), HIND_LENGTHS, HIND_SWING, time)


def gallop(time):
    """The body rocks up off the hind legs and down onto the fore, and the neck pumps against it."""
    body = Bone(0, -124 - 4.5 * wave(time, 11), -4.5 * wave(time, 1))
    neck = Bone(*body(50, -4), -27 - 7 * wave(time, 0.2))
    head = Bone(*neck(84, -10), 39 + 4 * wave(time, 12))
    return Skeleton(time, body, neck, head,
                    _hind_leg(body, time - FAR_HIND), _hind_leg(body, time - NEAR_HIND),
                    _foreleg(body, time - FAR_FORE), _foreleg(body, time - NEAR_FORE))
