"""Buttons: round medallions with a symbol, and bars that the screens put a caption on."""

from interface import glyphs
from interface.materials import BLUE, GOLD, GREEN, GREY, MIDNIGHT, NAVY, RED, SILVER
from toolkit.assets import Picture
from toolkit.palette import BLACK, INK, MIST, NIGHT, SLATE, WHITE, darken, lighten
from toolkit.svg import (blur, circle, clip, document, ellipse, glow, linear, path, place, radial, rect, shadow, stroke,
                         text)

MEDALLION_SIZE = 192


def medallion(face, *symbol, size=MEDALLION_SIZE, scale=1):
    """An enamel disc in a gold ring. The margin holds its shadow."""
    dome = radial(face.light, face.base, face.dark, centre=(0.38, 0.25), radius=0.85)
    inside = clip(circle(0, 0, 72))
    disc = [
        circle(2, 7, 83, fill=BLACK, opacity=0.55, filter=blur(3.5)),
        circle(0, 4, 84, fill=GOLD.edge),
        circle(0, 0, 84, fill=GOLD.rim(), stroke=GOLD.edge, stroke_width=1.5),
        circle(0, 0, 75.5, fill=linear(darken(GOLD.dark, 0.35), GOLD.light)),
        circle(0, 0, 72, fill=dome, stroke=face.edge, stroke_width=2),
        ellipse(0, 72, 62, 34, fill=glow(face.shine, 0.5), clip_path=inside),
        path("M-66-8A66.5 66.5 0 0 1 64-18C30-30-26-28-66-8Z", fill=linear((0, WHITE, 0.38), (1, WHITE, 0.03)))
    ]
    return document(size, size, place(size / 2, size / 2 - 2, disc, symbol, scale=scale * size / MEDALLION_SIZE))


def symbol_button(face, glyph, **sizing):
    return medallion(face, place(0, -1, glyphs.raised(glyph, face.edge), scale=0.86), **sizing)


def race_button():
    """The stable tints it red while a team cannot race, which puts out the green and leaves the ring and the flag."""
    return medallion(GREEN, place(0, -19, glyphs.chequered_flag(NIGHT), scale=0.76, rotate=-8),
                     text(0, 50.5, "RACE", 35, fill=GREEN.edge), text(0, 47.5, "RACE", 35, fill=WHITE))


def bar(width, height, face, *content, pressed=False, trim=None, roundness=0.26):
    """A bevelled bar on a dark lip, into which it sinks when pressed."""
    radius, line = height * roundness, height * 0.04
    lip = height * 0.07
    top = lip * 0.8 if pressed else 0
    body = (line, top + line, width - 2 * line, height - lip - 2 * line)
    fill = linear(darken(face.dark, 0.2), face.dark, face.base) if pressed else face.face()
    bevel = trim.rim() if trim else linear((0, face.shine, 0.4 if pressed else 0.95), (0.5, face.light, 0.4),
                                           (1, face.light, 0.5))
    gloss = rect(line * 2.4, line * 2.4, width - line * 4.8, height * 0.36, rx=radius * 0.7, fill=linear(
        (0, face.shine, 0.32), (1, face.shine, 0.05)))
    return document(width, height, rect(0, top, width, height - top, rx=radius + line, fill=(trim or face).edge),
                    rect(*body, rx=radius, fill=fill, stroke=bevel, stroke_width=line), None if pressed else gloss,
                    place(0, top, content))


def bar_pair(name, width, height, face, *content, **style):
    yield Picture(f"{name}@2x.png", bar(width, height, face, *content, **style))
    yield Picture(f"{name}_on@2x.png", bar(width, height, face, *content, pressed=True, **style))


def stake_button(face, glyph, paint=glyphs.PEARL):
    return bar(76, 70, face, place(38, 32, glyphs.raised(glyph, face.edge, paint), scale=0.42), roundness=0.3)


def switch(is_on):
    width, height = 180, 60
    knob, caption = (width - 30, 66) if is_on else (30, 114)
    track = linear(GREEN.dark, GREEN.light) if is_on else linear(INK, GREY.dark)
    return document(
        width, height, rect(2, 4, width - 4, height - 8, rx=26, fill=track, stroke=linear(INK, SLATE), stroke_width=3),
        text(caption, 41, "ON" if is_on else "OFF", 30, fill=WHITE if is_on else MIST, letter_spacing=2),
        circle(knob, 29, 26, fill=(GOLD if is_on else SILVER).rim(), filter=shadow(0, 2, 1.5, 0.6)),
        circle(knob, 29, 18, fill=linear(GOLD.base, GOLD.light) if is_on else linear(SILVER.base, SILVER.light)))


def page_arrow():
    chevron = "M16 14H40L78 70L40 126H16L50 70Z"
    return document(
        90, 144,
        path(chevron, fill=GOLD.edge, stroke=GOLD.edge, stroke_width=13, stroke_linejoin="round",
             filter=shadow(0, 4, 2.5)),
        path(chevron, fill=GOLD.face(), stroke=GOLD.rim(), stroke_width=7, stroke_linejoin="round"),
        path("M16 14H40L78 70H50Z", fill=WHITE, opacity=0.25))


