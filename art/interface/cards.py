"""The large card behind each menu screen.

A screen stretches its card over a fixed share of the visible area and places everything else by
fractions of that area, so the cards are laid out in the same fractions.
"""

from dataclasses import dataclass

from interface import emblems, glyphs
from interface.materials import GOLD
from interface.surfaces import PANEL_DETAIL, band, panel, tabbed_panel, well
from toolkit.assets import Picture
from toolkit.palette import BLUE, SLATE, WHITE
from toolkit.svg import document, ellipse, glow, linear, place, rect

# Visible areas in points. A card without a wide variant is drawn half way between the two.
SQUARISH, BETWEEN, WIDE = (426.7, 320), (460, 285), (480, 260)


@dataclass
class Card:
    """A card centred in the visible area, covering the share `across` by `up` of it."""

    visible: tuple
    across: float = 0.8984
    up: float = 0.779

    def __post_init__(self):
        self.width, self.height = round(self.visible[0] * self.across), round(self.visible[1] * self.up)

    def x(self, fraction):
        return ((fraction - 0.5) / self.across + 0.5) * self.width

    def y(self, fraction):
        return ((0.5 - fraction) / self.up + 0.5) * self.height

    def band(self, bottom, **style):
        return band(self.width, 0, self.y(bottom), **style)

    def well(self, left, top, right, bottom, *inside):
        return well(self.x(left), self.y(top), self.x(right), self.y(bottom), inside)

    def watermark(self, y):
        crest = [emblems.laurel(62, 9, 20), glyphs.horseshoe(GOLD.light)]
        return place(self.width / 2, self.y(y), crest, scale=self.height / 270, opacity=0.035)

    def titled(self, title_x, title_y, *inside):
        """The finished card, its tab centred on the screen's title."""
        tab_bottom = 2 * self.y(title_y) + 0.6
        return document(
            self.width, self.height,
            tabbed_panel(self.width, self.height, 2 * self.x(title_x) + tab_bottom * 0.4, tab_bottom, inside))


def mode_card(visible):
    card = Card(visible)
    offset, half = (0.208, 0.185) if visible == WIDE else (0.19, 0.172)

    def alcove(x):
        light = ellipse(card.x(x), card.y(0.5), card.width * half * 1.2, card.height * 0.4, fill=glow(BLUE, 0.3))
        return card.well(x - half, 0.765, x + half, 0.205, light)

    return card.titled(0.187, 0.86, alcove(0.5 - offset), alcove(0.5 + offset))


def events_card(visible):
    """The betting and racing cards share an outline, because a recent list lays one over the other."""
    card = Card(visible)
    light = rect(0, 0, card.width, card.y(0.68), fill=linear((0.4, "#34467c", 0.75), (1, "#34467c", 0)))
    return card.titled(0.182, 0.86, light)


def leaderboard_card():
    card = Card(BETWEEN)
    headings = rect(0, card.y(0.732), card.width, card.y(0.683) - card.y(0.732), fill=SLATE, opacity=0.3)
    return card.titled(0.16, 0.86, card.band(0.752), card.well(0.095, 0.732, 0.905, 0.2, headings))


def shop_card():
    card = Card(SQUARISH)
    return card.titled(0.145, 0.86, card.watermark(0.46))


def stable_card(visible):
    card = Card(visible, 0.8974, 0.737)
    wells = [card.well(0.107, top, 0.893, top - 0.277) for top in (0.731, 0.444)]
    return card.titled(0.186, 0.843, card.band(0.742), wells)


def market_card(visible):
    card = Card(visible, 0.9484, 0.72)
    return card.titled(0.15, 0.833,
                       ellipse(card.width / 2, card.height, card.width * 0.6, card.height * 0.5, fill=glow(BLUE, 0.16)))


def runners_card(visible):
    """Holds the five runners of a race; its header carries white and red texts, so it has no tab."""
    card = Card(visible, 0.9484, 0.72)
    sheen = rect(0, 0, card.width, card.y(0.82), fill=linear((0, WHITE, 0.07), (1, WHITE, 0)))
    shade = rect(0, 0, card.width, card.height, fill="#0a0f1c", opacity=0.45)
    return document(card.width, card.height,
                    panel(0, 0, card.width, card.height, card.band(0.775, rule=GOLD.base), shade, sheen))


def assets():
    for name, draw in (("GameNBetSelect/bg_mode_selection_card", mode_card),
                       ("StageSelect/bg_racing_evnt_card", events_card), ("RaceHome/h&j_selection_bg", stable_card),
                       ("RaceHome/bg_shope_card", market_card), ("BetLobby/bet_card_container", runners_card)):
        yield Picture(f"{name}@2x.png", draw(SQUARISH), PANEL_DETAIL)
        yield Picture(f"{name}@1x.png", draw(WIDE), PANEL_DETAIL)
    yield Picture("StageSelect/bg_betting_evnt_card@2x.png", events_card(BETWEEN), PANEL_DETAIL)
    yield Picture("Leaderboard/leader_board_card_bg@2x.png", leaderboard_card(), PANEL_DETAIL)
    yield Picture("Shop/shop_card@2x.png", shop_card(), PANEL_DETAIL)
