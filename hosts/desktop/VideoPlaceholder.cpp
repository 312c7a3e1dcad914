/*
 * Plays a short film in place of a video and reports how it ended. The constructor lays out the
 * film and the controls, then a per-frame action calls advance(), which counts the time, moves the
 * bar and the countdown, and ends the film when its time is up. Skipping reaches the same end()
 * through close(), with false.
 */
#include "hosts/desktop/VideoPlaceholder.h"

#include "hosts/desktop/OverlayStyle.h"
#include "platform/actions/Actions.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

using namespace engine;
using namespace OverlayStyle;

namespace
{
constexpr auto TRACK = "RaceResult/dirt_race_track_tile_turf2@2x.png";
constexpr double SECONDS_PER_TILE = 1.6;
constexpr int FIRST_GALLOP_FRAME = 10000;
constexpr int GALLOP_FRAMES = 13;
constexpr double SECONDS_PER_GALLOP_FRAME = 0.04;
constexpr double FILM_ASPECT = 16.0 / 9;
constexpr double BAR_HEIGHT = 3;

// The names run from 10000.png to 10012.png.
std::vector<std::string> gallopFrames()
{
    std::vector<std::string> frames;
    frames.reserve(GALLOP_FRAMES);
    for (int frame = 0; frame < GALLOP_FRAMES; ++frame)
        frames.push_back(fmt::format("{}.png", FIRST_GALLOP_FRAME + frame));
    return frames;
}
} // namespace

VideoPlaceholder::VideoPlaceholder(std::function<void(bool)> onEnded) : onEnded(std::move(onEnded))
{
    setAnchor(Anchor::BOTTOM_LEFT);
    setSize(visibleArea().size);
    setColor(INK);

    // The largest 16:9 box within 62% of the height and 90% of the width. An area of 480 by 320
    // gives min(198.4, 243) = 198.4 high and about 353 wide.
    const double filmHeight = std::min(0.62 * getSize().height, 0.9 * getSize().width / FILM_ASPECT);
    Node& screen = add({.anchor = Anchor::CENTRE, .at = at(0.5, 0.52), .size = {filmHeight * FILM_ASPECT, filmHeight}});
    addFilm(screen);
    addControls(screen.getBox());

    // Sets the bar and the countdown before the first frame. It uses the pointers that
    // addControls() fills, so it must come after it.
    advance(0);
    run(everyFrame([this](double seconds) { advance(seconds); }));
}

void VideoPlaceholder::addFilm(Node& screen)
{
    screen.setClipping(true);
    Node& track = screen.add({});
    // Two tiles lie side by side, each as large as the film. Once the track has moved left by one
    // film width, the second is where the first began, so the jump back to the start does not
    // show.
    for (const double x : {0.5, 1.5})
        track.add<Sprite>({.at = screen.at(x, 0.5), .size = screen.getSize()}, TRACK);
    track.run(forever(sequence(moveTo(SECONDS_PER_TILE, screen.at(-1, 0)), moveTo(0, {}))));

    auto& horse = screen.add<Sprite>({.at = screen.at(0.5, 0.44), .height = 0.36 * screen.getSize().height},
                                     gallopFrames().front());
    horse.run(forever(animate(gallopFrames(), SECONDS_PER_GALLOP_FRAME)));
}

void VideoPlaceholder::addControls(const Rect& screen)
{
    const Vec2 above{0, 14};
    const Vec2 below{0, -18};
    add<Label>({.anchor = Anchor::LEFT, .at = screen.at(0, 1) + above, .color = GOLD}, "A word from the stables",
               HEADING_FONT, 13);

    auto& bar = add<ColorLayer>(
        {.anchor = Anchor::TOP_LEFT, .at = screen.origin, .size = {screen.width(), BAR_HEIGHT}, .color = NAVY});
    // Anchored at its left end, so that scaling it in x makes it grow to the right.
    progress = &bar.add<ColorLayer>({.anchor = Anchor::BOTTOM_LEFT, .size = bar.getSize(), .color = GOLD});
    countdown = &add<Label>({.anchor = Anchor::LEFT, .at = screen.at(0, 0) + below, .color = MIST}, "", TEXT_FONT, 10);

    auto face = std::make_unique<ColorLayer>();
    face->setSize({56, 18});
    face->setColor(NAVY);
    add<Button>({.anchor = Anchor::RIGHT, .at = screen.at(1, 0) + below}, std::move(face), [this] { close(); })
        .setTitle("Skip", HEADING_FONT, 9);
}

void VideoPlaceholder::advance(double seconds)
{
    elapsed += seconds;
    // The last frame may run past the end, and the bar must not outgrow its track.
    progress->setScale({std::min(elapsed / SECONDS, 1.0), 1});
    countdown->setText(fmt::format("Your reward comes in {:.0f} s", std::ceil(SECONDS - elapsed)));
    if (elapsed >= SECONDS)
        end(true);
}

void VideoPlaceholder::end(bool wasWatched)
{
    // Taking the callback out makes a second call do nothing, so a skip and the end of the film
    // cannot both report.
    if (const auto report = std::exchange(onEnded, nullptr))
    {
        // Removal may destroy this node, so from here on only the local callback and the argument
        // are used.
        removeFromParent();
        report(wasWatched);
    }
}