def add_button():
    return document(
        200, 200, circle(100, 100, 98, fill=glow(GOLD.base, 0.4)),
        circle(100, 100, 88, fill="none", stroke=GOLD.base, stroke_width=4, stroke_linecap="round",
               stroke_dasharray="11 12.04", opacity=0.75),
        circle(100, 100, 68, fill=GREEN.face(), stroke=GOLD.rim(), stroke_width=7, filter=shadow(1, 5, 4)),
        path("M42 94A58 58 0 0 1 156 84C126 74 78 76 42 94Z", fill=WHITE, opacity=0.16),
        place(100, 99, glyphs.raised(glyphs.plus, GREEN.edge), scale=0.8))


def profile_close_tab():
    """Hangs on the right edge of the profile panel, level with its header."""
    tab = "M2 2H60Q82 2 82 24V86Q82 108 60 108H2Z"
    return document(84, 112, path(tab, fill=RED.face(), stroke=GOLD.rim(), stroke_width=4),
                    place(42, 54, glyphs.raised(glyphs.cross, RED.edge), scale=0.5))


def corner_settings():
    return document(80, 80, circle(40, 40, 37, fill=NAVY.face(), stroke=GOLD.rim(), stroke_width=4),
                    place(40, 39, glyphs.raised(glyphs.gear, NAVY.edge), scale=0.52))


def button_pad():
    """The rail that the bottom buttons sit on."""
    rail = "M4 28L34 4H1166L1196 28L1166 52H34Z"
    return document(
        1200, 56,
        path(rail, fill=linear(lighten(NAVY.base, 0.08), NAVY.dark, NIGHT), stroke=GOLD.edge, stroke_width=7,
             stroke_linejoin="round"), stroke(rail, linear(GOLD.light, GOLD.dark), 3.5),
        stroke("M44 28H1156", GOLD.base, 2, stroke_dasharray="12 11", opacity=0.35))


def assets():
    for name, face, glyph in (("CommonUI/btt_back", BLUE, glyphs.back), ("CommonUI/btt_shop", BLUE, glyphs.cart),
                              ("HomeScene/btt_leader_bord", BLUE,
                               glyphs.podium), ("HomeScene/btt_settings", BLUE, glyphs.gear), ("HomeScene/btt_credits",
                                                                                               BLUE, glyphs.info),
                              ("RaceResult/btt_home", GREEN, glyphs.house), ("RaceResult/btt_next", GREEN,
                                                                             glyphs.forward)):
        yield Picture(f"{name}@2x.png", symbol_button(face, glyph))
    yield Picture("HomeScene/btt_play@2x.png", symbol_button(GREEN, glyphs.play, size=288))
    yield Picture("CommonUI/close.png", symbol_button(RED, glyphs.cross, size=176, scale=0.72))
    yield Picture("BetLobby/btt_start_race@2x.png", race_button())

    yield from bar_pair("CommonUI/btt_pop_up", 336, 84, BLUE, trim=GOLD)
    yield from bar_pair("Shop/btt_buy_shop", 346, 80, BLUE, trim=GOLD)
    yield from bar_pair("StageSelect/btt_play2", 284, 92, GREEN)
    yield Picture("RaceHome/btt_buy_on@2x.png", bar(284, 92, GREEN, pressed=True))
    yield from bar_pair("BetLobby/btt_bet", 296, 88, GREEN)
    yield Picture("BetLobby/btt_place_bet@2x.png", bar(296, 88, GREY))
    yield from bar_pair("RaceHome/btt_train", 360, 60, MIDNIGHT, trim=GOLD)
    yield from bar_pair("StageSelect/btt_recent_games", 324, 72, MIDNIGHT,
                        place(44, 33, glyphs.history(GOLD.base), scale=0.38), trim=GOLD)
    yield from bar_pair("CommonUI/btt_fb_login", 436, 96, BLUE, [
        text(218, y, "FACEBOOK LOGIN", 40, fill=colour, letter_spacing=1)
        for y, colour in ((62, BLUE.edge), (59, WHITE))
    ])

    for name, glyph in (("add", glyphs.plus), ("reduce", glyphs.minus)):
        yield Picture(f"BetLobby/ico_{name}_money@2x.png", stake_button(BLUE, glyph))
        yield Picture(f"BetLobby/ico_{name}_money_off@2x.png", stake_button(GREY, glyph, lighten(GREY.base, 0.3)))
    yield Picture("CommonUI/settings_on@2x.png", switch(True))
    yield Picture("CommonUI/settings_off@2x.png", switch(False))
    yield Picture("RaceHome/btt_arrow_next@2x.png", page_arrow())
    yield Picture("RaceHome/ico_add@2x.png", add_button())
    yield Picture("CommonUI/ico_user_profile_close@2x.png", profile_close_tab())
    yield Picture("CommonUI/btt_menu_settings@2x.png", corner_settings())
    yield Picture("CommonUI/button_pad@2x.png", button_pad())
