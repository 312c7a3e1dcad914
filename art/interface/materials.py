"""What the interface is made of: metals for trim and trophies, enamels for button faces."""

from typing import NamedTuple

from toolkit import palette
from toolkit.palette import darken, lighten
from toolkit.svg import linear


class Material(NamedTuple):
    """One surface from its highlight down to its outline."""

    shine: str
    light: str
    base: str
    dark: str
    edge: str

    def face(self):
        """A flat surface lit from above."""
        return linear(self.light, self.base, self.dark)

    def rim(self):
        """A polished edge, with light thrown back on its far side."""
        return linear((0, self.shine), (0.3, self.light), (0.55, self.base), (0.82, self.dark), (1, self.base),
                      start=(0.3, 0), end=(0.7, 1))

    def turned(self):
        """A round, upright body such as a cup's."""
        return linear((0, self.base), (0.2, self.shine), (0.42, self.light), (0.68, self.base), (1, self.dark),
                      end=(1, 0))


def enamel(colour):
    return Material(lighten(colour, 0.6), lighten(colour, 0.18), colour, darken(colour, 0.3), darken(colour, 0.68))


GOLD = Material(palette.CREAM, palette.GOLD_LIGHT, palette.GOLD, palette.GOLD_DARK, palette.BROWN_DARK)
SILVER = Material(palette.WHITE, "#e8eef8", palette.SILVER, "#7f8daa", "#323c55")
BRONZE = Material("#ffe2c4", "#eeab74", palette.BRONZE, "#92502a", "#452210")
AMETHYST = Material("#f6ecff", "#cfaaff", "#a06cf0", "#6438b8", "#2a1560")
TIERS = {"bronze": BRONZE, "silver": SILVER, "gold": GOLD, "pro": AMETHYST}

# Dark enough to carry the white captions that the screens put on buttons.
GREEN = enamel("#259447")
BLUE = enamel("#2a6ed2")
RED = enamel("#d23a42")
NAVY = enamel("#2c3c66")
MIDNIGHT = Material(palette.SLATE, "#222e52", palette.NIGHT, palette.NIGHT, palette.INK)
GREY = enamel("#414a60")
EXPERIENCE = enamel("#00aaf9")
