"""Icons, trophies, league badges, the spinning coin, the tutorial's hand and the window's icon."""

from interface import emblems, glyphs
from interface.materials import BLUE, GOLD, GREEN, NAVY, RED, TIERS
from toolkit.assets import Picture, Sheet
from toolkit.palette import FROST, INK, MIST, NIGHT, SKY_GLOW, SKY_LOW, SKY_MIDDLE, SKY_TOP, WHITE
from toolkit.svg import circle, clip, document, ellipse, glow, group, linear, path, place, rect, shadow, stroke

COIN_FRAMES = 19


def icon(width, height, *content):
    """Content that is 100 units high around the origin, filling the picture's height."""
    return document(width, height, place(width / 2, height / 2, content, scale=height / 100))


def league_cup():
    return icon(240, 240, circle(0, -4, 50, fill=glow(GOLD.base, 0.4)),
                place(0, 2, emblems.laurel(39, 7, 12, first=212, last=292), opacity=0.85),
                place(0, -2, emblems.cup(GOLD, glyphs.horseshoe), scale=0.78, filter=shadow(1, 3, 2)),
                emblems.sparkle(-17, -36, 8), emblems.sparkle(21, -12, 4.5))


def track_info():
    return icon(64, 64, circle(0, 0, 44, fill=BLUE.face(), stroke=FROST, stroke_width=7),
                place(0, 0, glyphs.info(WHITE), scale=0.6))


def shop_offer(width, height, face, glyph):
    """A small screen showing the glyph, with the coin that it earns."""
    return icon(
        width, height,
        rect(-58, -44, 104, 76, rx=13, fill=face.face(), stroke=GOLD.rim(), stroke_width=5, filter=shadow(0, 3, 2)),
        path("M-53-8V-30Q-53-39-44-39H32Q41-39 41-30V-22Q-10-24-53-8Z", fill=WHITE, opacity=0.16),
        place(-8, -7, glyphs.raised(glyph, face.edge), scale=0.5),
        place(40, 24, emblems.coin(), scale=0.48, filter=shadow(0, 4, 3)))


def pointing_hand():
    """A white glove. The tutorial holds it by the top centre, so that is where the fingertip is."""
    glove = (
        "M-11 15A11 11 0 0 1 11 15V58C14 48 31 49 32 62C36 54 51 56 52 69C57 63 70 66 70 78V106C70 126 62 134 58 146H2"
        "C-4 132-18 124-27 108L-40 86C-45 75-31 67-23 77L-11 92Z")
    return document(
        192, 192,
        place(
            96, 2,
            group(
                path(glove, fill=linear(WHITE, WHITE, "#c5d0e8", end=(0.8, 1)), stroke=NIGHT, stroke_width=4.5,
                     stroke_linejoin="round"), stroke("M11 58V80M32 62V82M52 69V85", NIGHT, 3.5),
                stroke("M16 104L19 128M32 104V128M48 104L45 128", MIST, 3.5),
                rect(-6, 143, 72, 28, rx=8, fill=GOLD.face(), stroke=NIGHT, stroke_width=4.5),
                circle(50, 157, 5, fill=GOLD.edge), filter=shadow(3, 5, 3.5))))


