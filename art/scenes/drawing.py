"""What the illustrations share: bones to hang outlines on, curves through points, and the light."""

import math
from dataclasses import dataclass

from toolkit.palette import darken, mix
from toolkit.svg import blur, clip, define, element, group, number, path

SUNLIGHT = "#ffd9a0"


@dataclass(frozen=True)
class Bone:
    """An origin and a direction, in degrees clockwise from "to the right".

    Calling it turns a point in its own terms (along it, and across to its right) into picture units.
    """

    x: float
    y: float
    angle: float = 0

    def __call__(self, along, across=0):
        cos, sin = math.cos(math.radians(self.angle)), math.sin(math.radians(self.angle))
        return self.x + along * cos - across * sin, self.y + along * sin + across * cos

    def carry(self, *children):
        """The children, drawn in this bone's own terms."""
        return group(*children, transform=f"translate({self.x:.2f} {self.y:.2f}) rotate({self.angle:.2f})")


def middle_joint(root, tip, upper, lower, bend):
    """Where the elbow or knee of a two-part limb lies. `bend` is 1 or -1, for the side it points to."""
    reach = min(math.dist(root, tip), upper + lower - 0.01)
    heading = math.atan2(tip[1] - root[1], tip[0] - root[0])
    opening = math.acos((upper ** 2 + reach ** 2 - lower ** 2) / (2 * upper * reach))
    return Bone(*root, math.degrees(heading + bend * opening))(upper)


def between(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def _pair(point):
    return f"{number(float(point[0]))} {number(float(point[1]))}"


def line(*points):
    return "M" + "L".join(map(_pair, points))


def curve(*points, closed=False):
    """A smooth outline through the points. A point given twice in a row becomes a corner."""
    def at(index):
        return points[index % len(points) if closed else max(0, min(index, len(points) - 1))]

    def handle(before, point, after):
        # Sized by the near span alone, so that a short span beside a long one does not loop.
        if point == before or point == after:
            return point
        share = math.dist(point, after) / (math.dist(before, point) + math.dist(point, after)) / 2.8
        return point[0] + (after[0] - before[0]) * share, point[1] + (after[1] - before[1]) * share

    spans = (f"C{_pair(handle(at(i - 1), at(i), at(i + 1)))} {_pair(handle(at(i + 2), at(i + 1), at(i)))} "
             f"{_pair(at(i + 1))}" for i in range(len(points) - (not closed)))
    return f"M{_pair(points[0])}{''.join(spans)}{'Z' if closed else ''}"


def blob(*points, **attributes):
    return path(curve(*points, closed=True), **attributes)


def tapered(spine, widths, **attributes):
    """A lock of hair or a sleeve: a shape along the `spine` points, as wide as `widths` at each."""
    left, right = [], []
    for index, (point, width) in enumerate(zip(spine, widths)):
        before, after = spine[max(index - 1, 0)], spine[min(index + 1, len(spine) - 1)]
        bone = Bone(*point, math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])))
        left.append(bone(0, -width / 2))
        right.append(bone(0, width / 2))
    return blob(*left, *reversed(right), **attributes)


def sunlit(colour, amount):
    return mix(colour, SUNLIGHT, amount)


def shaded(colour, amount):
    return darken(mix(colour, "#3a1f4d", amount * 0.5), amount * 0.7)


def airbrush(outlines, softness, *marks):
    """Soft marks that stay inside the outlines."""
    return group(group(*marks, filter=blur(softness)), clip_path=clip(path(outline) for outline in outlines))


def edge_light(width, colour=SUNLIGHT, opacity=0.7, towards=(-0.5, -1)):
    """A filter that lights the edges of a figure which face `towards` the sun."""
    return define(
        "filter",
        element("feOffset", in_="SourceAlpha", dx=-towards[0] * width, dy=-towards[1] * width),
        element("feGaussianBlur", stdDeviation=width * 0.3, result="unlit"),
        element("feFlood", flood_color=colour, flood_opacity=opacity),
        element("feComposite", in2="unlit", operator="out"),
        element("feComposite", in2="SourceGraphic", operator="atop"),
        color_interpolation_filters="sRGB")


def tint(colour, amount=1):
    """A filter that washes a figure with one colour: haze in part, a silhouette in full."""
    return define("filter", element("feFlood", flood_color=colour, flood_opacity=amount),
                  element("feComposite", in2="SourceGraphic", operator="atop"), color_interpolation_filters="sRGB")
