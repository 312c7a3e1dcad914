"""The parts that cards and pop-ups are built from. Measures are in points of the game's view."""

from interface.materials import GOLD
from toolkit.palette import BLACK, INK, NAVY_DARK, NIGHT, SLATE, WHITE
from toolkit.svg import blur, clip, define, ellipse, glow, group, linear, path, rect, stroke

# Pixels to the point. Large panels are smooth and hold most of the game's texture memory, so they get fewer.
PANEL_DETAIL = 3
FINE_DETAIL = 4.25

CORNER = 7
TRIM = 1.1
PANEL_TOP = "#26335a"


def rounded(left, top, right, bottom, corners=(CORNER,) * 4):
    """The outline of a box with its own radius at each corner, clockwise from the top left."""
    a, b, c, d = corners
    return (f"M{left + a:.2f} {top:.2f}H{right - b:.2f}a{b} {b} 0 0 1 {b} {b}V{bottom - c:.2f}a{c} {c} 0 0 1 {-c} {c}"
            f"H{left + d:.2f}a{d} {d} 0 0 1 {-d} {-d}V{top + a:.2f}a{a} {a} 0 0 1 {a} {-a}Z")


def _silks(size):
    """The diamonds of a jockey's jacket, as a pattern."""
    diamond = path(f"M{size / 2} 0L{size} {size * 0.75}L{size / 2} {size * 1.5}L0 {size * 0.75}Z", fill=WHITE)
    return define("pattern", diamond, width=size, height=size * 1.5, patternUnits="userSpaceOnUse")


def panel(left, top, right, bottom, *inside, corners=(CORNER,) * 4):
    """A navy panel in gold trim; whatever is `inside` is cut to its shape and lies under the trim."""
    outline = rounded(left + TRIM, top + TRIM, right - TRIM, bottom - TRIM, corners)
    width, height = right - left, bottom - top
    fading = define(
        "mask", rect(left, top, width, height, fill=linear((0, WHITE), (0.3, "#555555"), (0.6, "#333333"), (1, WHITE))))
    return [
        path(outline, fill=linear((0, PANEL_TOP), (0.3, NAVY_DARK), (1, NIGHT))),
        group(rect(left, top, width, height, fill=_silks(14), opacity=0.022, mask=fading),
              ellipse(left + width * 0.25, top, width * 0.6, height * 0.45, fill=glow("#6f8fe8", 0.14)), inside,
              stroke(outline, BLACK, 5, opacity=0.5, filter=blur(2.5)), clip_path=clip(path(outline))),
        stroke(outline, INK, 2 * TRIM),
        stroke(outline, linear(GOLD.light, GOLD.base, GOLD.dark, "#a96a14", start=(0.4, 0), end=(0.6, 1)), TRIM)
    ]


def band(width, top, bottom, rule=SLATE):
    """A header across a panel, with a fine rule under it."""
    strip = rect(0, top, width, bottom - top, fill=linear((0, "#34467c", 0.75), (1, "#1f2a4e", 0.75)))
    shade = rect(0, bottom, width, 5, fill=linear((0, BLACK, 0.3), (1, BLACK, 0)))
    fading = linear((0, rule, 0.25), (0.5, rule, 0.9), (1, rule, 0.25), end=(1, 0))
    return [strip, shade, rect(0, bottom - 0.35, width, 0.7, fill=fading)]


def well(left, top, right, bottom, *inside, radius=5):
    """A dark recess in a panel."""
    outline = rounded(left, top, right, bottom, (radius,) * 4)
    return [
        path(outline, fill=INK, opacity=0.42),
        group(inside, rect(left, top, right - left, 5, fill=linear((0, BLACK, 0.35), (1, BLACK, 0))),
              clip_path=clip(path(outline))),
        stroke(outline, linear((0, BLACK, 0.5), (0.3, SLATE, 0.22), (1, SLATE, 0.6)), 0.6)
    ]


def title_tab(right, bottom):
    """The light gold tab in a panel's top left corner that carries the screen's brown title."""
    slant, edge = bottom * 0.62, 0.5
    outline = (f"M{edge} {bottom}V{CORNER}Q{edge} {edge} {CORNER} {edge}H{right - slant - 3}"
               f"q3 0 4.6 2.4L{right} {bottom}Z")

    def flash(offset, width):
        x = right + offset
        return path(f"M{x} {bottom}l{-slant * 0.62} {-bottom * 0.62}h{width}L{x + width} {bottom}Z",
                    fill=linear(GOLD.light, GOLD.dark), stroke=GOLD.edge, stroke_width=0.4)

    return [
        flash(2.5, 4),
        flash(9, 2.2),
        path(outline, fill=linear((0, "#fff6d8"), (0.5, "#ffe9a6"), (1, "#fcd56e")), stroke=GOLD.edge,
             stroke_width=0.6),
        stroke(f"M{CORNER} 1.5H{right - slant - 3}", WHITE, 0.7, opacity=0.9),
        path(f"M{edge} {bottom - 1.2}H{right - 0.8}l0.8 1.2H{edge}Z", fill=GOLD.dark)
    ]


def tabbed_panel(width, height, tab_right, tab_bottom, *inside):
    """A panel whose title tab stands above its top edge."""
    top = tab_bottom - 2 * TRIM
    return [panel(0, top, width, height, inside, corners=(0, CORNER, CORNER, CORNER)), title_tab(tab_right, tab_bottom)]
