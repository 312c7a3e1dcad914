/*
 * Races a player's pair against a single rival and checks that what a race stores, what a replay
 * reads back by id and what collecting pays out all agree. Each test goes through the same helper,
 * which puts the pair in its slot and starts the race. The tests then work on stored keys, which
 * the live race and its replay share. Those keys outlast a single race, so the loops reset
 * balances or take snapshots before checking a change.
 */
#include "teamrace/TeamRace.h"

#include "data/Keys.h"
#include "data/PackedNumbers.h"
#include "data/Text.h"
#include "data/UserDefaultEnc.h"
#include "teamrace/RoomProperties.h"
#include "tests/support/SystemTest.h"

namespace
{

// FAST beats SLOW even from the later lane, so the tests can pick a winner by choosing the pairs.
constexpr TeamNumbers FAST{748078855, 13210055};
constexpr TeamNumbers SLOW{210042880, 13209920};
constexpr int SLOT = 3;

class TeamRaces : public SystemTest
{
protected:
    /// The player, who is always in the stable's third slot, against one namesake.
    static TeamRace start(TeamNumbers player, TeamNumbers rival, int lane, std::int32_t track = 0)
    {
        Utils::saveRaceHorseNums(SLOT, player.horse, player.jockey);
        Runners runners;
        // The lane has to be 0 or 1: the rival then fills the other of the two and later lanes
        // stay empty. Lane 2 would put rivals in both.
        for (int i = 0; i < LANE_COUNT; ++i)
            runners[i] = NamedTeam{i == lane ? player : i < 2 ? rival : TeamNumbers{}, "A#nn"}.asRunner(track, i, 7);
        return TeamRace::start(runners, {.trackNumber = track, .league = 7, .team = SLOT, .lane = lane});
    }
};

} // namespace

TEST_F(TeamRaces, TheRecordTheReplayAndThePrizeAgreeOnTheResult)
{
    // The last two cases are a tie between equal pairs, which goes to the lower lane: lane 0 wins
    // and lane 1 loses.
    const std::tuple<TeamNumbers, TeamNumbers, int, bool> cases[] = {
        {FAST, SLOW, 1, true}, {SLOW, FAST, 0, false}, {SLOW, SLOW, 0, true}, {SLOW, SLOW, 1, false}};
    for (const auto& [player, rival, lane, isWon] : cases)
    {
        KEY_COIN_BALANCE.set(0);
        // With 15 trophies a win must give 55 and a loss must give 0. This is checked before
        // collecting, so trophies don't wait for the prize, and building the replay must not add
        // them again.
        KEY_TROPHIES.set(15);
        const TeamRace live = start(player, rival, lane);
        const TeamRace replay = TeamRace::replay(live.id);
        EXPECT_EQ(KEY_TEAM_RACE_WON[live.id].get(), isWon);
        EXPECT_EQ(KEY_TROPHIES.get(), isWon ? 55 : 0);
        EXPECT_EQ(replay.isWon(), isWon);

        // Both objects stand for one stored race, so once the live one has collected, the replay
        // must be refused and the coins stay at a single prize.
        EXPECT_TRUE(live.collect());
        EXPECT_FALSE(replay.collect());
        EXPECT_EQ(KEY_COIN_BALANCE.get(), isWon ? 5000 : 0);
        EXPECT_EQ(Utils::getTeam(SLOT).recentForm[0], isWon ? RACE_WON : RACE_LOST);
    }
    // Four races with two collect calls each still count as four, so the refused call must leave
    // the totals alone.
    EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), 4);
    EXPECT_EQ(KEY_TOTAL_RACES_WON.get(), 2);
    EXPECT_EQ(KEY_BEST_RACE_PRIZE.get(), 5000);
}

TEST_F(TeamRaces, FatigueFollowsTheTrackAndStopsAtItsFloors)
{
    // Each row holds the track, the starting value of all three attributes, then the expected
    // horse strength, jockey stamina and jockey strength. Track 7 takes 14, 9 and 25 from 100.
    // From 45 that would leave 31, 36 and 20, so the floors of 50, 40 and 50 apply, and two values
    // end higher than they began.
    const std::tuple<int, int, std::array<int, 3>> cases[] = {{0, 100, {95, 97, 92}},
                                                              {1, 100, {90, 94, 85}},
                                                              {4, 100, {91, 94, 82}},
                                                              {7, 100, {86, 91, 75}},
                                                              {7, 45, {50, 40, 50}}};
    for (const auto& [track, before, after] : cases)
    {
        Horse pair = Utils::getRaceHorse(SLOW.horse, SLOW.jockey);
        pair.horseStrength = pair.jockeyStamina = pair.jockeyStrength = before;
        start({Utils::getRaceHorseNum(pair), Utils::getRaceJockeyNum(pair)}, FAST, 0, track).tirePair();
        // Reads the slot again, because the tired values are expected in the saved pair and not in
        // the local copy.
        pair = Utils::getTeam(SLOT);
        EXPECT_EQ((std::array{pair.horseStrength, pair.jockeyStamina, pair.jockeyStrength}), after) << track;
    }
}

