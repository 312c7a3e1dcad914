#pragma once

/// A betting race being run. When the last horse is home the race is collected, if it has not been before, and a dialog
/// tells how the bet went. There is no way out before that.

#include "betting/races/BettingRace.h"
#include "shell/Screen.h"

class GameResult1 : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene(const BettingRace& race);
    explicit GameResult1(BettingRace race);

protected:
    void build() override;

private:
    void settle();
    void showOutcome(const std::string& coins, const std::string& experience);
    void gotoGameResult2();

    BettingRace race;
};
