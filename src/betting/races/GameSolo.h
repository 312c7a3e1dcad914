#pragma once

/// The bet screen of an offline race, which the player may start at any time. It also teaches the first bet: without
/// a countdown or a shop, and taking only the bet that wins.

#include "betting/races/BetScreen.h"

class GameSolo : public BetScreen
{
public:
    /// A new race of that level, or the stored race `raceId` for a replay.
    [[nodiscard]] static ScenePtr createScene(int level, bool replay, std::int32_t raceId);
    GameSolo(BettingRace race, bool replay);

protected:
    void build() override;
    [[nodiscard]] bool admitsBet(int lane) override;

private:
    void tutorialBetDone();
    void start();

    Popup* noBetsDialog = nullptr;
    Node* startButton = nullptr;
    /// Null outside the tutorial.
    Tutorial* guide = nullptr;
};
