/*
 * Plays a team race and then settles it. `RaceView` drives the order through two callbacks: the
 * arrival of the player's horse tires the pair, and the end of the race collects the reward and
 * opens the dialog, whose button leads to the second result screen. The screen works on its own
 * copy of the race and hands that on. What happens after the finish depends on whether `collect`
 * reports that this showing pays.
 */
#include "teamrace/HorseRaceResult1.h"

#include "backend/Requests.h"
#include "data/Coins.h"
#include "data/Text.h"
#include "race/OutcomeDialog.h"
#include "race/RaceView.h"
#include "shell/DeviceServices.h"
#include "shell/widgets/StatusBar.h"

using namespace GameConstants;

namespace
{

constexpr double COUNT_UP_DELAY = 1;

} // namespace

ScenePtr HorseRaceResult1::createScene(const TeamRace& race)
{
    return makeScene<HorseRaceResult1>(race);
}

HorseRaceResult1::HorseRaceResult1(TeamRace race)
    : Screen(TAG_HORSE_RACE_RESULT1, "HorseRaceResult1"), race(std::move(race))
{
}

void HorseRaceResult1::build()
{
    add<RaceView>({}, race.runners,
                  RaceView::Setup{.league = leagueOfTeamLevel(race.leagueLevel),
                                  .surface = race.track.type,
                                  .slowFieldLegs = RaceTimeline::TEAM_SLOW_FIELD_LEGS,
                                  .onArrival = [this](int lane) { RaceFinishedByAHorse(lane); },
                                  .onFinish = [this] { endRace(); }});
    // Scheduled as the race starts to play, to go off once the league's cool-off has passed. A
    // replay tires nobody and so announces nothing.
    if (!race.isReplay)
        DeviceServices::scheduleLocalNotification(static_cast<float>(race.terms().coolOffSeconds),
                                                  text("race_ready_notification_message"), "Quindle",
                                                  NOTIFY_TEAM_READY);
}

void HorseRaceResult1::RaceFinishedByAHorse(int lane)
{
    // The callback comes for every lane that arrives, but only the player's own pair is tired, and
    // not by a replay.
    if (lane == race.playerLane && !race.isReplay)
        race.tirePair();
}

void HorseRaceResult1::endRace()
{
    // The bar is made first, so that it has the old balance to count up from.
    addStatusBar(4);
    // The result is kept because it decides both the dialog's signs and whether the balances count
    // up.
    const bool isPaying = race.collect();
    showOutcome(isPaying);
    // Without a payment there is nothing to celebrate, count up or save.
    if (!isPaying)
        return;

    if (race.isWon())
        celebrate();
    Utils::updateExperienceDelayed(*this, COUNT_UP_DELAY);
    Utils::updateTrophyDelayed(*this, COUNT_UP_DELAY);
    Utils::saveUserData();
}

void HorseRaceResult1::showOutcome(bool isPaying)
{
    // A race without a record has won and lost nothing.
    const bool hasRecord = race.playerPosition() > 0;
    // `terms()` is asked only when there is a position; otherwise a blank `LeagueLevel` supplies
    // the numbers.
    const LeagueLevel terms = hasRecord ? race.terms() : LeagueLevel{};
    // The plus sign marks coins and experience that are really being added, so it is left out when
    // the race doesn't pay.
    const std::string prefix = isPaying ? "+ " : "";
    // Two league levels share a trophy tier: levels 4 and 5 both give tier 2.
    const int tier = race.leagueLevel / 2;
    add<OutcomeDialog>({.z = 6},
                       OutcomeDialog::Setup{.heading = text("race_finished"),
                                            .position = race.playerPosition(),
                                            .coins = prefix + Utils::coinsText(race.isWon() ? terms.coinPrize : 0),
                                            .experience = prefix + std::to_string(hasRecord ? TEAM_RACE_EXPERIENCE : 0),
                                            .trophies = race.isWon() ? printed("+ %d", terms.trophiesWon)
                                                                     : printed("- %d", terms.trophiesLost),
                                            .trophyIcon = Art::trophyTierIcon(TROPHY_TIER_THRESHOLDS[tier]),
                                            .onNext = [this] { gotoGameResult2(); }});
}

void HorseRaceResult1::celebrate()
{
    // The prize is in hundreds of coins. A prize of 12 is reported as "Coins: +1200" in the text,
    // but as 12 in the event's number.
    const int prize = static_cast<int>(race.terms().coinPrize);
    Utils::runCoinBlastAnim(*this);
    DeviceServices::sendEvent("Race Won", printed("Coins: +%d00", prize), "", prize);
}

void HorseRaceResult1::gotoGameResult2()
{
    // The race travels on to the next screen with the changes made here by `tirePair` and
    // `collect`.
    if (acceptPress())
        Routes::horseRaceResult2(race);
}
