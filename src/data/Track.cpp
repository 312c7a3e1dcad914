/*
 * Describes a track in the player's language; each getter tests for one value, so anything else
 * gets the other text, and `getTrackDetails` joins the three results.
 */
#include "data/Track.h"

#include "data/Text.h"

std::string Track::getTrackType() const
{
    return text(type == TRACK_TURF ? "track_type_turf" : "track_type_dirt");
}

std::string Track::getTrackLandscape() const
{
    return text(landscape == LANDSCAPE_UP_HILL ? "track_landscape_up_hill" : "track_landscape_down_hill");
}

std::string Track::getTrackDistance() const
{
    return text(distance == DISTANCE_LONG ? "track_distance_long" : "track_distance_sprint");
}

std::string Track::getTrackDetails() const
{
    return text("track_info") + ": " + getTrackType() + " - " + getTrackLandscape() + " - " + getTrackDistance();
}
