#pragma once

/// The results of a betting race, with the player's bets and winnings. Leaving it ends the betting tutorial.

#include "betting/races/BettingRace.h"
#include "shell/Screen.h"

class GameResult2 : public Screen
{
public:
    [[nodiscard]] static ScenePtr createScene(const BettingRace& race);
    explicit GameResult2(BettingRace race);

protected:
    void build() override;
    void onBackKey() override { gotoGameMode(); }

private:
    [[nodiscard]] std::string betText(int lane) const;
    [[nodiscard]] std::string winningsText(int lane) const;
    /// The replay, by way of the bet screen.
    void gotoGameResult1();
    void gotoGameMode();

    BettingRace race;
};
