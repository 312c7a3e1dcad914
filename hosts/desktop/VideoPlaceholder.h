#pragma once

#include "platform/scene/ColorLayer.h"

#include <functional>

namespace engine
{
class Label;
}

/// What the desktop shows for a rewarded video: a few seconds of a galloping horse over the whole screen, with a
/// countdown and a button that closes it early.
class VideoPlaceholder : public engine::ColorLayer
{
public:
    static constexpr double SECONDS = 5;

    /// `onEnded` is told once whether the video was watched to its end.
    explicit VideoPlaceholder(std::function<void(bool wasWatched)> onEnded);

    void close() { end(false); }

protected:
    engine::Claim onTouchBegan(const engine::Touch& /*touch*/) override { return engine::Claim::Swallow; }
    bool onWheel(double /*notches*/) override { return true; }

private:
    void addFilm(engine::Node& screen);
    void addControls(const engine::Rect& screen);
    void advance(double seconds);
    void end(bool wasWatched);

    std::function<void(bool)> onEnded;
    engine::Node* progress = nullptr;
    engine::Label* countdown = nullptr;
    double elapsed = 0;
};
