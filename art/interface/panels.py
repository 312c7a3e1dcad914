"""Pop-ups, the small cards of runners and offers, and the strips and glows between them."""

from interface import emblems
from interface.materials import GOLD, NAVY
from interface.surfaces import (CORNER, FINE_DETAIL, PANEL_DETAIL, band, panel, rounded, tabbed_panel, title_tab,
                                well)
from toolkit.assets import Picture
from toolkit.palette import BLUE, INK, MIST, NAVY_DARK, NIGHT, SLATE, WHITE
from toolkit.svg import (circle, clip, document, ellipse, glow, group, linear, path, place, polygon, rect, shadow,
                         stroke)


def dialog():
    width, height = 261, 156
    foot = height * 0.745
    rule = linear((0, GOLD.dark, 0.1), (0.5, GOLD.base, 0.7), (1, GOLD.dark, 0.1), end=(1, 0))
    return document(
        width, height,
        tabbed_panel(width, height, width * 0.5, 22, rect(0, foot, width, height - foot, fill=INK, opacity=0.5),
                     rect(0, foot - 0.35, width, 0.7, fill=rule)))


def name_field():
    width, height = 200, 24
    return document(width, height,
                    rect(0.5, 0.5, width - 1, height - 1, rx=5, fill=linear(INK, NIGHT), stroke=SLATE, stroke_width=0.9))


def message_ribbon():
    """Fades out at both ends, so it stretches to any message. Its white edges take the message's colour."""
    width, height = 160, 32

    def fading(colour):
        return linear((0, colour, 0), (0.19, colour, 0.97), (0.81, colour, 0.97), (1, colour, 0), end=(1, 0))

    return document(width, height, rect(0, 0, width, height, fill=fading(INK)),
                    [rect(0, y, width, 0.8, fill=fading(WHITE)) for y in (0, height - 0.8)])


def overlay_panel():
    """For the settings and the track details. A header runs beside the tab, for the close button to sit on."""
    width, height, header = 302, 169, 21
    return document(width, height, panel(0, 0, width, height, band(width, 0, header, rule=GOLD.base)),
                    title_tab(width * 0.33, header))


def profile_panel():
    """The top right corner is square, for the close tab to hang on."""
    width, height = 303, 166
    return document(
        width, height,
        panel(0, 0, width, height, band(width, 0, height * 0.137, rule=GOLD.base),
              well(width * 0.05, height * 0.335, width * 0.95, height * 0.79), corners=(CORNER, 0, CORNER, CORNER)))


def small_card(left, top, right, bottom, *inside):
    """A lighter card that stands on a large one."""
    outline = rounded(left + 0.5, top + 0.5, right - 0.5, bottom - 0.5, (5,) * 4)
    return [
        path(outline, fill=linear((0, "#3a4c80"), (0.3, "#2a3760"), (1, "#212b4a"))),
        group(inside, clip_path=clip(path(outline))),
        stroke(outline, linear((0, MIST), (0.3, SLATE), (1, "#3b4a73")), 0.8)
    ]


def card_foot(width, top, bottom):
    """The darker part of a small card, under a gold rule, where the attributes are listed."""
    rule = linear((0, GOLD.dark, 0.2), (0.5, GOLD.light), (1, GOLD.dark, 0.2), end=(1, 0))
    return [
        rect(0, top, width, bottom - top, fill=linear((0, NIGHT, 0.45), (1, NIGHT, 0))),
        rect(0, top - 0.35, width, 0.7, fill=rule)
    ]


def runner_card():
    """Plain below the name, where the team lobby runs its attributes to the bottom edge."""
    width, height = 96, 171
    header = height * 0.25
    return document(
        width, height,
        small_card(0, 0, width, height,
                   ellipse(width / 2, height * 0.06, width * 0.55, header * 0.7, fill=glow("#9db8ff", 0.3)), [
                       rect(x, height * 0.07 - 0.3, 26, 0.6, fill=linear(
                           (0, GOLD.base, 0), (1, GOLD.base, 0.9), start=(start, 0), end=(1 - start, 0)))
                       for x, start in ((width / 2 - 34, 0), (width / 2 + 8, 1))
                   ], card_foot(width, header, height),
                   rect(0, 0, width, 1.8, fill=linear(GOLD.dark, GOLD.light, GOLD.dark, end=(1, 0)))))


