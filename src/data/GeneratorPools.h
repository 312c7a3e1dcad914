#pragma once

#include "data/Horse.h"

#include <array>
#include <initializer_list>
#include <utility>

/// The values that the attributes of betting runners are looked up in. Every device must hold the same ones in the
/// same order, or replays and the shared online race would differ.
namespace GameConstants
{
using PercentPool = std::array<int, 64>;

/// Joins ranges, each with both its ends.
consteval PercentPool poolOf(std::initializer_list<std::pair<int, int>> ranges)
{
    PercentPool pool{};
    std::size_t size = 0;
    for (const auto& [first, last] : ranges)
        for (int value = first; value <= last; ++value)
            pool[size++] = value;
    return pool;
}

inline constexpr PercentPool JOCKEY_STAMINA_POOL = poolOf({{50, 100}, {88, 100}});
inline constexpr PercentPool JOCKEY_SKILL_POOL = poolOf({{50, 100}, {40, 49}, {88, 90}});
inline constexpr PercentPool JOCKEY_STRENGTH_POOL = poolOf({{50, 100}, {88, 100}});
inline constexpr PercentPool HORSE_STRENGTH_POOL = poolOf({{50, 100}, {88, 100}});
inline constexpr PercentPool HORSE_SKILL_POOL = poolOf({{87, 100}, {40, 49}, {88, 90}, {50, 86}});
inline constexpr std::array<int, 8> AVERAGE_SPEED_POOL{10, 11, 12, 13, 14, 15, 16, 13};

inline constexpr std::array<std::array<int, 4>, LANE_COUNT> TOP_SPEED_POOLS{
    {{30, 41, 34, 45}, {44, 32, 37, 42}, {36, 33, 43, 47}, {48, 31, 39, 35}, {40, 46, 38, 39}}};

/// Two for each lane.
inline constexpr std::array<RecentForm, 10> RECENT_PERFORMANCE_PATTERNS{{
    {RACE_WON, RACE_LOST, RACE_LOST, RACE_LOST, RACE_LOST},
    {RACE_LOST, RACE_LOST, RACE_LOST, RACE_WON, RACE_WON},
    {RACE_LOST, RACE_LOST, RACE_WON, RACE_WON, RACE_LOST},
    {RACE_LOST, RACE_LOST, RACE_WON, RACE_WON, RACE_WON},
    {RACE_LOST, RACE_WON, RACE_LOST, RACE_WON, RACE_WON},
    {RACE_WON, RACE_LOST, RACE_LOST, RACE_WON, RACE_WON},
    {RACE_WON, RACE_WON, RACE_LOST, RACE_WON, RACE_LOST},
    {RACE_LOST, RACE_WON, RACE_WON, RACE_WON, RACE_WON},
    {RACE_WON, RACE_LOST, RACE_WON, RACE_WON, RACE_WON},
    {RACE_WON, RACE_WON, RACE_LOST, RACE_WON, RACE_WON},
}};
} // namespace GameConstants
