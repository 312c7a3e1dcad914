#pragma once

/// The game's effects and music. Each plays only while the player's switch for it is on.

enum EFFECT_TYPE
{
    EFFECT_LOGO,
    EFFECT_BUTTON_CLICK,
    EFFECT_GRATIFICATION,
    EFFECT_FAIL,
    EFFECT_UPGRADE,
    EFFECT_RACE_START,
    EFFECT_RACE_START_BELL,
    EFFECT_RACE_LEAD,
    EFFECT_HORSE_SOUND,
    EFFECT_COIN
};

enum BGM_TYPE
{
    BGM_GAME,
    BGM_RACE
};

namespace Utils
{
/// All but the coin, which is loaded when it first sounds.
void preloadSounds();

void playEffect(EFFECT_TYPE effect);

/// Starts the music from its beginning, looping, in place of what is playing.
void playBGM(BGM_TYPE music);

void stopBGM();
/// Goes back to the menu music if that of a race is still playing.
void endRaceBGM();
} // namespace Utils