def horse_head():
    """In profile, facing right; about 200 units high around the origin."""
    head = ("M-74 110C-72 50-58-18-8-56L-10-88C2-82 10-72 13-61C26-54 36-42 44-28C54-10 68 8 80 24C87 34 84 46 76 50"
            "C72 60 58 62 50 55C42 46 34 40 24 37C16 36 10 32 6 27C4 54 22 80 34 110Z")
    mane = ("M-4-62C-24-72-44-66-58-56C-50-56-46-54-42-51C-62-48-76-36-86-20C-76-25-70-25-64-24C-82-12-92 4-96 24"
            "C-88 15-82 12-76 11C-90 30-96 50-95 72C-90 62-85 57-80 54C-88 74-90 92-88 110H-62C-60 50-46-14-4-50Z")
    return [
        path("M4-60L12-86C20-78 24-66 22-54Z", fill=GOLD.dark),
        path(head, fill=linear(GOLD.shine, GOLD.base, GOLD.dark, start=(0.6, 0), end=(0.3, 1))),
        path("M6 27C-6 20-12 6-9-8C-24 14-16 60 8 110H34C22 80 4 54 6 27Z", fill=GOLD.edge, opacity=0.22),
        path(mane, fill=linear("#a8560f", GOLD.edge)),
        path("M2-62C20-66 34-54 36-36C28-46 16-50 4-50Z", fill="#a8560f"),
        stroke("M-4-46C2-16 22 8 44 20M66 10L40 44", RED.dark, 5),
        circle(53, 26, 5, fill=GOLD.shine, stroke=RED.dark, stroke_width=2.5),
        path("M18-27Q28-31 33-19Q23-16 18-27Z", fill=INK),
        ellipse(73, 32, 3, 5, fill=GOLD.edge, transform="rotate(-25 73 32)"),
        stroke("M75 50Q66 49 60 43", GOLD.edge, 2)
    ]


def window_icon():
    tile = {"x": 8, "y": 8, "width": 240, "height": 240, "rx": 52}
    return document(
        256, 256, rect(**tile, fill=linear((0, SKY_TOP), (0.55, SKY_MIDDLE), (0.9, SKY_LOW), (1, SKY_GLOW))),
        group(place(134, 138, horse_head(), scale=1.08, filter=shadow(2, 4, 4)), emblems.sparkle(204, 62, 13),
              emblems.sparkle(219, 94, 6), clip_path=clip(rect(**tile))),
        rect(**tile, fill="none", stroke=GOLD.rim(), stroke_width=8))


def assets():
    for rank, (tier, metal) in enumerate(TIERS.items()):
        yield Picture(f"CommonUI/trophy_{tier}@2x.png",
                      icon(64, 64, emblems.cup(metal),
                           emblems.sparkle(-22, -36, 14) if tier == "pro" else None))
        yield Picture(f"StageSelect/tittle_{tier}_league@2x.png", icon(160, 120, emblems.league_badge(metal, rank)))

    for name, drawing in (("CommonUI/ico_money", icon(64, 64, emblems.coin())),
                          ("CommonUI/ico_xp", icon(64, 64, emblems.experience())), ("CommonUI/ico_trophy",
                                                                                    icon(48, 48, emblems.cup(GOLD))),
                          ("CommonUI/ico_user_profile",
                           icon(54, 56, glyphs.raised(glyphs.person, NAVY.edge, glyphs.paint(GOLD.light, GOLD.base),
                                                      3))), ("StageSelect/ico_cup", league_cup()),
                          ("StageSelect/ico_track_info", track_info()), ("Leaderboard/ico_leader_board_global",
                                                                         icon(48, 48, glyphs.globe(WHITE))),
                          ("Leaderboard/ico_leader_board_country",
                           icon(56, 40, glyphs.pennant(WHITE))), ("Leaderboard/ico_leader_board_friends",
                                                                  icon(53, 46, glyphs.people(WHITE))),
                          ("Shop/ico_shop_earn_money", icon(42, 40,
                                                            emblems.coin())), ("Shop/ico_watch_video",
                                                                               shop_offer(170, 130, BLUE, glyphs.play)),
                          ("Shop/ico_share_game", shop_offer(170, 130, GREEN,
                                                             glyphs.share)), ("Tutorial/ico_tutorial_hand",
                                                                              pointing_hand())):
        yield Picture(f"{name}@2x.png", drawing)
    yield Picture("BetLobby/bet_lobby_star22x.png", icon(48, 48, emblems.faceted_star(GOLD)))
    yield Picture("../icon.png", window_icon())
    yield Sheet(
        "RaceResult/coin_anim.plist", {
            f"coin_rotation{10001 + frame}.png": icon(128, 128, emblems.turning_coin(180 * frame / COIN_FRAMES))
            for frame in range(COIN_FRAMES)
        })
