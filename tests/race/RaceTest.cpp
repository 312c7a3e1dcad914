#include "data/FinishingOrder.h"
#include "data/RaceGenerator.h"
#include "race/AttributeRows.h"
#include "race/DisplayedTimes.h"
#include "race/League.h"
#include "race/RaceTimeline.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{

/// Runners whose scores agree with these race times; a time of 0 leaves the lane empty.
Runners fieldWithTimes(std::array<float, LANE_COUNT> times, TRACK_DISTANCE distance = DISTANCE_SPRINT)
{
    Runners runners;
    for (int lane = 0; lane < LANE_COUNT; ++lane)
    {
        Horse& runner = runners[lane];
        runner.topSpeed = times[lane] > 0 ? 40 : 0;
        runner.raceTime = times[lane] > 0 ? times[lane] : 15;
        runner.score = 15 - runner.raceTime;
        runner.firstLegTime = 2;
        runner.secondLegTime = 4;
        runner.track.distance = distance;
    }
    return runners;
}

class AttributeRowsTest : public SystemTest
{
};

TEST_F(AttributeRowsTest, PrintEachValueAndFillItsBar)
{
    const Attributes runner{.topSpeed = 30,
                            .averageSpeed = 16,
                            .recentForm = {RACE_WON, RACE_LOST, RACE_LOST, RACE_WON, RACE_LOST},
                            .horseStrength = 75,
                            .trackPreference = TRACK_DIRT,
                            .horseSkill = 61,
                            .jockeyStamina = 62,
                            .jockeySkill = 63,
                            .jockeyStrength = 64};
    std::vector<std::string> values;
    std::vector<double> bars;
    for (const AttributeRow& row : ATTRIBUTE_ROWS)
    {
        EXPECT_EQ(&rowOf(row.attribute), &row);
        values.push_back(row.value(runner));
        if (row.gauge)
            bars.push_back(row.gauge->percent(runner));
    }
    EXPECT_THAT(values, ElementsAre("30 Mph", "63%", "16 Mph", "W-L-L-W-L", "75 %", "Dirt", "61%", "64%", "62%"));
    EXPECT_THAT(bars, ElementsAre(testing::DoubleNear(5.26, 0.01), 63, 100, 75, 61, 64, 62));
}

TEST(LeagueTest, FollowsTheLevelAndIsBronzeOutsideTheRange)
{
    std::string betting;
    std::string teams;
    for (int level = -1; level <= 8; ++level)
    {
        betting += nameOf(leagueOfBetLevel(level))[0];
        teams += nameOf(leagueOfTeamLevel(level))[0];
    }
    EXPECT_EQ(betting, "BBBBSSGPBB");
    EXPECT_EQ(teams, "BBBSSGGPPB");
}

TEST(DisplayedTimesTest, ScaleTheRaceTimesToTheDistance)
{
    const std::array<float, LANE_COUNT> times{12, 10.5, 9, 11.625, 11.25};
    EXPECT_THAT(displayedTimes(fieldWithTimes(times), 40.9F),
                ElementsAre("2:45.000", "2:52.500", "2:56.250", "2:58.125", "3:00.375"));
    EXPECT_THAT(displayedTimes(fieldWithTimes(times, DISTANCE_LONG), 41.2F),
                ElementsAre("5:30.000", "5:45.000", "5:52.500", "5:56.250", "6:01.250"));
    EXPECT_EQ(displayedTimes(fieldWithTimes({9, 9.11313F, 11.30137F, 11.5, 12}, DISTANCE_LONG), 0).back(), "6:00.072")
        << "the last row's fractions were rounded twice";
}

TEST(DisplayedTimesTest, NeverShowSixtySeconds)
{
    EXPECT_EQ(displayedTimes(fieldWithTimes({9, 10, 11, 11.99995F, 12}), 0)[3], "3:00.000");
}

TEST(RaceTimelineTest, MovesARunnerOverItsThreeLegs)
{
    const RaceTimeline timeline(fieldWithTimes({9, 10, 11, 12, 13}));
    const std::vector<std::pair<double, double>> progressByMoment{{0, 0},       {8.5, 0},    {9.5, 0.17}, {10.5, 0.34},
                                                                  {14.5, 0.67}, {16, 0.835}, {17.5, 1},   {60, 1}};
    for (const auto& [moment, progress] : progressByMoment)
        EXPECT_NEAR(timeline.progress(0, moment), progress, 1e-9) << moment;
    EXPECT_DOUBLE_EQ(timeline.cheerMoment(), 15);
    EXPECT_NEAR(RaceTimeline::panShare(8.5 + 8.1225 / 2), 0.5, 1e-9);
}

TEST(RaceTimelineTest, BringsTiesHomeByLaneAndLeavesEmptyLanesOut)
{
    const RaceTimeline timeline(fieldWithTimes({10, 9, 0, 9, 0}));
    EXPECT_THAT(timeline.getOrder(), ElementsAre(1, 3, 0));
    EXPECT_EQ(timeline.finishedBy(17.49), 0);
    EXPECT_EQ(timeline.finishedBy(17.5), 2);
    EXPECT_EQ(timeline.finishedBy(60), 3);
}

TEST(RaceTimelineTest, CheersTheMiddleLaneOfADeadHeatAndASlowFieldLate)
{
    Runners runners = fieldWithTimes({9, 10, 9, 0, 12});
    runners[2].firstLegTime = 3;
    runners[3].raceTime = 1;
    EXPECT_DOUBLE_EQ(RaceTimeline(runners).cheerMoment(), 16);

    EXPECT_DOUBLE_EQ(RaceTimeline(fieldWithTimes({15, 15, 15, 15, 15})).cheerMoment(), 13.9) << "nobody under 15 s";
    EXPECT_DOUBLE_EQ(RaceTimeline(fieldWithTimes({0, 0, 0, 0, 0})).cheerMoment(), 13.9) << "nobody at all";
}

TEST(RaceTimelineTest, ShowsEveryGeneratedWinnerCrossTheLineFirst)
{
    for (int level = 1; level <= TOP_LEVEL; ++level)
    {
        for (int seed = 0; seed <= 65000; seed += 97)
        {
            const Runners runners = Utils::getHorses(level, seed);
            const RaceTimeline timeline(runners);
            const int winner = Utils::winningLane(runners);
            const double finish = RaceTimeline::OFF + runners[winner].raceTime;
            for (int lane = 0; lane < LANE_COUNT; ++lane)
                ASSERT_LT(timeline.progress(lane, finish - 1e-4), 1) << "level " << level << ", seed " << seed;
        }
    }
}

} // namespace
