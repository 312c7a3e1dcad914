/*
 * Spreads the offline levels over sliding pages, one page to a league, and closes the levels whose
 * requirement is unmet. build() adds the frame, the pages with their cards, the banner, the guide
 * if the tutorial is pending, and last the recent bets. A press on a card goes through
 * gotoSoloPlay(), which opens a new race of that level.
 */
#include "betting/stages/StageSolo.h"

#include "betting/stages/RecentBets.h"
#include "betting/stages/StageCard.h"
#include "betting/stages/StageLock.h"
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "race/LeagueTabs.h"
#include "shell/DeviceServices.h"
#include "shell/widgets/PageSlider.h"

namespace
{

constexpr int FIRST_LEVEL = 1;
constexpr int CLOSED_TAB_OPACITY = 160;
constexpr int ABOVE_DIMMER_Z = 5;

} // namespace

ScenePtr StageSolo::createScene()
{
    return makeScene<StageSolo>();
}

StageSolo::StageSolo() : StageScreen(TAG_STAGE_SOLO, "StageSolo") {}

void StageSolo::build()
{
    const bool isGuided = KEY_BET_TUTORIAL_PENDING.get();
    addStageFrame();
    auto& pages =
        add<PageSlider>({}, *this, PageSlider::Setup{.tabs = leagueTabs(), .gate = [this] { return isClickable(); }});
    // The first card is kept because the guide needs the position of its play button.
    const StageCard& first = addLevel(FIRST_LEVEL, pages, isGuided);
    for (int level = FIRST_LEVEL + 1; level <= TOP_LEVEL; ++level)
        addLevel(level, pages, false);

    // The banner takes the lower place, so this works only while the top level is alone on its
    // league's page.
    addBanner(pages.page(static_cast<int>(leagueOfBetLevel(TOP_LEVEL))));

    if (isGuided)
        showTutorial("Tutorial/character_design_hi.png", GameConstants::TUTORIAL_TEXTS[3])
            .pointAt(first.playButtonBox().at(0.86, 0.45), true);
    addRecentRaces(recentSoloBets());
}

StageCard& StageSolo::addLevel(int level, PageSlider& pages, bool isGuided)
{
    const BetTerms terms = BetTerms::offline(level);
    // The league's value doubles as the page index, so the tabs must come in the same order as the
    // leagues.
    const int page = static_cast<int>(terms.league());
    // A level in the same league as the one before it takes the lower place; the first of a league
    // takes the upper. Level 1 has no predecessor to ask about.
    const bool sharesPage = level > FIRST_LEVEL && leagueOfBetLevel(level - 1) == terms.league();

    // No page turns while the guide shows, so the card it points at can leave its page to stay bright.
    Node& holder = isGuided ? *this : pages.page(page);
    auto& card = holder.add<StageCard>({.z = ABOVE_DIMMER_Z}, terms, sharesPage ? StageCard::LOWER : StageCard::UPPER,
                                       [this, level] { gotoSoloPlay(level); });
    if (const auto requirement = unmetRequirement(level))
    {
        card.close(*requirement);
        // One closed level is enough to fade the caption, even if the other card on the page is
        // open.
        pages.tabCaption(page).setOpacity(CLOSED_TAB_OPACITY);
    }
    return card;
}

void StageSolo::gotoSoloPlay(int level)
{
    if (!acceptPress(level == FIRST_LEVEL))
        return;
    dismissTutorial();
    // The id is read only for a replay, so 0 does for a new race.
    Routes::gameSolo(level, false, 0);
    DeviceServices::sendEvent(printed("Playing Solo Bet Level %d", level), "", "", 0);
}
