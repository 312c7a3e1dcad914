/*
 * Combines the two cards and the race button of one team. `refresh` follows changes of what the
 * team holds, while the cool-off and the button's colour are worked out anew on every frame. The
 * two designs differ in data alone, and the same `TeamCard` code draws both.
 */
#include "stable/TeamPage.h"

#include "backend/SynchronisedClock.h"
#include "data/Teams.h"
#include "platform/actions/Actions.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;
using enum Attribute;

namespace
{

constexpr int RACE_BUTTON_TAG = -113;

// The eight teams' lists take the tags 1200 to 1207 here and 1300 to 1307 for the jockeys, so the
// ranges don't meet.
TeamCard::Design horseDesign()
{
    return {.half = HORSE_HALF,
            .blankPortrait = "RaceHome/ico_horse_blank@2x.png",
            .invitationKey = "add_a_horse",
            .attributes = {TopSpeed, AverageSpeed, HorseStrength, HorseSkill, RecentRaces, TrackPreference},
            .y = 0.597,
            .listTag = 1200,
            .coolOffTags = {.bar = 2000, .track = 2200, .status = 2050},
            .marketLinkTag = -157};
}

TeamCard::Design jockeyDesign()
{
    return {.half = JOCKEY_HALF,
            .blankPortrait = "RaceHome/ico_racer_blank@2x.png",
            .invitationKey = "add_a_jockey",
            .attributes = {JockeySkill, JockeyStrength, JockeyStamina},
            .y = 0.305,
            .listTag = 1300,
            .coolOffTags = {.bar = 2100, .track = 2250, .status = 2150},
            .marketLinkTag = -159};
}

} // namespace

// The members are references and have to be bound here. `onRace` is copied to three places: the
// cool-off display of each card and the race button.
TeamPage::TeamPage(int team, const Actions& actions)
    : team(team), horseCard(add<TeamCard>({}, team, horseDesign(),
                                          TeamCard::Actions{actions.onHorseMarket, actions.onRace, actions.onTrain})),
      jockeyCard(add<TeamCard>({}, team, jockeyDesign(),
                               TeamCard::Actions{actions.onJockeyMarket, actions.onRace, actions.onTrain})),
      raceButton(add<Button>(
          {.at = Layout::screen().at(0.5, 0.1098), .width = Layout::roundButtonWidth(), .tag = RACE_BUTTON_TAG},
          "BetLobby/btt_start_race@2x.png", actions.onRace))
{
    // The first call fills in the state at once, without waiting for the first frame.
    showCooling();
    run(everyFrame([this](double /*seconds*/) { showCooling(); }));
}

void TeamPage::refresh()
{
    // The race button needs no call here, since the next frame colours it from the stored numbers.
    horseCard.refresh();
    jockeyCard.refresh();
}

void TeamPage::pulse(Attribute attribute)
{
    // Both cards are asked; one without a row for the attribute does nothing.
    horseCard.pulse(attribute);
    jockeyCard.pulse(attribute);
}

void TeamPage::showCooling()
{
    // Read once, so that both cards and the button show the same moment.
    const std::optional<Cooling> cooling = coolingOf(team, Utils::getDiffSeconds());
    horseCard.showCooling(cooling);
    jockeyCard.showCooling(cooling);
    // White takes both a complete team and no cool-off. Only the colour changes: a red button
    // still calls `onRace`.
    raceButton.setColor(!cooling && Utils::getTeamNumbers(team).isComplete() ? WHITE : Colours::RED);
}
