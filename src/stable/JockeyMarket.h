#pragma once

/// The market that sells the eight jockeys.

#include "shell/Routes.h"

class JockeyMarket
{
public:
    /// For team 1 to 8.
    [[nodiscard]] static ScenePtr createScene(int teamSlot);
};
