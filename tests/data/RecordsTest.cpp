/*
 * Checks what is stored about offline, online and team races and how it is read back. A race first
 * gets an id, then bets or a result are saved under it, and later reads rebuild the runners from
 * the stored seed or team numbers instead of from stored runners. The collection state is kept
 * separately and decides whether a prize is still owed. Much of the testing therefore concerns
 * ids: a new race that took an id in use would overwrite another race's bets or inherit its
 * collection state. The remaining tests feed in damaged text and extreme numbers, which must be
 * skipped or limited.
 */
#include "data/BetRecords.h"
#include "data/FinishingOrder.h"
#include "data/Keys.h"
#include "data/PackedNumbers.h"
#include "data/RaceGenerator.h"
#include "data/RaceIds.h"
#include "data/TeamRaceRecords.h"
#include "tests/support/RaceIdLeaps.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <set>

using testing::FieldsAre;
using testing::Optional;

namespace
{
using BetRecords = SystemTest;

TEST_F(BetRecords, SumUpAllTheBetsOfAnOfflineRace)
{
    // The last three arguments are the lane, the stake index and the winning lane. Index 3 costs
    // 20 coins and index 0 costs 1, so the summary shows 2100 staked in hundredths. Only the bet
    // on lane 2 wins, which gives 2000.
    Utils::saveSoloGameBet(17, 3, 2, 3, 2);
    Utils::saveSoloGameBet(17, 3, 0, 0, 2);

    EXPECT_EQ(KEY_SOLO_RECORD[17].get(), "2#3$0#0$");
    EXPECT_THAT(Utils::getSoloGameSummary(17), Optional(FieldsAre(3, "2", "2100", "2000", true, COINS_PENDING)));
    EXPECT_EQ(KEY_SOLO_WINNER[17].get(), "2");
    EXPECT_EQ(KEY_LAST_SOLO_BET_RACE.get(), 17);
    EXPECT_EQ(KEY_EXPERIENCE.get(), 12);
    EXPECT_EQ(KEY_NET_BETTING_WORTH.get(), 21);
    EXPECT_FALSE(Utils::getSoloGameSummary(16));
    EXPECT_FALSE(Utils::getGlobalGameSummary(17));
}

TEST_F(BetRecords, DoubleTheWinningsOfAnOnlineRace)
{
    Utils::saveGlobalGameBet(4711, 6, 2, 3, 2);
    Utils::saveGlobalGameBet(4711, 6, 0, 0, 2);

    // The same two bets as offline win 2 x 20 coins here, shown as 4000.
    EXPECT_THAT(Utils::getGlobalGameSummary(4711), Optional(FieldsAre(6, "2", "2100", "4000", true, COINS_PENDING)));
    EXPECT_EQ(KEY_LAST_GLOBAL_BET_EVENT.get(), 4711);
    EXPECT_EQ(KEY_EXPERIENCE.get(), 24);
    EXPECT_EQ(Utils::getGlobalGame(4711), Utils::getHorses(6, 4711, {0, NO_STAKE, 3, NO_STAKE, NO_STAKE}));
}

TEST_F(BetRecords, WriteALossInEachModesOwnWay)
{
    Utils::saveSoloGameBet(1, 1, 0, 0, 4);
    Utils::saveGlobalGameBet(1, 6, 0, 0, 4);
    // The two modes write a loss differently, "0" offline and "000" online, so the texts cannot be
    // compared across modes.
    EXPECT_THAT(Utils::getSoloGameSummary(1), Optional(FieldsAre(1, "1", "100", "0", false, COINS_PENDING)));
    EXPECT_THAT(Utils::getGlobalGameSummary(1), Optional(FieldsAre(6, "1", "100", "000", false, COINS_PENDING)));
}

TEST_F(BetRecords, ReplayTheRaceAtTheLevelOfItsBets)
{
    // Race 5 has no stored seed and falls back to the tutorial's. The level passed in counts only
    // until a bet is saved: after that the stored level 4 overrides the requested 2.
    EXPECT_EQ(Utils::getSoloGame(5, 2), Utils::getHorses(2, GameConstants::TUTORIAL_SEED));
    const std::int32_t raceId = Utils::createSoloGame(777);
    EXPECT_EQ(Utils::getSoloGame(raceId, 2), Utils::getHorses(2, 777));

    Utils::saveSoloGameBet(raceId, 4, 1, 5, 0);
    relaunch();
    EXPECT_EQ(Utils::getSoloGame(raceId, 2), Utils::getHorses(4, 777, {NO_STAKE, 5, NO_STAKE, NO_STAKE, NO_STAKE}));
}

TEST_F(BetRecords, ChargeABetOnceAndOnlyWhenItIsRecorded)
{
    KEY_COIN_BALANCE.set(12);
    const std::int32_t raceId = Utils::createSoloGame(32);
    // Without a recorded bet there is nothing to collect, so this must leave the state at 0.
    // Otherwise the bet placed next would already look paid out.
    Utils::setSoloGamePending(raceId, COINS_COLLECTED);
    EXPECT_EQ(KEY_SOLO_PENDING[raceId].get(), 0);

    // Each accepted bet costs 5 coins, so the balance goes 12, 7, 2. The refused calls in between
    // must not charge anything; the one for 10 coins fails because only 7 are left.
    EXPECT_TRUE(Utils::placeSoloBet(raceId, 2, 4, 1));
    EXPECT_FALSE(Utils::placeSoloBet(raceId, 2, 4, 1)) << "the lane has a bet";
    EXPECT_FALSE(Utils::placeSoloBet(raceId, 2, 0, 2)) << "too dear";
    EXPECT_FALSE(Utils::placeSoloBet(raceId, 2, 5, 0)) << "no such lane";
    EXPECT_TRUE(Utils::placeGlobalBet(480001, Utils::winningLane(Utils::getGlobalGame(480001)), 1));

    EXPECT_EQ(KEY_COIN_BALANCE.get(), 2);
    EXPECT_THAT(Utils::getSoloGameSummary(raceId), Optional(FieldsAre(2, "1", "500", "500", true, COINS_PENDING)));
    EXPECT_THAT(Utils::getGlobalGameSummary(480001), Optional(FieldsAre(6, "1", "500", "1000", true, COINS_PENDING)));
}

TEST_F(BetRecords, SkipDamagedEntries)
{
    // Dropped in turn are a lane above 4, a stake above 12, a negative lane, text without numbers,
    // an entry without a stake, an empty entry and a lane that would wrap to 0 in 32 bits. Of the
    // two entries for lane 2 the later one counts, so its stake is 4. Level 99 reads as 1, not as
    // the requested 3.
    KEY_SOLO_RECORD[1].set("5#0$0#13$-1#2$x#y$3$$4294967296#1$2#1$2#4");
    KEY_SOLO_LEVEL[1].set(99);
    EXPECT_EQ(Utils::getSoloGame(1, 3),
              Utils::getHorses(1, GameConstants::TUTORIAL_SEED, {NO_STAKE, NO_STAKE, 4, NO_STAKE, NO_STAKE}));

    Utils::saveSoloGameBet(1, 1, 0, 0, 0);
    // Saving rewrites the record from the entries that could be read, both of those for lane 2
    // included, and appends the new bet.
    EXPECT_EQ(KEY_SOLO_RECORD[1].get(), "2#1$2#4$0#0$");
}

using RaceIds = SystemTest;

TEST_F(RaceIds, StartAtOneAndStartAgainAtTwo)
{
    EXPECT_EQ(Utils::createSoloGame(0), 1);
    EXPECT_EQ(Utils::takeNextTeamRaceId(), 1);

    // The solo key holds the next id to hand out and the team key the last one handed out, so they
    // are set one apart to yield the same ids.
    KEY_NEXT_SOLO_RACE_ID.set(2147483641);
    KEY_TEAM_RACE_ID_COUNTER.set(2147483640);
    for (const std::int32_t expected : {2147483641, 2})
    {
        EXPECT_EQ(Utils::createSoloGame(0), expected);
        EXPECT_EQ(Utils::takeNextTeamRaceId(), expected);
    }
}

// This suite needs its own name, since GoogleTest does not allow TEST and TEST_F to share one.
TEST(FreeRaceIds, AreFoundWhereverTheStoredRacesLie)
{
    using GameConstants::LAST_RACE_ID;
    struct Case
    {
        const char* what;
        std::int32_t from;
        std::function<bool(std::int32_t)> isTaken;
        std::optional<std::int32_t> expected;
        std::int32_t lastId = LAST_RACE_ID;
        // Limit on the distinct ids the search may ask about; repeated questions count once. With
        // 70, a run of a million taken ids cannot be walked one by one. The cases with 64 ids
        // allow a full round, which from 3 is 63 looks because the round restarts at 2 and leaves
        // out id 1.
        std::size_t mostLooks = 70;
    };
    const Case cases[] = {
        {"free at once", 7, [](std::int32_t id) { return id == 6; }, 7},
        {"a run of a million", 1, [](std::int32_t id) { return id <= 1'000'000; }, 1'000'001},
        {"a run of one", 500, [](std::int32_t id) { return id >= 500 && id < 501; }, 501},
        {"a run over the end of the ids", LAST_RACE_ID - 9,
         [](std::int32_t id) { return id > LAST_RACE_ID - 10 || id < 40; }, 40},
        {"a race on every id a leap lands on", 1000, [](std::int32_t id) { return leapedOver(1000).contains(id); },
         1003},
        {"every id", 3, [](std::int32_t) { return true; }, std::nullopt, 64, 63},
        {"every id from the first", 1, [](std::int32_t) { return true; }, std::nullopt, 64, 64},
        {"every id but one late in the round", 40, [](std::int32_t id) { return id != 3; }, 3, 64, 63},
        {"every id but one between the leaps", 5, [](std::int32_t id) { return id != 11; }, 11, 64, 64},
    };
    for (const Case& search : cases)
    {
        SCOPED_TRACE(search.what);
        std::set<std::int32_t> looked;
        const auto freeId = Utils::findFreeRaceId(
            search.from,
            [&](std::int32_t id)
            {
                looked.insert(id);
                EXPECT_TRUE(id >= 1 && id <= search.lastId) << id;
                return search.isTaken(id);
            },
            search.lastId);
        EXPECT_EQ(freeId, search.expected);
        EXPECT_LE(looked.size(), search.mostLooks);
        EXPECT_FALSE(freeId && search.isTaken(*freeId));
    }
    EXPECT_EQ(Utils::nextRaceId(LAST_RACE_ID), 2);
}

TEST_F(RaceIds, ANewRaceNeverTakesOverAStoredOne)
{
    // Race 1 was settled with a winning bet, race 2 opened without one, and race 3 lost its seed but kept its bets.
    ASSERT_EQ(Utils::createSoloGame(100), 1);
    Utils::saveSoloGameBet(1, 1, 2, 0, 2);
    Utils::setSoloGamePending(1, COINS_COLLECTED);
    ASSERT_EQ(Utils::createSoloGame(200), 2);
    Utils::saveSoloGameBet(3, 2, 0, 1, 4);

    // Race 3 has bets but no seed, so an id must count as taken if either is stored. Each pass
    // stores a new race, and the three passes use up the ids 4, 5 and 6, which is why coming round
    // later yields 7.
    for (const std::int32_t damaged : {-7, 2, 3})
    {
        SCOPED_TRACE(damaged);
        KEY_NEXT_SOLO_RACE_ID.set(damaged);
        const std::int32_t raceId = Utils::createSoloGame(300);
        EXPECT_GT(raceId, 3);
        EXPECT_EQ(Utils::getSoloGame(raceId, 1), Utils::getHorses(1, 300));
        EXPECT_EQ(KEY_NEXT_SOLO_RACE_ID.get(), raceId + 1);
    }
    EXPECT_EQ(KEY_SOLO_SEED[1].get(), 100);
    EXPECT_EQ(KEY_SOLO_SEED[2].get(), 200);
    EXPECT_THAT(Utils::getSoloGameSummary(1), Optional(FieldsAre(1, "1", "100", "100", true, COINS_COLLECTED)));
    EXPECT_THAT(Utils::getSoloGameSummary(3), Optional(FieldsAre(2, "1", "500", "0", false, COINS_PENDING)));

    // Come round: the last id and the first ones again are taken.
    KEY_SOLO_SEED[GameConstants::LAST_RACE_ID].set(400);
    KEY_NEXT_SOLO_RACE_ID.set(GameConstants::LAST_RACE_ID);
    EXPECT_EQ(Utils::createSoloGame(500), 7);
    EXPECT_EQ(KEY_SOLO_SEED[GameConstants::LAST_RACE_ID].get(), 400);
}

TEST_F(RaceIds, ARaceOnEveryIdALeapLandsOnStillLeavesTheCountersRaceItsBets)
{
    constexpr std::int32_t COUNTER = 1000;
    // Each seed equals its own id, so a race written over one of them would show in the final
    // loop.
    for (const std::int32_t id : leapedOver(COUNTER))
        KEY_SOLO_SEED[id].set(id);
    Utils::saveSoloGameBet(COUNTER, 1, 2, 0, 2);
    Utils::saveSoloGameBet(COUNTER + 1, 1, 2, 0, 2);
    Utils::setSoloGamePending(COUNTER + 1, COINS_COLLECTED);

    KEY_NEXT_SOLO_RACE_ID.set(COUNTER);
    EXPECT_EQ(Utils::createSoloGame(300), COUNTER + 3);
    EXPECT_EQ(KEY_NEXT_SOLO_RACE_ID.get(), COUNTER + 4);
    EXPECT_THAT(Utils::getSoloGameSummary(COUNTER), Optional(FieldsAre(1, "1", "100", "100", true, COINS_PENDING)));
    EXPECT_THAT(Utils::getSoloGameSummary(COUNTER + 1),
                Optional(FieldsAre(1, "1", "100", "100", true, COINS_COLLECTED)));
    for (const std::int32_t id : leapedOver(COUNTER))
        EXPECT_EQ(KEY_SOLO_SEED[id].get(), id);
}

// Holds a field of two teams and three empty lanes. The track number 7 and the league 2 given to
// the runners are the ones the replay test saves, so that the rebuilt scores can match.
class TeamRaceRecords : public SystemTest
{
protected:
    /// Lanes 0 and 1 hold equal teams, so lane 0 wins.
    TeamRaceRecords()
    {
        for (int lane = 0; lane < 2; ++lane)
        {
            runners[lane] = Utils::getRaceHorse(210042880, 13209920, 7, lane, 2);
            runners[lane].horseNumber = 210042880;
            runners[lane].jockeyNumber = 13209920;
        }
        // The # separates names in the stored text, so it has to be removed from a name; otherwise
        // every later lane would get the wrong one.
        runners[0].name = "#1 Ann";
        runners[1].name = "Bo";
    }

