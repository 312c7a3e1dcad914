#pragma once

/// The panel that tells a race's conditions: a picture of the surface, and the surface, slope and distance in words.

#include "data/Track.h"
#include "shell/widgets/Overlay.h"

class TrackInfo : public Overlay
{
public:
    [[nodiscard]] static std::unique_ptr<TrackInfo> getNode(const Track& track);
    explicit TrackInfo(const Track& track);

    void gotoHome() override;

private:
    void addRow(double y, const char* captionKey, const std::string& value);
};
