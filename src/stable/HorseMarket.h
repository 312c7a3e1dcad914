#pragma once

/// The market that sells the eight horses.

#include "shell/Routes.h"

class HorseMarket
{
public:
    /// For team 1 to 8.
    [[nodiscard]] static ScenePtr createScene(int teamSlot);
};
