#include "teamrace/TeamRace.h"

#include "data/Keys.h"
#include "data/PackedNumbers.h"
#include "teamrace/RoomProperties.h"
#include "tests/support/SystemTest.h"

namespace
{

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
        for (int i = 0; i < LANE_COUNT; ++i)
            runners[i] = NamedTeam{i == lane ? player : i < 2 ? rival : TeamNumbers{}, "A#nn"}.asRunner(track, i, 7);
        return TeamRace::start(runners, {.trackNumber = track, .league = 7, .team = SLOT, .lane = lane});
    }
};

} // namespace

TEST_F(TeamRaces, TheRecordTheReplayAndThePrizeAgreeOnTheResult)
{
    const std::tuple<TeamNumbers, TeamNumbers, int, bool> cases[] = {
        {FAST, SLOW, 1, true}, {SLOW, FAST, 0, false}, {SLOW, SLOW, 0, true}, {SLOW, SLOW, 1, false}};
    for (const auto& [player, rival, lane, isWon] : cases)
    {
        KEY_COIN_BALANCE.set(0);
        KEY_TROPHIES.set(15);
        const TeamRace live = start(player, rival, lane);
        const TeamRace replay = TeamRace::replay(live.id);
        EXPECT_EQ(KEY_TEAM_RACE_WON[live.id].get(), isWon);
        EXPECT_EQ(KEY_TROPHIES.get(), isWon ? 55 : 0);
        EXPECT_EQ(replay.isWon(), isWon);

        EXPECT_TRUE(live.collect());
        EXPECT_FALSE(replay.collect());
        EXPECT_EQ(KEY_COIN_BALANCE.get(), isWon ? 5000 : 0);
        EXPECT_EQ(Utils::getTeam(SLOT).recentForm[0], isWon ? RACE_WON : RACE_LOST);
    }
    EXPECT_EQ(KEY_TOTAL_RACES_PLAYED.get(), 4);
    EXPECT_EQ(KEY_TOTAL_RACES_WON.get(), 2);
    EXPECT_EQ(KEY_BEST_RACE_PRIZE.get(), 5000);
}

TEST_F(TeamRaces, FatigueFollowsTheTrackAndStopsAtItsFloors)
{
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
        pair = Utils::getTeam(SLOT);
        EXPECT_EQ((std::array{pair.horseStrength, pair.jockeyStamina, pair.jockeyStrength}), after) << track;
    }
}

TEST_F(TeamRaces, CollectingLateChangesOnlyTheFormOfThePairThatIsInTheSlotNow)
{
    const std::int32_t id = start(SLOW, SLOW, 0).id;
    Utils::saveRaceHorseNums(SLOT, FAST.horse, FAST.jockey);
    Attributes expected = Utils::getTeam(SLOT);
    expected.recentForm[0] = RACE_WON;

    TeamRace::replay(id).collect();
    EXPECT_EQ(Attributes(Utils::getTeam(SLOT)), expected);
}
