"""Every sound file of the game, with the loudness of its loudest moment in decibels."""

import zlib
from functools import partial

import numpy as np

from sound import effects, race_day
from sound.menu_tune import menu_tune
from sound.mixer import encode
from toolkit.assets import Custom

SOUNDS = {
    "logo": (effects.logo, -17),
    "btt_click": (effects.click, -28),
    "gratification": (effects.victory, -16),
    "fail": (effects.defeat, -18),
    "upgrade": (effects.upgrade, -17),
    "h_sound_1": (effects.horse, -17),
    # The coin blast plays this twice at once, which adds 6 dB.
    "coin": (effects.coins, -23),
    "race_start": (race_day.fanfare, -16),
    "race_start_bell": (race_day.starting_bell, -17),
    "race_lead": (race_day.cheer, -18.5),
    "race_gallery": (race_day.grandstand, -19.5),
    # The game plays this at 0.4 of full volume, which takes off 8 dB.
    "game_bg": (menu_tune, -14),
}


def _write(name, target):
    compose, level = SOUNDS[name]
    encode(compose(np.random.default_rng(zlib.crc32(name.encode()))), level, target)


def assets():
    for name in SOUNDS:
        yield Custom(f"sounds/{name}.mp3", partial(_write, name))