TEST_F(TeamRaces, CollectingLateChangesOnlyTheFormOfThePairThatIsInTheSlotNow)
{
    // Equal pairs with the player in lane 0, so this is a win by the tie rule.
    const std::int32_t id = start(SLOW, SLOW, 0).id;
    Utils::saveRaceHorseNums(SLOT, FAST.horse, FAST.jockey);
    Attributes expected = Utils::getTeam(SLOT);
    // The new pair did not run the race, yet its latest form takes the result. Its other
    // attributes must stay as they were, with no fatigue carried over.
    expected.recentForm[0] = RACE_WON;

    TeamRace::replay(id).collect();
    EXPECT_EQ(Attributes(Utils::getTeam(SLOT)), expected);
}

TEST_F(TeamRaces, AReplayIsShownAndPaidAsItsRecordSays)
{
    struct Outcome
    {
        // Zero means the race has no outcome, and then nothing may be collected.
        int position;
        bool isWon;
    };
    struct Case
    {
        const char* what;
        TeamNumbers player;
        /// Replaces the stored field when it is not empty.
        std::string record;
        // Left unset, this and the place below are stored as empty strings, as if never recorded.
        std::optional<bool> won;
        std::optional<std::string> position;
        Outcome expected;
    };
    const std::string oneTeam = printed("0#%d#%d#abc", SLOW.horse, SLOW.jockey);
    // The stored flag outranks both the place and the speeds. A loss stored as "1st" becomes
    // position 2, while "3rd" already fits a loss and is kept. With neither stored, the runners
    // decide, and FAST comes first.
    const Case cases[] = {
        {"one team, and no readable second", SLOW, oneTeam, false, std::nullopt, {0, false}},
        {"a win stored as a loss", FAST, "", false, "1st", {2, false}},
        {"a win stored as a loss in third place", FAST, "", false, "3rd", {3, false}},
        {"a loss stored as a win", SLOW, "", true, "2nd", {1, true}},
        {"a win without a flag or a place", FAST, "", std::nullopt, std::nullopt, {1, true}},
    };
    for (const Case& race : cases)
    {
        SCOPED_TRACE(race.what);
        const std::int32_t id = start(race.player, race.player == FAST ? SLOW : FAST, 0).id;
        // Written as a raw string so that the flag can also be empty, which is different from a
        // stored 0.
        UserDefaultEnc::getInstance()->setStringForKey(KEY_TEAM_RACE_WON[id].name.text(),
                                                       race.won ? std::to_string(int{*race.won}) : "");
        KEY_TEAM_RACE_POSITION[id].set(race.position.value_or(""));
        if (!race.record.empty())
        {
            KEY_TEAM_RACE_RECORD[id].set(race.record);
            KEY_TEAM_RACE_LANE[id].set(9);
            KEY_TEAM_RACE_LEAGUE[id].set(99);
        }
        KEY_COIN_BALANCE.set(0);
        // Taken after the start and before collecting, since the total grows from case to case and
        // the check below is for the change made by collecting.
        const int played = KEY_TOTAL_RACES_PLAYED.get();
        const Horse pair = Utils::getTeam(SLOT);

        const TeamRace replay = TeamRace::replay(id);
        EXPECT_EQ(replay.playerPosition(), race.expected.position);
        EXPECT_EQ(replay.isWon(), race.expected.isWon);
        const bool hasOutcome = race.expected.position > 0;
        EXPECT_EQ(replay.collect(), hasOutcome);
        EXPECT_EQ(KEY_COIN_BALANCE.get(), race.expected.isWon ? 5000 : 0);
        EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), played + (hasOutcome ? 1 : 0));
        // A race without an outcome stays pending, and the pair's form must keep its earlier
        // entry.
        EXPECT_EQ(Utils::getRacePending(id), hasOutcome ? COINS_COLLECTED : COINS_PENDING);
        EXPECT_EQ(Utils::getTeam(SLOT).recentForm[0], !hasOutcome           ? pair.recentForm[0]
                                                      : race.expected.isWon ? RACE_WON
                                                                            : RACE_LOST);
    }
}
