#pragma once

#include "hosts/drive/Event.h"
#include "hosts/drive/ScreenContents.h"
#include "platform/system/BuildSettings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace engine
{
class Renderer;
}

struct DriverOptions
{
    std::filesystem::path dataDirectory;
    engine::Size frameSize{1280, 720};
    /// Where the virtual clock starts, in seconds since 1970: 2026-01-01 00:00:00 UTC.
    std::int64_t utcStart = 1767225600;
    std::optional<std::uint32_t> seed;
    engine::BuildSettings settings = engine::BuildSettings::configured();
    std::string countryCode = "US";
};

/// The whole game without a window or a sound device, on virtual time. The store is open from the start; the game
/// is launched by the first call that needs it. Positions are fractions of the visible area, from its bottom left.
class Driver
{
public:
    /// Throws std::runtime_error if the data directory cannot be used.
    explicit Driver(DriverOptions options);
    virtual ~Driver();

    /// Does nothing if the game is launched already.
    void launch();
    /// Launches the game to draw with this renderer instead of into memory. See `Images` for `decodesAhead`.
    void launchOn(std::unique_ptr<engine::Renderer> renderer, bool decodesAhead);
    /// Ends the game and opens the store anew, with `options` as they are now. The clock goes on from where it
    /// was, after `secondsAway`. The game is then waiting to be launched.
    void reopen(std::int64_t secondsAway = 0);
    bool hasQuit() const;

    void runFrame();
    void wait(double seconds);

    /// Touch down, a frame, touch up, a frame.
    void tap(engine::Vec2 point);
    /// A touch that moves over ten frames.
    void drag(engine::Vec2 from, engine::Vec2 to);
    void back();
    void type(const std::string& text);
    void background();
    void foreground();

    /// Ends the rewarded video through the game's callback.
    void endVideo(bool wasWatched);
    /// The Graph reply that the next Facebook login yields. Without one it is refused.
    void setNextLogin(std::optional<std::string> graphReply) { nextLogin = std::move(graphReply); }

    ScreenContents screen();
    /// Draws the frame into a PNG file. Throws std::runtime_error if it cannot be written.
    void shot(const std::filesystem::path& file);
    /// The device-service calls and sounds since the last time of asking.
    std::vector<Event> takeEvents();

    /// The frame size and the country are read by launch(), the rest by reopen().
    DriverOptions options;

protected:
    /// The game's own share of a frame, for a test that wants to watch or time each one.
    virtual void step();

private:
    struct Session;

    std::vector<Event> events;
    std::optional<std::string> nextLogin;
    std::unique_ptr<Session> session;
};
