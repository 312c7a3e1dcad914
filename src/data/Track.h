#pragma once

#include <string>

enum TRACK_TYPE
{
    TRACK_DIRT,
    TRACK_TURF
};

enum TRACK_LANDSCAPE
{
    LANDSCAPE_DOWN_HILL,
    LANDSCAPE_UP_HILL
};

enum TRACK_DISTANCE
{
    DISTANCE_SPRINT,
    DISTANCE_LONG
};

/// The conditions of a race, and the texts that describe them.
struct Track
{
    TRACK_TYPE type = TRACK_TURF;
    TRACK_LANDSCAPE landscape = LANDSCAPE_DOWN_HILL;
    TRACK_DISTANCE distance = DISTANCE_SPRINT;

    std::string getTrackType() const;
    std::string getTrackLandscape() const;
    std::string getTrackDistance() const;
    /// All three on one line, after a heading.
    std::string getTrackDetails() const;

    bool operator==(const Track&) const = default;
};
