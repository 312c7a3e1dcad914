#pragma once

/// The screen on which a team race is watched. The player's pair tires as it crosses the line, and the last arrival
/// brings the outcome and the rewards. The only way on is to the results.

#include "shell/Screen.h"
#include "teamrace/TeamRace.h"

class HorseRaceResult1 final : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene(const TeamRace& race);
    explicit HorseRaceResult1(TeamRace race);

private:
    void build() override;

    void RaceFinishedByAHorse(int lane);
    void endRace();
    void showOutcome(bool isPaying);
    void celebrate();
    void gotoGameResult2();

    TeamRace race;
};
