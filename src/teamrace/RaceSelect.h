#pragma once

/// Where a pair from the stable is entered into one of the eight leagues, two to a page. It also offers the recent team
/// races and, once, the gift for finishing the tutorial.

#include "data/Teams.h"
#include "shell/Screen.h"

class PageSlider;

class RaceSelect final : public Screen
{
public:
    /// Each league has its own track, so the track number goes unused.
    [[nodiscard]] static ScenePtr createScene(std::int32_t horseNum, std::int32_t jockeyNum, std::int32_t trackNum,
                                              int team);
    RaceSelect(TeamNumbers pair, int team);

private:
    void build() override;
    void onBackKey() override;

    PageSlider& addPages();
    void addCard(PageSlider& pages, int level);
    void addRecentRaces(Node& shopButton);

    void gotoRacePlay(int level);
    void gotoShop();
    void goBack();

    TeamNumbers pair;
    int team;
};
