#pragma once

#include <array>
#include <cstdint>

inline constexpr int LANE_COUNT = 5;
/// Stable slots, numbered from 1.
inline constexpr int TEAM_COUNT = 8;
/// Team-race leagues, numbered from 0.
inline constexpr int LEAGUE_COUNT = 8;
/// Betting levels run from 1 to this; online and team races are always scored at it.
inline constexpr int TOP_LEVEL = 6;
inline constexpr int STAKE_COUNT = 13;
inline constexpr int OFFER_COUNT = 8;

/// The game's tunables. Every amount of money is in coin units of a hundred coins: a stake of 5 is shown as "500".
/// The built-in texts are in `data/GameTexts.h`, the generator's pools in `data/GeneratorPools.h`.
namespace GameConstants
{
inline constexpr double APP_VERSION = 1.16;
inline constexpr double JOIN_BONUS = 100;
inline constexpr double DAILY_BONUS = 10;
inline constexpr double CREDITS_BONUS = 10;
inline constexpr double TUTORIAL_COMPLETION_BONUS = 60;
inline constexpr double DEFAULT_COOL_OFF_SECONDS = 3600;
inline constexpr int EXPERIENCE_PER_LEVEL = 400;
/// What every team race adds, whatever its league: the league cards and the outcome dialog show this figure too.
inline constexpr std::int32_t TEAM_RACE_EXPERIENCE = 10;
/// What the name field takes in characters, and what is shown of a name in bytes.
inline constexpr int NAME_LENGTH = 12;
/// In bytes.
inline constexpr std::size_t SHORTEST_NAME = 2;
inline constexpr std::int32_t TUTORIAL_SEED = 12345;
/// A race id of this or more starts the ids again.
inline constexpr std::int32_t LAST_RACE_ID = 2147483641;

struct Resolution
{
    double width;
    double height;
};

inline constexpr Resolution DESIGN_RESOLUTION_SIZE{480, 320};
inline constexpr Resolution SMALL_RESOLUTION_SIZE{480, 320};
inline constexpr Resolution MEDIUM_RESOLUTION_SIZE{1024, 768};
inline constexpr Resolution LARGE_RESOLUTION_SIZE{2048, 1536};

inline constexpr std::array<double, STAKE_COUNT> BET_AMOUNTS{1,   5,    10,   20,    50,    100,   200,
                                                             500, 1000, 5000, 10000, 50000, 100000};

/// The complete teams that open an offline level, by level - 1.
inline constexpr std::array<int, TOP_LEVEL> REQUIRED_TEAMS{0, 1, 2, 4, 6, 8};

struct LeagueLevel
{
    int trophiesWon;
    int trophiesLost;
    double coinPrize;
    double entryFee;
    std::int32_t trackNumber;
    double coolOffSeconds;
};

inline constexpr std::array<LeagueLevel, LEAGUE_COUNT> LEAGUE_LEVELS{{
    {10, 4, 5, 1, 0, 60},
    {10, 4, 20, 5, 7, 240},
    {20, 8, 40, 10, 0, 480},
    {20, 8, 100, 30, 7, 720},
    {30, 15, 150, 50, 0, 960},
    {30, 15, 300, 100, 7, 1440},
    {40, 20, 1000, 200, 0, 2400},
    {40, 20, 5000, 800, 7, 3600},
}};

/// Bronze, silver, gold and pro.
inline constexpr std::array<int, 4> TROPHY_TIER_THRESHOLDS{0, 800, 2400, 4000};

struct Rgb
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

/// From the start of a cool-off to its end.
inline constexpr std::array<Rgb, 11> COOL_OFF_COLOURS{{
    {237, 38, 72},
    {237, 68, 72},
    {237, 98, 72},
    {237, 128, 72},
    {237, 158, 72},
    {237, 188, 72},
    {200, 198, 72},
    {174, 198, 72},
    {115, 198, 72},
    {68, 198, 72},
    {0, 198, 72},
}};

/// What it costs to train a horse up to a speed.
struct TrainingCost
{
    int speed;
    double cost;
};

inline constexpr std::array<TrainingCost, 19> TOP_SPEED_TRAINING_COSTS{{
    {30, 0},     {31, 10},    {32, 20},    {33, 50},     {34, 80},     {35, 100},   {36, 200},
    {37, 500},   {38, 1000},  {39, 2000},  {40, 5000},   {41, 10000},  {42, 20000}, {43, 30000},
    {44, 40000}, {45, 60000}, {46, 80000}, {47, 100000}, {48, 200000},
}};

inline constexpr std::array<TrainingCost, 7> AVERAGE_SPEED_TRAINING_COSTS{{
    {10, 0},
    {11, 50},
    {12, 200},
    {13, 1000},
    {14, 10000},
    {15, 50000},
    {16, 100000},
}};

/// A horse or jockey for sale. The id in its packed number is its place in the table.
struct MarketOffer
{
    std::int32_t number;
    double price;
};

inline constexpr std::array<MarketOffer, OFFER_COUNT> MARKET_HORSE_OFFERS{{
    {210042880, 40},
    {211108097, 120},
    {478511618, 250},
    {479576835, 500},
    {478544900, 1000},
    {748045573, 2500},
    {747013638, 5000},
    {748078855, 10000},
}};

inline constexpr std::array<MarketOffer, OFFER_COUNT> MARKET_JOCKEY_OFFERS{{
    {13209920, 20},
    {13209929, 80},
    {13209938, 150},
    {13209947, 300},
    {13209956, 600},
    {13209965, 1250},
    {13209982, 2500},
    {13210055, 5000},
}};
} // namespace GameConstants
