"""The game's title and the maker's logo."""

from scenes import coats
from scenes.drawing import edge_light
from scenes.faces import mirrored
from scenes.horse_head import bridle
from scenes.horse_portraits import bust
from toolkit.assets import Picture
from toolkit.palette import (BROWN, CREAM, FROST, GOLD, GOLD_DARK, GOLD_LIGHT, INK, MIST, NAVY, NAVY_DARK, NAVY_LIGHT,
                             NIGHT, ORANGE, WHITE)
from toolkit.svg import (circle, clip, document, ellipse, group, join, linear, path, place, polar, radial, rect, shadow,
                         star, stroke, text)

# The title's own letters, 200 tall and standing on y = 0: each one's outline and the room it takes.
_LETTERS = (
    ("M98-224C162-224 198-174 198-108C198-62 180-26 150-8C200 26 262 36 340 24C290 78 180 74 104 6C38 8-2-42-2-108"
     "C-2-174 34-224 98-224ZM98-188C66-188 54-152 54-108S66-30 98-30S142-64 142-108S130-188 98-188Z", 206),
    ("M0-200H76V-186L62-178V-72C62-44 72-32 92-32S124-44 124-72V-178L110-186V-200H172V-186L158-178V-72"
     "C158-20 130 4 86 4S14-20 14-72V-178L0-186Z", 182),
    ("M0-200H78V-186L63-178V-22L78-14V0H0V-14L15-22V-178L0-186Z", 89),
    ("M0-200H60L132-88V-178L117-186V-200H180V-186L165-178V0H124L48-118V-22L63-14V0H0V-14L15-22V-178L0-186Z", 190),
    ("M0-200H78C142-200 174-160 174-100S142 0 78 0H0V-14L15-22V-178L0-186ZM63-168V-32H76C108-32 122-58 122-100"
     "S108-168 76-168Z", 182),
    ("M0-200H80V-186L63-178V-33H106L124-64H140L136 0H0V-14L15-22V-178L0-186Z", 148),
    ("M0-200H140V-146H126L112-168H63V-118H112V-86H63V-32H114L130-58H145L141 0H0V-14L15-22V-178L0-186Z", 145),
)
DEPTH = 12


def _word(**attributes):
    x, letters = -sum(width for _, width in _LETTERS) / 2, []
    for outline, width in _LETTERS:
        letters.append(place(x, 0, path(outline)))
        x += width
    return group(letters, fill_rule="evenodd", stroke_linejoin="round", **attributes)


def _gilded_word():
    gold = linear((0, "#fffbe6"), (0.42, GOLD_LIGHT), (0.5, GOLD), (1, "#e8891a"), start=(0, -200), end=(0, 10),
                  absolute=True)
    return [(place(0, drop, _word(fill=NIGHT, stroke=NIGHT, stroke_width=30)) for drop in (0, DEPTH)),
            (place(0, drop, _word(fill=BROWN, stroke=BROWN, stroke_width=5)) for drop in range(DEPTH, 0, -2)),
            _word(fill=gold, filter=edge_light(4, WHITE, 0.85))]


def _laurel():
    return mirrored(place(*polar(158, degrees), ellipse(side * 11, -14, 8.5, 21, fill=linear(GOLD_LIGHT, GOLD_DARK),
                                                        transform=f"rotate({side * 28})", stroke=NIGHT, stroke_width=3),
                          rotate=degrees - 90) for degrees in range(52, 125, 12) for side in (-1, 1))


def _crest():
    """A horse looking out through a horseshoe."""
    window = circle(0, 0, 112, fill=radial("#6a58a8", NAVY_DARK, centre=(0.4, 0.3), radius=0.8))
    shoe = "M-74 92A118 118 0 1 1 74 92"
    return [_laurel(), window,
            group(place(8, -62, bust(coats.SNOW, tack=bridle(BROWN, GOLD)), scale=2.05), clip_path=clip(window)),
            stroke(shoe, NIGHT, 42), stroke(shoe, linear(CREAM, GOLD, GOLD_DARK), 28),
            (circle(*polar(118, degrees), 4.5, fill=BROWN) for degrees in (-110, -82, -54, -26, 26, 54, 82, 110))]


def _ribbon():
    return [mirrored(path("M230-14H340L316 18L340 50H230Z", fill="#8c1c2c", stroke=NIGHT, stroke_width=8,
                          stroke_linejoin="round")),
            rect(-272, -28, 544, 64, rx=6, fill=linear("#dd3f48", "#a82232"), stroke=NIGHT, stroke_width=8),
            text(4, 18, "HORSE RACING", 40, fill=CREAM, letter_spacing=10), mirrored(star(236, 5, 14, 6, fill=GOLD))]


def title():
    """The lowest quarter is left clear: the horses of the home picture run there."""
    return document(1270, 870, group(place(635, 172, _crest()), place(700, 566, _ribbon(), scale=0.94),
                                     place(635, 490, _gilded_word(), scale=1.04), filter=shadow(0, 8, 9, 0.5)))


def _kestrel():
    """A hovering kestrel, seen from below."""
    feathers = ("M14-26C60-92 150-128 268-132C214-84 120-46 22 6Z", "M20 0C96-44 160-66 226-76C176-30 100-6 20 22Z",
                "M18 18C74-2 122-12 168-20C126 16 72 32 16 40Z")
    wing = join(path(outline, fill=colour, stroke=INK, stroke_width=5, stroke_linejoin="round")
                for outline, colour in reversed(list(zip(feathers, (linear(GOLD_LIGHT, GOLD), ORANGE, "#c9532a")))))
    return [mirrored(wing), path("M-14 50L-46 142Q0 164 46 142L14 50Z", fill=linear(ORANGE, "#c9532a")),
            stroke("M-42 126Q0 146 42 126M-7 80L-15 154M7 80L15 154", INK, 5),
            path("M0 92C-24 54-36 6-24-34C-32-62-16-82 6-80C20-80 28-72 30-66Q44-62 41-46Q34-53 24-48C36 0 26 52 0 92Z",
                 fill=linear(WHITE, CREAM, GOLD_LIGHT), stroke=INK, stroke_width=5),
            circle(13, -65, 4.5, fill=INK), path("M10-60Q7-48 12-40Q16-50 16-60Z", fill=NAVY_LIGHT)]


def logo():
    return document(2048, 1536, rect(0, 0, 2048, 1536, fill=radial(NAVY, NIGHT, INK, radius=0.7)),
                    place(1024, 630, _kestrel(), scale=1.3),
                    text(1026, 1010, "KESTROVA", 150, fill=linear(WHITE, FROST), font_weight=700, letter_spacing=28),
                    text(1026, 1090, "GAMES", 42, fill=MIST, font_weight=500, letter_spacing=28),
                    (rect(x, 1074, 300, 3, fill=GOLD) for x in (545, 1203)))


def assets():
    yield Picture("HomeScene/game_tittle_txt@2x.png", title, scale=0.9)
    yield Picture("Splash/kestrova_game2.png", logo, scale=0.65625)
