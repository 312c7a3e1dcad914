"""Faces seen from the front, for the jockeys and the guide. The origin is the bridge of the nose."""

from scenes.drawing import sunlit
from toolkit.palette import WHITE, mix
from toolkit.svg import circle, clip, ellipse, glow, group, linear, path, place, rect, stroke

FAIR, TAN, OLIVE, DEEP = "#f6c9a4", "#e3a877", "#c48a5c", "#8a5433"
LASH = "#2a1a1c"
MOUTH = "#6e1f28"

SOFT_JAW = "M-35-14C-35-52 35-52 35-14C36 16 20 42 0 42S-36 16-35-14Z"
SQUARE_JAW = "M-35-14C-35-52 35-52 35-14C35 6 34 20 27 31Q16 44 0 44T-27 31C-34 20-35 6-35-14Z"


def mirrored(*children):
    drawn = group(*children)
    return [drawn, place(0, 0, drawn, flip=True)]


def blushed(skin, amount):
    """Skin keeps its warmth in shadow."""
    return mix(skin, "#8f3a26", amount)


def neck(skin):
    return path("M-13 28H13L15 62L0 72L-15 62Z", fill=linear(blushed(skin, 0.6), blushed(skin, 0.15)))


def face(skin, jaw=SOFT_JAW):
    """Ears, cheeks and nose; the eyes and the mouth are added to suit."""
    warm = blushed(skin, 0.4)
    return [mirrored(ellipse(36, 3, 6.5, 9.5, fill=mix(skin, warm, 0.3)), ellipse(37, 3, 2.8, 5, fill=warm)),
            path(jaw, fill=linear(sunlit(skin, 0.25), skin, mix(skin, warm, 0.55), start=(0, 0.3), end=(1, 0.7))),
            mirrored(ellipse(21, 15, 11, 8, fill=glow("#e8564e", 0.45))),
            stroke("M-4.5 13.5Q0 17.5 4.5 13.5", warm, 2.2)]


def open_eye(x, iris, height=6.4, lashes=False):
    white = ellipse(0, 0, 7, height, fill=WHITE)
    return place(x, 0, white, group(circle(-0.4, 0.2, 4.9, fill=iris), circle(-0.4, 0.2, 2.7, fill=LASH),
                                    clip_path=clip(white)),
                 stroke(f"M-7 0A7 {height} 0 0 1 7-.4" + ("l2.8-2.2" if lashes else ""), LASH, 1.9),
                 flip=x < 0) + circle(x - 1.8, -1.8, 1.5, fill=WHITE)


def happy_eye(x):
    return stroke(f"M{x - 7} 2Q{x} -7 {x + 7} 2", LASH, 2.8)


def brows(colour, lift=0, slant=0, weight=3):
    """`slant` raises the inner ends in worry, or lowers them in resolve when negative."""
    return mirrored(stroke(f"M8 {-11 - lift - slant}Q16 {-14.5 - lift} 23 {-10.5 - lift + slant / 2}", colour, weight))


def smile():
    return stroke("M-11 24Q0 33 11 24", MOUTH, 2.4)


def smirk():
    return stroke("M-9 27Q3 31 12 23", MOUTH, 2.4)


def grin(depth=12):
    outline = path(f"M-13 22Q0 24 13 22C12 {22 + depth * 1.25} -12 {22 + depth * 1.25} -13 22Z", fill=MOUTH)
    return [outline, group(rect(-14, 20, 28, 6.6, fill=WHITE), ellipse(0, 23 + depth, 7, depth / 3, fill="#ec7078"),
                           clip_path=clip(outline))]


def gasp():
    outline = ellipse(0, 29, 6.5, 8, fill=MOUTH)
    return [outline, ellipse(0, 36, 6, 4, fill="#ec7078", clip_path=clip(outline))]
