#pragma once

/// The table of a finished team race, with the choice of watching it again or going back to the stable. It stores
/// nothing.

#include "shell/Screen.h"
#include "teamrace/TeamRace.h"

class HorseRaceResult2 final : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene(const TeamRace& race);
    explicit HorseRaceResult2(TeamRace race);

private:
    void build() override;
    void onBackKey() override;

    void gotoGameResult1();
    void gotoRaceHome();

    TeamRace race;
};
