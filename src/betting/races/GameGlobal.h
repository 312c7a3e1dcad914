#pragma once

/// The bet screen of an online event, whose race starts when the shared countdown ends. The first bet on an event sets
/// a reminder for the next one.

#include "betting/races/BetScreen.h"

class GameGlobal : public BetScreen
{
public:
    [[nodiscard]] static ScenePtr createScene(std::int32_t raceId, bool viewOnly, int secondsToStart);
    GameGlobal(std::int32_t raceId, bool viewOnly, int secondsToStart);

protected:
    void build() override;
    void onBetPlaced() override;
    [[nodiscard]] bool acceptTrackPress() const override;

private:
    int secondsToStart;
};
