#pragma once

/// The stake that the player has picked for one runner, stepped up and down `BET_AMOUNTS`. It never steps up to more
/// than the level allows or than the balance covers at that moment.

class StakeLadder
{
public:
    explicit StakeLadder(int highestIndex) : highestIndex(highestIndex) {}

    [[nodiscard]] int getIndex() const { return index; }

    /// Whether each button is live. Plus starts out so even where it can do nothing, and goes out at its first press.
    [[nodiscard]] bool offersRaise() const { return raiseOffered; }
    [[nodiscard]] bool offersLower() const { return index > 0; }

    void addScrollerBet();
    void minusScrollerBet();

private:
    int highestIndex;
    int index = 0;
    bool raiseOffered = true;
};
