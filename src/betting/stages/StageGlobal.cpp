/*
 * Shows the online league and opens or closes its play button as the betting window comes and
 * goes. Each tick tests `clockSeconds` against the schedule and then counts it on; no clock is
 * read again here. `runningEvent` stays as it was at creation and serves only to keep that event
 * out of the recent bets.
 */
#include "betting/stages/StageGlobal.h"

#include "betting/stages/OnlineSchedule.h"
#include "betting/stages/RecentBets.h"
#include "betting/stages/StageCard.h"
#include "data/Text.h"
#include "platform/actions/Actions.h"
#include "race/LeagueTitle.h"

using namespace engine;

namespace
{
constexpr int TAG_CARD = -128;
} // namespace

ScenePtr StageGlobal::createScene(std::int32_t runningEvent, std::int64_t clockSeconds)
{
    return makeScene<StageGlobal>(runningEvent, clockSeconds);
}

StageGlobal::StageGlobal(std::int32_t runningEvent, std::int64_t clockSeconds)
    : StageScreen(TAG_STAGE_GLOBAL, "StageGlobal"), runningEvent(runningEvent), clockSeconds(clockSeconds)
{
}

void StageGlobal::build()
{
    addStageFrame();
    const Vec2 titleAt = Layout::screen().at(0.5, 0.78);
    add<LeagueTitle>({.at = titleAt, .z = 3}, League::OnlinePro);
    add<Sprite>({.at = titleAt, .size = Layout::screen().part(0.2, 0.1), .z = 4}, Art::GOLD_GLOW);

    addBanner(add({.z = 3}));
    card =
        &add<StageCard>({.z = 3, .tag = TAG_CARD}, BetTerms::online(), StageCard::UPPER, [this] { gotoGlobalPlay(); });
    // The button must not be live before the first tick has checked the window.
    card->close("");
    run(every(1, [this] { updatePerSec(); }));
    addRecentRaces(recentGlobalBets(runningEvent));
}

void StageGlobal::updatePerSec()
{
    // A wait of 400 seconds is shown as 6:40; the seconds are padded to two digits.
    const int wait = OnlineSchedule::secondsToNextWindow(clockSeconds);
    if (OnlineSchedule::isWindowOpen(clockSeconds))
        card->open();
    else
        card->close(text("next_betting_starts_in") + printed("%d:%.2d", wait / 60, wait % 60));
    ++clockSeconds;
}

void StageGlobal::gotoGlobalPlay()
{
    // At a count of 700 this opens event 1 with 80 seconds left to bet.
    if (acceptPress())
        Routes::gameGlobal(OnlineSchedule::eventOfCycle(clockSeconds), false,
                           OnlineSchedule::secondsToStart(clockSeconds));
}