def offer_card():
    """A market's card. The price starts at the picture's very edge, so its ribbon wraps round the card."""
    width, height, inset = 90, 166, 2.2
    ribbon_width, ribbon_height = width * 0.42, height * 0.112
    ribbon = [(0, 0), (ribbon_width, 0), (ribbon_width - 5, ribbon_height / 2), (ribbon_width, ribbon_height),
              (0, ribbon_height)]
    return document(
        width, height,
        small_card(inset, inset, width - inset, height,
                   ellipse(width / 2, height * 0.2, width * 0.55, height * 0.24, fill=glow("#9db8ff", 0.4)),
                   card_foot(width, height * 0.395, height)),
        polygon(((0, ribbon_height), (inset + 0.4, ribbon_height), (inset + 0.4, ribbon_height + 3)), fill=GOLD.dark),
        polygon(ribbon, fill=linear(GOLD.shine, GOLD.light, "#fcd05c"), filter=shadow(0.4, 0.8, 0.7)))


def list_plate(height, header):
    """One row of a list of events or races, with a strip of `header` times its height for the heading."""
    width = 370
    return document(
        width, height,
        small_card(0, 0, width, height, rect(0, 0, width, height, fill=NIGHT, opacity=0.4),
                   rect(0, height * header, width, height, fill=NIGHT, opacity=0.35),
                   card_foot(width, height * header, height)))


def shop_frame():
    """Nearly clear inside: the shop lays a second one over the offer to take the touch."""
    width, height = 141, 54
    outline = rounded(0.8, 0.8, width - 0.8, height - 0.8, (6,) * 4)
    return document(
        width, height, path(outline, fill=linear((0, "#7f9cf0", 0.11), (1, "#7f9cf0", 0.03))),
        stroke(outline, linear(GOLD.light, GOLD.dark), 0.9),
        stroke(rounded(3, 3, width - 3, height - 3, (4,) * 4), MIST, 0.35, opacity=0.22, stroke_dasharray="1.6 1.6"))


def tip_strip():
    """The guide's speech box and the ground of the loading tips. The margin holds its shadow."""
    width, height = 270, 42
    outline = rounded(3, 2.4, width - 3, height - 3.6, (7,) * 4)
    return document(width, height, path(outline, fill=linear(NAVY.base, NAVY_DARK), filter=shadow(0, 0.8, 1.2, 0.9)),
                    stroke(outline, linear(GOLD.shine, GOLD.base), 1))


def loader_panel():
    return document(
        58, 58,
        rect(1, 1, 56, 56, rx=10, fill=linear((0, NAVY_DARK, 0.94), (1, INK, 0.94)), stroke=GOLD.rim(), stroke_width=1),
        circle(29, 26, 26, fill=glow(BLUE, 0.3)))


def star_rule():
    width, middle = 1520, 11
    fading = linear((0, GOLD.base, 0), (0.25, GOLD.base, 0.7), (1, GOLD.light), end=(1, 0))
    half = [
        rect(-width / 2, -1.5, width / 2 - 50, 3, fill=fading),
        place(-30, 0, emblems.faceted_star(GOLD), scale=0.13)
    ]
    return document(
        width, 2 * middle,
        place(width / 2, middle, half, place(0, 0, half, flip=True), place(0, 0, emblems.faceted_star(GOLD),
                                                                           scale=0.22)))


def tab_glow(colour, opacity):
    """Faint, as it lies over the tab's text. The stage lists size it by the league badge's scale."""
    return document(512, 128, ellipse(256, 64, 256, 60, fill=glow(colour, opacity)))


def assets():
    yield Picture("CommonUI/popup_small.png", dialog(), PANEL_DETAIL)
    yield Picture("CommonUI/name_field.png", name_field(), PANEL_DETAIL)
    yield Picture("CommonUI/message_ribbon.png", message_ribbon(), PANEL_DETAIL)
    yield Picture("StageSelect/event_plate.png", list_plate(68, 0.21), PANEL_DETAIL)
    yield Picture("StageSelect/recent_plate.png", list_plate(47, 0.33), PANEL_DETAIL)
    yield Picture("CommonUI/popup_big@2x.png", overlay_panel(), FINE_DETAIL)
    yield Picture("CommonUI/bg_user_profile@2x.png", profile_panel(), PANEL_DETAIL)
    yield Picture("BetLobby/bett_info_card@2x.png", runner_card(), FINE_DETAIL)
    yield Picture("RaceHome/h&j_shop_item_card@2x.png", offer_card(), FINE_DETAIL)
    yield Picture("Shop/border.png", shop_frame(), FINE_DETAIL)
    yield Picture("Splash/tips_bg.png", tip_strip(), FINE_DETAIL)
    yield Picture("Splash/splash_screen_loader_bg@2x.png", loader_panel(), FINE_DETAIL)
    yield Picture("CommonUI/bg_status.png", document(436, 68, rect(0, 0, 436, 68, fill=WHITE)))
    yield Picture("StageSelect/border_star_yellow@2x.png", star_rule())
    yield Picture("StageSelect/glow_event_tittle@2x.png", tab_glow(GOLD.base, 0.3))
    yield Picture("Shop/glow_shop_tittle@2x.png", tab_glow("#5f9bff", 0.34))