    Runners runners;
};

TEST_F(TeamRaceRecords, StoreTheRaceAndGiveItBack)
{
    Utils::saveRace(12, runners, {.trackNumber = 7, .league = 2, .team = 3, .lane = 1});

    // The track number comes first, then a horse and a jockey number for each of the five lanes,
    // with -1 twice for an empty lane. Each name is followed by its own #, even an empty one.
    EXPECT_EQ(KEY_TEAM_RACE_RECORD[12].get(), "7#210042880#13209920#210042880#13209920#-1#-1#-1#-1#-1#-1");
    EXPECT_EQ(KEY_TEAM_RACE_NAMES[12].get(), "1 Ann#Bo####");
    EXPECT_EQ(KEY_TEAM_RACE_POSITION[12].get(), "2nd");
    EXPECT_EQ(KEY_TEAM_RACE_TEAM_COUNT[12].getOr(""), "2");
    EXPECT_FALSE(KEY_TEAM_RACE_WON[12].get());
    EXPECT_EQ(KEY_TEAM_RACE_LANE[12].get(), 1);
    EXPECT_EQ(KEY_TEAM_RACE_TEAM[12].get(), 3);
    EXPECT_EQ(KEY_TEAM_RACES_RUN[3].get(), 1);
    EXPECT_EQ(KEY_LAST_TEAM_RACE.get(), 12);

    const Runners replay = Utils::getRace(12).value();
    EXPECT_EQ(replay[1].name, "Bo");
    EXPECT_EQ(replay[1].score, runners[1].score);
    EXPECT_EQ(replay[1].placedStakeIndex, 2);
    EXPECT_EQ(Utils::getSavedRaceTrack(12), Utils::getRaceTrack(7));

    EXPECT_EQ(Utils::getRacePending(12), COINS_PENDING);
    Utils::setRacePending(12, COINS_COLLECTED);
    EXPECT_EQ(Utils::getRacePending(12), COINS_COLLECTED);
}

TEST_F(TeamRaceRecords, ANewRaceNeverTakesOverAStoredOne)
{
    // Race 1 was collected, race 2 is still owed its prize, and race 3 kept only its collection state.
    for (const std::int32_t raceId : {1, 2})
        Utils::saveRace(raceId, runners, {.trackNumber = 7, .league = 2, .team = 3, .lane = 0});
    Utils::setRacePending(1, COINS_COLLECTED);
    Utils::setRacePending(3, COINS_COLLECTED);
    KEY_TEAM_RACE_ID_COUNTER.set(3);
    const std::string record = KEY_TEAM_RACE_RECORD[2].get();

    // Taking an id moves only the counter and stores no race, so unlike solo races the passes do
    // not use up ids, and 4 is still free at the end. A leftover collection state alone makes id 3
    // taken, because a new race there would count as already paid.
    for (const std::int32_t damaged : {-7, 0, 1, 2})
    {
        SCOPED_TRACE(damaged);
        KEY_TEAM_RACE_ID_COUNTER.set(damaged);
        const std::int32_t raceId = Utils::takeNextTeamRaceId();
        EXPECT_GT(raceId, 3);
        EXPECT_EQ(KEY_TEAM_RACE_ID_COUNTER.get(), raceId);
        EXPECT_EQ(Utils::getRacePending(raceId), COINS_PENDING);
    }
    EXPECT_EQ(Utils::getRacePending(1), COINS_COLLECTED);
    EXPECT_EQ(Utils::getRacePending(2), COINS_PENDING);
    EXPECT_EQ(KEY_TEAM_RACE_RECORD[2].get(), record);

    // Come round: the last id and the first ones again are taken.
    Utils::saveRace(GameConstants::LAST_RACE_ID, runners, {.trackNumber = 7, .league = 2, .team = 3, .lane = 0});
    KEY_TEAM_RACE_ID_COUNTER.set(GameConstants::LAST_RACE_ID - 1);
    EXPECT_EQ(Utils::takeNextTeamRaceId(), 4);
}

TEST_F(TeamRaceRecords, ARaceOnEveryIdALeapLandsOnStillLeavesTheRaceAfterTheCounterItsPrize)
{
    constexpr std::int32_t AFTER_COUNTER = 1000;
    for (const std::int32_t id : leapedOver(AFTER_COUNTER))
        Utils::setRacePending(id, COINS_COLLECTED);
    Utils::saveRace(AFTER_COUNTER, runners, {.trackNumber = 7, .league = 2, .team = 3, .lane = 0});
    // The loop above marks ids as collected, so the state is set outright to keep this race owed
    // its prize.
    Utils::setRacePending(AFTER_COUNTER, COINS_PENDING);

    const std::string record = KEY_TEAM_RACE_RECORD[AFTER_COUNTER].get();

    KEY_TEAM_RACE_ID_COUNTER.set(AFTER_COUNTER - 1);
    const std::int32_t raceId = Utils::takeNextTeamRaceId();
    EXPECT_EQ(raceId, AFTER_COUNTER + 3);
    EXPECT_EQ(Utils::getRacePending(raceId), COINS_PENDING);
    // Track, team and lane differ from the first race's, so writing over it would change its
    // record and turn team 3 into 4.
    Utils::saveRace(raceId, runners, {.trackNumber = 2, .league = 2, .team = 4, .lane = 1});
    EXPECT_EQ(Utils::getRacePending(AFTER_COUNTER), COINS_PENDING);
    EXPECT_EQ(KEY_TEAM_RACE_RECORD[AFTER_COUNTER].get(), record);
    EXPECT_EQ(KEY_TEAM_RACE_TEAM[AFTER_COUNTER].get(), 3);
    EXPECT_EQ(Utils::getRacePending(AFTER_COUNTER + 1), COINS_COLLECTED);
}

TEST_F(TeamRaceRecords, SettleTrophiesAndExperienceAtOnce)
{
    struct Case
    {
        int league;
        int lane;
        int before;
        int after;
    };
    // In league 2 a win adds 20 trophies and a loss takes 8, so 30 becomes 50 or 22, while 5 stops
    // at 0. A win in league 7 adds 40 but stops at INT32_MAX instead of overflowing. Experience
    // grows by 10 either way.
    for (const Case& race :
         {Case{2, 0, 30, 50}, {2, 1, 30, 22}, {2, 1, 5, 0}, {7, 0, 0, 40}, {7, 0, INT32_MAX - 1, INT32_MAX}})
    {
        KEY_TROPHIES.set(race.before);
        KEY_EXPERIENCE.set(0);
        Utils::saveRace(1, runners, {.league = race.league, .lane = race.lane});
        EXPECT_EQ(KEY_TROPHIES.getOr(-1), race.after);
        EXPECT_EQ(KEY_EXPERIENCE.get(), 10);
    }
    // No case names a team, so all five saves count for team 1, even though they share one race
    // id.
    EXPECT_EQ(KEY_TEAM_RACES_RUN[1].get(), 5);
    EXPECT_EQ(KEY_TEAM_RACES_RUN[3].get(), 0);
}

TEST(TeamRacePositions, AreNamedOnlyFromFirstToFifth)
{
    for (const auto& [position, name] :
         {std::pair{0, ""}, {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {5, "5th"}, {6, ""}})
        EXPECT_EQ(Utils::positionText(position), name) << position;
}

TEST_F(TeamRaceRecords, ReadWhatTheyCanOfADamagedRace)
{
    EXPECT_FALSE(Utils::getRace(1));
    EXPECT_EQ(Utils::getSavedRaceTrack(1), Track{});

    // Lane 0 loses its team to the unreadable horse number and lane 2 lacks a jockey, which leaves
    // only lane 1. Its name is missing from the text and becomes "Opponent". The replay carries
    // the league in placedStakeIndex, and the out-of-range 8 comes back as 0.
    KEY_TEAM_RACE_RECORD[1].set("1#junk#13209920#210042880#13209920#210042880");
    KEY_TEAM_RACE_NAMES[1].set("Ann#");
    KEY_TEAM_RACE_LEAGUE[1].set(8);
    const Runners replay = Utils::getRace(1).value();
    EXPECT_EQ(Utils::countTeams(replay), 1);
    EXPECT_EQ(replay[1].name, "Opponent");
    EXPECT_EQ(replay[1].placedStakeIndex, 0);
}
} // namespace
