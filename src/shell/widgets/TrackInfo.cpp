/*
 * Fills an overlay once from a track: the title and close button are placed by `box`, the picture
 * and the three rows by the panel. The track is read only while building, so later changes to it
 * do not show.
 */
#include "shell/widgets/TrackInfo.h"

#include "data/Text.h"
#include "shell/Sound.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

std::unique_ptr<TrackInfo> TrackInfo::getNode(const Track& track)
{
    return std::make_unique<TrackInfo>(track);
}

TrackInfo::TrackInfo(const Track& track) : Overlay(200, Art::BIG_PANEL, {0.71, 0.515})
{
    constexpr double TITLE_Y = 0.73;
    addTitle(text("track_info"), {0.252, TITLE_Y});
    add<TintButton>({.at = box.at(0.8, TITLE_Y), .width = 0.08 * box.width(), .z = 4}, Art::CLOSE_BUTTON,
                    Tint{Colours::YELLOW}, [this] { gotoHome(); });

    // Any type other than dirt gets the turf picture.
    panel.add<Sprite>({.at = panel.at(0.22, 0.45), .height = 0.58 * panel.getSize().height},
                      track.type == TRACK_DIRT ? "CommonUI/thumb_dirt_track@2x.png"
                                               : "CommonUI/thumb_turf_track@2x.png");
    addRow(0.6, "track_type", track.getTrackType());
    addRow(0.45, "track_landscape", track.getTrackLandscape());
    addRow(0.3, "track_distance", track.getTrackDistance());
}

void TrackInfo::gotoHome()
{
    // The close button comes through here too, so the click is played in this one place before the
    // base class leaves.
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    Overlay::gotoHome();
}

void TrackInfo::addRow(double y, const char* captionKey, const std::string& value)
{
    const double fontSize = Layout::fit(10);
    panel.add<Label>({.anchor = Anchor::LEFT, .at = panel.at(0.45, y), .color = Colours::MUTED}, text(captionKey),
                     Fonts::REGULAR, fontSize);
    // The colon belongs to the value and not to the caption, so the colons line up however long a
    // translated caption is.
    panel.add<Label>({.anchor = Anchor::LEFT, .at = panel.at(0.67, y)}, ":     " + value, Fonts::REGULAR, fontSize);
}
