/*
 * Pins the race generator and the scoring to exact results. A seed is scrambled, gives a track and
 * attributes, and each runner's score and leg times follow from those; the finishing order then
 * depends on the scores and lanes alone. Stored races are replayed from their seeds, so even a
 * change in the last bit of a float matters, and the comparisons are exact for that reason.
 */
#include "data/FinishingOrder.h"
#include "data/GeneratorPools.h"
#include "data/RaceGenerator.h"

#include <gmock/gmock.h>

#include <bit>

namespace
{
TEST(Runner, IsScoredAndTimedToTheBit)
{
    const Attributes attributes{40, 13, {RACE_WON, RACE_LOST, RACE_LOST, RACE_WON, RACE_WON}, 80, TRACK_TURF, 70, 90,
                                60, 75};
    const Track track{TRACK_TURF, LANDSCAPE_UP_HILL, DISTANCE_SPRINT};

    // Levels 0 and 7 lie outside the valid range and must give the same results as level 6.
    for (const int level : {6, 0, 7})
    {
        const Horse runner(0, level, attributes, track);
        EXPECT_EQ(runner.topSpeedScore, 25);
        EXPECT_EQ(runner.averageSpeedScore, 16.25F);
        EXPECT_EQ(runner.factorScore, 81.5F);
        // The score is the sum of the three parts above: 25 + 16.25 + 81.5 = 122.75. In the same
        // way the race time is the sum of the three leg times, so a change to one part also moves
        // the total.
        EXPECT_EQ(runner.score, 122.75F);
        EXPECT_EQ(runner.upgradeRating, 52.916664F);
        EXPECT_EQ(runner.raceTime, 9.2235298F);
        EXPECT_EQ(runner.firstLegTime, 2.7750001F);
        EXPECT_EQ(runner.secondLegTime, 3.55375F);
        EXPECT_EQ(runner.lastLegTime, 2.8947797F);
        EXPECT_EQ(runner.name, "You");
    }

    const Horse beginner(1, 1, attributes, track);
    EXPECT_EQ(beginner.factorScore, 6);
    EXPECT_EQ(beginner.averageSpeedScore, 16.148148F);
    EXPECT_EQ(beginner.score, 47.148148F);
    EXPECT_EQ(beginner.raceTime, 8.71358F);
    EXPECT_EQ(beginner.name, "Opponent");
}

TEST(Generator, ScramblesBySeedRemainder)
{
    // The second seed is the first one's result, so the two pairs together also pin what
    // scrambling twice gives.
    for (const auto& [seed, scrambled] :
         {std::pair{12345, 31419}, {31419, 64511}, {0, 43690}, {480001, 512837}, {-3, -1}})
        EXPECT_EQ(Utils::randomizeBits(seed), scrambled) << seed;
}

TEST(Generator, MakesTheTutorialRace)
{
    // Stake index 0 is a real bet and differs from NO_STAKE, while 13 lies beyond the top index 12
    // and counts as no bet.
    const Runners runners = Utils::getHorses(1, GameConstants::TUTORIAL_SEED, {NO_STAKE, 0, 12, 13, NO_STAKE});

    const Attributes first{
        30, 15, {RACE_LOST, RACE_LOST, RACE_LOST, RACE_WON, RACE_WON}, 92, TRACK_TURF, 70, 92, 42, 80, -1, -1};
    EXPECT_EQ(static_cast<const Attributes&>(runners[0]), first);
    EXPECT_EQ(runners[0].name, "BRAD");
    const std::array patterns{1, 3, 4, 6, 8};
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        EXPECT_EQ(runners[lane].recentForm, GameConstants::RECENT_PERFORMANCE_PATTERNS[patterns[lane]]) << lane;

    EXPECT_FALSE(runners[0].betPlaced);
    EXPECT_TRUE(runners[1].betPlaced);
    EXPECT_EQ(runners[2].pickerStakeIndex, 12);
    EXPECT_EQ(runners[2].placedStakeIndex, 12);
    EXPECT_FALSE(runners[3].betPlaced);
}

/// The field runs on the track of its scrambled seed, scrambled again by the remainder of all 32 bits.
TEST(Generator, RunsTheFieldOnTheTrackOfTheScrambledSeed)
{
    struct Case
    {
        std::int32_t seed;
        Track ofSeed;
        Track ofField;
    };
    constexpr Track TURF_UP_LONG{TRACK_TURF, LANDSCAPE_UP_HILL, DISTANCE_LONG};
    constexpr Track TURF_UP_SPRINT{TRACK_TURF, LANDSCAPE_UP_HILL, DISTANCE_SPRINT};
    // A remainder of the low 16 bits alone would leave event 480008 on dirt.
    for (const Case& race :
         {Case{GameConstants::TUTORIAL_SEED, {TRACK_DIRT, LANDSCAPE_UP_HILL, DISTANCE_SPRINT}, TURF_UP_LONG},
          {0, TURF_UP_SPRINT, TURF_UP_SPRINT},
          {480008, {TRACK_DIRT, LANDSCAPE_UP_HILL, DISTANCE_LONG}, TURF_UP_LONG}})
    {
        EXPECT_EQ(Utils::getTrack(race.seed), race.ofSeed) << race.seed;
        for (const Horse& runner : Utils::getHorses(TOP_LEVEL, race.seed))
            EXPECT_EQ(runner.track, race.ofField) << race.seed;
    }
}

/// If this fails, stored races replay differently and this build sees another online race than other devices do.
TEST(Generator, GivesTheSameRacesAsEver)
{
    std::uint32_t digest = 2166136261;
    const auto mix = [&](std::uint32_t value) { digest = (digest ^ value) * 16777619; };
    // Since 97 is prime, stepping by it takes the level through its whole range. Each value is
    // mixed into the digest so far, so the order of seeds, lanes and fields is part of the
    // expected number. Unsigned arithmetic wraps by definition and gives the same digest
    // everywhere.
    for (std::int32_t seed = 0; seed < 600000; seed += 97)
        for (const Horse& runner : Utils::getHorses(seed % TOP_LEVEL + 1, seed))
        {
            for (const float value :
                 {runner.score, runner.raceTime, runner.firstLegTime, runner.secondLegTime, runner.lastLegTime})
                mix(std::bit_cast<std::uint32_t>(value));
            for (const char letter : runner.name)
                mix(letter);
        }
    EXPECT_EQ(digest, 3884527771U);
}

TEST(FinishingOrder, IsByScoreThenByLane)
{
    Runners runners;
    // Lanes 1 and 3 tie, as do 0 and 4, and the lower lane goes first. Lane 3 is third in the
    // order, and positions count from 1.
    const std::array scores{10.F, 50.25F, 50.5F, 50.25F, 10.F};
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        runners[lane].score = scores[lane];
    EXPECT_THAT(Utils::finishingOrder(runners), testing::ElementsAre(2, 1, 3, 0, 4));
    EXPECT_EQ(Utils::finishingPosition(runners, 3), 3);

    EXPECT_EQ(Utils::winningLane(Utils::getHorses(1, 9)), 0);
    EXPECT_EQ(Utils::winningLane(Utils::getHorses(2, 32)), 4);
}
} // namespace
