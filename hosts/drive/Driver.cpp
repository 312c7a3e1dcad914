/*
 * Runs the game frame by frame for a caller, who puts touches, keys and app events in between. A
 * Session holds what lasts for one run; its director exists only once the game is launched, and
 * the calls that need it launch the game first. Device calls and sounds collect in `events`, which
 * belongs to the driver and so outlives the sessions. Time passes in steps of the application's
 * frame interval.
 */
#include "hosts/drive/Driver.h"

#include "app/AppActivity.h"
#include "app/GameApplication.h"
#include "hosts/common/DeviceFacts.h"
#include "hosts/common/LocalFacebook.h"
#include "hosts/common/LocalServices.h"
#include "hosts/drive/RecordingPhone.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/system/Audio.h"
#include "platform/system/Clock.h"
#include "platform/system/NetworkActivity.h"
#include "platform/system/System.h"

#include <cmath>
#include <utility>

namespace
{
constexpr int DRAG_FRAMES = 10;
/// The real time that one network exchange may hold up the frames for.
constexpr std::chrono::seconds NETWORK_PATIENCE{5};

engine::Application& application()
{
    return *GameApplication::getInstance();
}

engine::Input& input()
{
    return engine::director().getInput();
}

engine::Vec2 inScene(engine::Vec2 fractions)
{
    return engine::visibleArea().at(fractions.x, fractions.y);
}
} // namespace

/// All that lasts for one run of the game, in the order it is needed.
struct Driver::Session
{
    // Reads the driver's `options` and refers to its `events`, so both must be declared before its
    // `session`. A login takes nextLogin out, so a reply serves once.
    explicit Session(Driver& driver)
        : phone(driver.events), facebook([&driver] { return std::exchange(driver.nextLogin, {}); }),
          system({.dataDirectory = driver.options.dataDirectory,
                  .settings = driver.options.settings,
                  .seed = driver.options.seed,
                  .virtualUtcStart = driver.options.utcStart,
                  .isSilent = true,
                  .phone = &phone,
                  .facebook = &facebook})
    {
        engine::audio().setObserver(
            [&driver](const std::string& call, const std::string& path) {
                driver.events.push_back(path.empty() ? Event{call} : Event{call, {path}});
            });
    }

    // The system is given pointers to the phone and the facebook, so they come before it and are
    // destroyed after it.
    RecordingPhone phone;
    LocalFacebook facebook;
    engine::System system;
    std::optional<LocalServices> services;
    std::optional<engine::Director> director;
};

Driver::Driver(DriverOptions options) : options(std::move(options)), session(std::make_unique<Session>(*this)) {}

Driver::~Driver() = default;

void Driver::launch()
{
    if (!session->director)
        launchOn(engine::Renderer::offscreen(options.frameSize), /*decodesAhead=*/false);
}

void Driver::launchOn(std::unique_ptr<engine::Renderer> renderer, bool decodesAhead)
{
    // Checked before the session is touched, so a missing renderer leaves the game unlaunched and
    // launching can be tried again.
    if (!renderer)
        throw std::runtime_error("There is nothing to draw the frames with");

    session->services.emplace(options.dataDirectory);
    session->director.emplace(std::move(renderer), decodesAhead);
    application().applicationDidFinishLaunching();
    reportDeviceFacts(options.countryCode);
    session->system.endFrame();
}

void Driver::reopen(std::int64_t secondsAway)
{
    // The clock is read while the old session still exists: at 1000, with 60 seconds away, the
    // next one starts at 1060. The old session must be gone before the new one opens the same data
    // directory.
    options.utcStart = engine::utcSeconds() + secondsAway;
    session.reset();
    events.clear();
    session = std::make_unique<Session>(*this);
}

bool Driver::hasQuit() const
{
    return session->director && session->director->hasEnded();
}

void Driver::runFrame()
{
    launch();
    // Frames pass in virtual time but replies come in real time, so without this wait many frames
    // could go by before a reply.
    engine::networkActivity().settle(NETWORK_PATIENCE);
    step();
}

void Driver::step()
{
    session->director->step(application().getFrameInterval());
}

void Driver::wait(double seconds)
{
    launch();
    // Rounded to whole frames: at an interval of 1/60, half a second is 30 frames and 0.005
    // seconds is none.
    for (long frames = std::lround(seconds / application().getFrameInterval()); frames > 0 && !hasQuit(); --frames)
        runFrame();
}

void Driver::tap(engine::Vec2 point)
{
    launch();
    input().touchBegan(inScene(point));
    // A frame between down and up lets the game see the touch in both states.
    runFrame();
    input().touchEnded(inScene(point));
    runFrame();
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to)
{
    launch();
    input().touchBegan(inScene(from));
    runFrame();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
    {
        // The cast avoids an integer division, which would give 0 until the last frame. The steps
        // are 0.1, 0.2 and so on up to 1.0, which is `to`.
        input().touchMoved(inScene(from + (to - from) * (static_cast<double>(frame) / DRAG_FRAMES)));
        runFrame();
    }
    input().touchEnded(inScene(to));
    runFrame();
}

void Driver::back()
{
    launch();
    input().backKey();
    runFrame();
}

void Driver::type(const std::string& text)
{
    launch();
    input().typeText(text);
}

void Driver::background()
{
    launch();
    application().applicationDidEnterBackground();
}

void Driver::foreground()
{
    launch();
    application().applicationWillEnterForeground();
}

void Driver::endVideo(bool wasWatched)
{
    launch();
    AppActivity::onVideoEnded(wasWatched);
}

ScreenContents Driver::screen()
{
    launch();
    return ScreenContents::look();
}

void Driver::shot(const std::filesystem::path& file)
{
    launch();
    session->director->draw();
    if (!session->director->getRenderer().capture().savePng(file))
        throw std::runtime_error("Cannot write " + file.string());
}

std::vector<Event> Driver::takeEvents()
{
    // Launching first puts the events of the launch into the first answer.
    launch();
    return std::exchange(events, {});
}
