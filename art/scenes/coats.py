"""The colours and markings of horses, and the silks of their riders."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Coat:
    """`points` colours the lower legs and the muzzle; `blaze` is the width of the white on the face."""

    body: str
    hair: str
    points: str
    blaze: float = 0
    socks: bool = False


@dataclass(frozen=True)
class Silks:
    main: str
    trim: str
    cap: str


BAY = Coat("#8f4420", "#1e1316", "#2a1a1a", blaze=3, socks=True)
CHESTNUT = Coat("#c2652a", "#7c3014", "#8f4420", blaze=4.5, socks=True)
PALOMINO = Coat("#dda355", "#fff1cf", "#a9733c", blaze=4)
DUN = Coat("#c09a68", "#2b1d1a", "#3b2a24")
LIVER = Coat("#63301f", "#e5b377", "#3d1f19", blaze=3)
GREY = Coat("#a9b0c0", "#454a5e", "#4c5064")
SNOW = Coat("#f1ecec", "#c9c4da", "#a58f9a")
RAVEN = Coat("#34303f", "#12111b", "#1b1924", blaze=2.5, socks=True)
