"""The game's one palette: an evening race meeting, lit from the upper left."""

WHITE = "#ffffff"
BLACK = "#000000"

# Panels, darkest first. The screens put white and MIST text on them.
INK = "#0d1218"
NIGHT = "#141c2e"
NAVY_DARK = "#1c2540"
NAVY = "#2a354b"
NAVY_LIGHT = "#3b4a6b"
SLATE = "#5a6b92"
MIST = "#a0adc7"
FROST = "#dfe7f7"

# Accents. The screens put BROWN titles on light gold tabs and WINE prices on light ribbons.
CREAM = "#fff4d0"
GOLD_LIGHT = "#ffe08a"
GOLD = "#fabf25"
GOLD_DARK = "#d98a12"
BROWN = "#9a551a"
BROWN_DARK = "#5a2f10"
WINE = "#3f0e12"

RED = "#e04545"
ORANGE = "#f58a2e"
GREEN = "#3fae55"
TEAL = "#22b3b0"
BLUE = "#3585e6"
PURPLE = "#8d5bd8"
SILVER = "#c3cddd"
BRONZE = "#cd7f45"

# The outdoors: the sky from zenith to horizon, then the ground.
SKY_TOP = "#16204a"
SKY_MIDDLE = "#4b3f86"
SKY_LOW = "#d9697a"
SKY_GLOW = "#ffbe73"
TURF = "#3f8f4a"
TURF_DARK = "#1f5a3a"
DIRT = "#b9814f"
DIRT_DARK = "#7d5031"

# Each lane's colour, as the race screens write its name, and the colour of its number.
LANES = (("#f3e113", INK), ("#f214db", WHITE), ("#138df0", WHITE), ("#13f354", INK), ("#ff0101", WHITE))


def rgb(colour):
    """The channels of "#rrggbb", each 0 to 255."""
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


def mix(colour, other, amount):
    """`colour` moved towards `other` by `amount`, 0 to 1."""
    return "#" + "".join(f"{round(a + (b - a) * amount):02x}" for a, b in zip(rgb(colour), rgb(other)))


def lighten(colour, amount):
    return mix(colour, WHITE, amount)


def darken(colour, amount):
    """Shade falls towards the night's blue, never towards plain black."""
    return mix(colour, INK, amount)
