"""The two galloping sprite sheets: the race's runner, and the golden horse of the loading screen."""

from functools import partial

from scenes.coats import Coat, Silks
from scenes.drawing import edge_light, tint
from scenes.gait import STRIDE_FRAMES
from scenes.horse import racehorse
from toolkit.assets import Sheet
from toolkit.palette import GOLD, INK, NAVY_DARK, WHITE
from toolkit.svg import blur, document, ellipse, group, place, shadow

FRAME_SIZE = 128
# How far down the frame the hooves land. The track's lanes are laid out from it.
GROUND = 0.88
# The first frame also stands at the gate and the finish, so it is the moment with three hooves down.
FIRST_MOMENT = 3.8
# The frame is square and a horse is not: drawn a little tall, it fills more of it.
RUNNER_SCALE = (0.368, 0.44)

# Dark down to the hooves, to stand out from both surfaces, and in none of the lane colours.
RUNNER_COAT = Coat("#83391a", "#1a1014", "#241517", blaze=3)
RUNNER_SILKS = Silks(NAVY_DARK, WHITE, WHITE)

LOADER_FRAMES = 12


def runner(frame):
    figure = group(racehorse(FIRST_MOMENT + frame, RUNNER_COAT, RUNNER_SILKS), filter=edge_light(2.6, opacity=0.35))
    return document(FRAME_SIZE, FRAME_SIZE, place(
        FRAME_SIZE / 2 - 1.5, FRAME_SIZE * GROUND,
        ellipse(0, 1, 44, 4.5, fill=INK, opacity=0.34, filter=blur(1.6)),
        group(group(figure, transform="scale(%s %s)" % RUNNER_SCALE), filter=shadow(0, 0, 0.7, 0.85, INK))))


def loader(frame):
    figure = racehorse(frame * STRIDE_FRAMES / LOADER_FRAMES, RUNNER_COAT, RUNNER_SILKS)
    return document(184, 138, place(92, 122, group(figure, filter=tint(GOLD)), scale=0.51))


def assets():
    yield Sheet("RaceResult/horse_run_animation.plist",
                {f"1{frame:04d}.png": partial(runner, frame) for frame in range(STRIDE_FRAMES)})
    yield Sheet("Splash/splash_anim.plist",
                {f"loader_anim_{frame + 1:04d}.png": partial(loader, frame) for frame in range(LOADER_FRAMES)})
