#pragma once

/// The foot of a runner card while its lane takes a bet: a stake picker and a bet button.

#include "betting/races/StakeLadder.h"
#include "platform/ui/Button.h"
#include "race/RunnerCard.h"

class BetSlip : public engine::Node
{
public:
    struct Setup
    {
        int lane;
        int highestStakeIndex;
        /// Asked before plus, minus or bet acts.
        std::function<bool()> acceptPress;
        std::function<void(int stakeIndex)> onBet;
    };

    BetSlip(const RunnerCard& card, Setup setup);

private:
    engine::Button& addStepButton(const std::string& imageStem, double x, void (StakeLadder::*step)());
    void addBetButton();
    void showStake();

    Setup setup;
    StakeLadder ladder;
    double fontSize;
    engine::Button* minus = nullptr;
    engine::Button* plus = nullptr;
    engine::Label* stake = nullptr;
};

/// Writes on a card, in place of a slip, the runner's bet or that it has none.
void showBetOn(RunnerCard& card, const Horse& runner);
