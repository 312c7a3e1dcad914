#pragma once

#include "data/GameConstants.h"
#include "data/Track.h"

#include <array>
#include <cstdint>
#include <string>

enum RECENT_PERFORMANCE_RESULT
{
    RACE_LOST,
    RACE_WON
};

/// The last five races, the most recent first.
using RecentForm = std::array<RECENT_PERFORMANCE_RESULT, 5>;

/// Stands for a packed horse or jockey number where there is no horse or jockey.
inline constexpr std::int32_t NO_NUMBER = -1;

/// What a horse and its jockey bring to a race. Speeds are in miles per hour, the other numbers in percent.
struct Attributes
{
    int topSpeed = 0;
    int averageSpeed = 0;
    RecentForm recentForm{};
    int horseStrength = 0;
    TRACK_TYPE trackPreference = TRACK_DIRT;
    int horseSkill = 0;
    int jockeyStamina = 0;
    int jockeySkill = 0;
    int jockeyStrength = 0;
    /// Places in the market tables; -1 for a betting runner.
    int horseId = 0;
    int jockeyId = 0;

    bool operator==(const Attributes&) const = default;
};

/// One runner of a race: a horse with its jockey, scored for a track when it is built. Changing an attribute later
/// doesn't change the score or the times.
struct Horse : Attributes
{
    Horse() = default;
    Horse(int lane, int raceLevel, const Attributes& attributes, Track raceTrack);

    /// Sets the three score parts and `upgradeRating`, and returns the score.
    float calculateScore(Track conditions);
    static float getMaxPointsForLevel(int level);

    /// False for an empty lane or a team that has only its jockey.
    bool hasHorse() const { return topSpeed > 0; }

    bool operator==(const Horse&) const = default;

    float topSpeedScore = 0;
    float averageSpeedScore = 0;
    float factorScore = 0;
    /// The higher score finishes earlier.
    float score = 0;

    int pickerStakeIndex = 0;
    /// The stake of the bet on this runner; in a team race, the league.
    int placedStakeIndex = 0;
    bool betPlaced = false;

    /// The lane.
    int slot = 0;
    int level = 0;
    /// What the runner was scored on, and so the track to show.
    Track track;

    float raceTime = 0;
    float firstLegTime = 0;
    float secondLegTime = 0;
    float lastLegTime = 0;

    std::int32_t horseNumber = NO_NUMBER;
    std::int32_t jockeyNumber = NO_NUMBER;
    /// How far the pair has been trained, whatever the track.
    float upgradeRating = 0;
    std::string name;
};

/// The field of a race, in lane order.
using Runners = std::array<Horse, LANE_COUNT>;
