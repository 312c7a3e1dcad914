#pragma once

/// What the offline and the online stage screens share: the frame, the list of recent bets and the ways out.

#include "race/RecentEntry.h"
#include "shell/Screen.h"

class StageScreen : public Screen
{
protected:
    using Screen::Screen;

    void addStageFrame();

    /// A picture in the place of the lower card, for a page with only one level.
    static void addBanner(Node& page);

    /// Comes last, so that its panel lies over all else.
    void addRecentRaces(std::vector<RecentRace> races);

private:
    void gotoGameMode();
    void gotoShop();

    Node* shopButton = nullptr;
};
