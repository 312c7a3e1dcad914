#pragma once

#include "hosts/drive/Driver.h"
#include "tests/support/TemporaryDirectory.h"

#include <functional>

/// The whole game under the Driver, seeded, on a temporary directory and the local services, with the moves that
/// make a play-through read like one. A move that cannot be made throws, and says what was on screen.
class TestGame : private TemporaryDirectory, public Driver
{
public:
    TestGame();

    /// Launches as a registered player who is past the tutorials and has no bonus or offer due, and waits for the
    /// home screen, with the clock synchronised. Coins, teams and a name may be stored beforehand.
    void launchToHome();

    /// Quits and launches again on the same directory.
    void relaunch(std::int64_t secondsAway = 0);

    /// Launches the game if need be, lets `route` ask for a scene and waits until that scene takes input.
    void open(const std::function<void()>& route);

    /// The running scene's tag.
    int tag();

    bool shows(const std::string& text);
    bool showsPart(const std::string& partOfText);
    /// An image is named by the end of its path: "btt_play@2x.png" will do.
    bool showsImage(const std::string& image);
    std::vector<std::string> texts();

    /// Of several matches, `index` picks one in drawing order; -1 is the foremost.
    ScreenContents::Item findText(const std::string& text, int index = -1);
    ScreenContents::Item findImage(const std::string& image, int index = -1);
    /// The box of a text, widened to take in an icon that follows it on its line.
    engine::Rect findTextWithIcon(const std::string& text);
    void tapText(const std::string& text, int index = -1);
    void tapImage(const std::string& image, int index = -1);

    void waitUntil(const std::function<bool()>& isDone, double limitSeconds = 30);
    /// Until the scene of that tag is running and its transition is over.
    void waitForTag(int sceneTag, double limitSeconds = 30);
    void waitForText(const std::string& text, double limitSeconds = 30);

    /// The events of one kind since events were last taken; the others are dropped.
    std::vector<Event> takeEvents(const std::string& call);
    using Driver::takeEvents;

private:
    void waitFor(const std::string& what, const std::function<bool()>& isDone, double limitSeconds);
    ScreenContents::Item pick(const std::vector<ScreenContents::Item>& matches, int index, const std::string& what);
    [[noreturn]] void fail(const std::string& problem);
};

/// Lets a failed expectation print an event.
std::ostream& operator<<(std::ostream& stream, const Event& event);
