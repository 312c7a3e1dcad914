"""Small functions that write SVG as text.

Keyword arguments become attributes (`stroke_width` is "stroke-width"; None is left out). Children
are strings or any nesting of lists and generators of them. Gradients, filters and clips are plain
values that carry their own definition, so there is no list of definitions to keep:

    rect(0, 0, 200, 80, rx=16, fill=linear(GOLD_LIGHT, GOLD), filter=shadow(0, 4, 6))
"""

import hashlib
import math
import re
from xml.sax.saxutils import escape

from toolkit.palette import BLACK

# A definition travels inside the attribute that uses it, between these marks, until `document`
# lifts it out.
_OPEN, _CLOSE = "\x02", "\x03"
_INNERMOST_DEFINITION = re.compile(f"{_OPEN}([^{_OPEN}{_CLOSE}]*){_CLOSE}")
_ROOMY_FILTER = {"x": "-60%", "y": "-60%", "width": "220%", "height": "220%"}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def join(*children):
    return "".join(child if isinstance(child, str) else join(*child) for child in children if child)


def element(tag, *children, **attributes):
    written = "".join(f' {name.rstrip("_").replace("_", "-")}="{number(value)}"'
                      for name, value in attributes.items() if value is not None)
    return f"<{tag}{written}>{join(*children)}</{tag}>"


def define(tag, *children, **attributes):
    """A gradient, filter, clip, mask or pattern, as the value of the attribute that uses it."""
    return _OPEN + element(tag, *children, **attributes) + _CLOSE


def document(width, height, *children):
    """A whole picture, `width` by `height` units, with y pointing down."""
    definitions = {}

    def lift(match):
        name = "d" + hashlib.sha1(match[1].encode()).hexdigest()[:10]
        definitions[name] = re.sub(r"^<\w+", rf'\g<0> id="{name}"', match[1])
        return f"url(#{name})"

    body, lifted = join(*children), True
    while lifted:
        body, lifted = _INNERMOST_DEFINITION.subn(lift, body)
    return element("svg", element("defs", definitions.values()), body, xmlns="http://www.w3.org/2000/svg",
                   width=width, height=height, viewBox=f"0 0 {number(width)} {number(height)}")


def group(*children, **attributes):
    return element("g", *children, **attributes)


def place(x, y, *children, scale=1, rotate=0, flip=False, **attributes):
    """The children with their origin at (x, y), scaled, mirrored left to right and turned clockwise."""
    across = -scale if flip else scale
    transform = f"translate({number(x)} {number(y)}) rotate({number(rotate)}) scale({across:.5f} {scale:.5f})"
    return group(*children, transform=transform, **attributes)


def rect(x, y, width, height, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, **attributes)


def circle(x, y, radius, **attributes):
    return element("circle", cx=x, cy=y, r=radius, **attributes)


def ellipse(x, y, radius_x, radius_y, **attributes):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **attributes)


def path(outline, **attributes):
    return element("path", d=outline, **attributes)


def stroke(outline, colour, width, **attributes):
    """An unfilled path with round ends and corners."""
    style = {"fill": "none", "stroke_linecap": "round", "stroke_linejoin": "round", **attributes}
    return path(outline, stroke=colour, stroke_width=width, **style)


def polygon(points, **attributes):
    return element("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), **attributes)


def polar(radius, degrees, x=0, y=0):
    """The point `radius` away from (x, y), `degrees` clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5, **attributes):
    corners = (polar(inner if index % 2 else outer, index * 180 / points, x, y) for index in range(2 * points))
    return polygon(corners, **attributes)


def text(x, y, words, size, **attributes):
    """Heavy lettering, centred on x, with its baseline at y."""
    style = {"font_family": "Roboto", "font_weight": 900, "text_anchor": "middle", **attributes}
    return element("text", escape(words), x=x, y=y, font_size=size, **style)


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


def linear(*stops, start=(0, 0), end=(0, 1), absolute=False):
    """A gradient, top to bottom unless told otherwise.

    A stop is a colour (spread evenly), (offset, colour) or (offset, colour, opacity). Positions are
    fractions of the shape's box, or picture units when `absolute`.
    """
    return define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                  gradientUnits="userSpaceOnUse" if absolute else None)


def radial(*stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
    """A gradient from the centre outwards; stops and positions as for `linear`."""
    return define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                  gradientUnits="userSpaceOnUse" if absolute else None)


def glow(colour, opacity=1):
    """A fill that fades from the middle of a shape to nothing at its edge."""
    return radial((0, colour, opacity), (0.5, colour, opacity * 0.35), (1, colour, 0))


def blur(radius):
    return define("filter", element("feGaussianBlur", stdDeviation=radius), **_ROOMY_FILTER,
                  color_interpolation_filters="sRGB")


def shadow(dx, dy, radius, opacity=0.5, colour=BLACK):
    drop = [element("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius),
            element("feOffset", dx=dx, dy=dy, result="shape"),
            element("feFlood", flood_color=colour, flood_opacity=opacity),
            element("feComposite", in2="shape", operator="in"),
            element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic"))]
    return define("filter", drop, **_ROOMY_FILTER, color_interpolation_filters="sRGB")


def clip(*shapes):
    """The value of `clip_path` that keeps what lies inside the shapes."""
    return define("clipPath", *shapes)
