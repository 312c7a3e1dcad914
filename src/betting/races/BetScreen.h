#pragma once

/// Where the player bets on a race, offline or online, or looks at the bets of a past one before watching it again.
/// It holds the cards and their slips, places the bets, counts down and sends the race off.

#include "betting/races/BettingRace.h"
#include "race/RaceCardScreen.h"

class Shop;

class BetScreen : public RaceCardScreen
{
public:
    void onVideoSkipped() override;

protected:
    BetScreen(int tag, std::string analyticsName, BettingRace race, bool isReplay);

    /// The frame and the cards. A replay's cards show their bets and take none.
    void addRace(bool withShopButton);

    /// At its end the race starts, or without a bet the dialog of that id shows, whose OK leaves the screen.
    void startCountdown(int seconds, POPUP_ID timeoutId);

    /// Goes to the race, unless there is no bet to watch; answers whether it did.
    bool gotoGameResult1();

    /// A chance to turn a bet down before it is placed.
    [[nodiscard]] virtual bool admitsBet(int /*lane*/) { return true; }
    virtual void onBetPlaced() {}

    [[nodiscard]] const BettingRace& getRace() const { return race; }
    [[nodiscard]] int getSecondsLeft() const { return secondsLeft; }

    const bool isReplay;

private:
    void addSlip(int lane);
    void menuBet(int lane, int stakeIndex);
    void disableRow(int lane);
    void gotoShop();
    void gotoGameMode();
    void onPopupConfirmed(POPUP_ID id) override;

    BettingRace race;
    int secondsLeft = 0;
    Cards cards{};
    /// Null for a lane that takes no bet.
    std::array<Node*, LANE_COUNT> slips{};
    Shop* shop = nullptr;
};
