/*
 * Lets a test play the game by what is on the screen: it looks up texts and images, taps them and
 * runs frames until something holds. Each lookup asks for the screen anew, so a place to tap is
 * not left over from an earlier frame. The waits all end up in waitFor(), and a wait that takes
 * too long or a lookup without a match ends in fail(), which throws with the scene and its texts.
 * Many methods call launch() first, some of them in every frame of a wait, so it must do no harm
 * in a running game.
 */
#include "tests/support/TestGame.h"

#include "data/Keys.h"
#include "hosts/drive/Answers.h"
#include "platform/scene/Director.h"
#include "platform/system/Clock.h"
#include "shell/Tags.h"

#include <fmt/ranges.h>

#include <ostream>

namespace
{
constexpr double FAR_FUTURE = 1e12;

using Items = std::vector<ScreenContents::Item>;

// The contents come by value, so the others can be erased from this copy. Those left keep their
// order, which the index in pick() counts by.
Items textsEqualTo(ScreenContents contents, const std::string& text)
{
    std::erase_if(contents.texts, [&](const auto& item) { return item.name != text; });
    return contents.texts;
}

Items imagesEndingIn(ScreenContents contents, const std::string& image)
{
    // Matching the end lets a test leave out the folders: "coin.png" also finds "ui/coin.png".
    std::erase_if(contents.images, [&](const auto& item) { return !item.name.ends_with(image); });
    return contents.images;
}
} // namespace

TestGame::TestGame()
    : Driver({.dataDirectory = path(), .seed = 1, .settings = {.roomServiceClientVersion = "quindle_tests"}})
{
}

// The keys are written first because waitForTag() launches the game, which should then find a
// registered player with no bonus or tutorial pending.
void TestGame::launchToHome()
{
    KEY_USER_REGISTERED.set(true);
    // An id or name that is already stored is kept; the defaults only fill the gaps.
    KEY_USER_ID.set(KEY_USER_ID.getOr("1001"));
    KEY_USER_NAME.set(KEY_USER_NAME.getOr("Tester"));
    for (const BoolKey& pending :
         {KEY_JOIN_BONUS_PENDING, KEY_BET_TUTORIAL_PENDING, KEY_RACE_TUTORIAL_PENDING, KEY_TUTORIAL_GIFT_PENDING})
        pending.set(false);
    for (const DoubleKey& lastOffer : {KEY_LAST_DAILY_BONUS_TIME, KEY_LAST_EARN_COINS_POPUP_TIME})
        lastOffer.set(FAR_FUTURE);
    waitForTag(TAG_HOME);
}

void TestGame::relaunch(std::int64_t secondsAway)
{
    reopen(secondsAway);
    launch();
}

void TestGame::open(const std::function<void()>& route)
{
    launch();
    route();
    // The tag is read after the route has run. Waiting for that same tag still has a purpose, as
    // it runs frames until the change of scene is over.
    waitForTag(tag());
}

int TestGame::tag()
{
    launch();
    return engine::director().getRunningScene()->getTag();
}

bool TestGame::shows(const std::string& text)
{
    return !textsEqualTo(screen(), text).empty();
}

bool TestGame::showsPart(const std::string& partOfText)
{
    return std::ranges::any_of(texts(),
                               [&](const std::string& text) { return text.find(partOfText) != std::string::npos; });
}

bool TestGame::showsImage(const std::string& image)
{
    return !imagesEndingIn(screen(), image).empty();
}

std::vector<std::string> TestGame::texts()
{
    std::vector<std::string> names;
    std::ranges::transform(screen().texts, std::back_inserter(names), &ScreenContents::Item::name);
    return names;
}

ScreenContents::Item TestGame::findText(const std::string& text, int index)
{
    return pick(textsEqualTo(screen(), text), index, text);
}

ScreenContents::Item TestGame::findImage(const std::string& image, int index)
{
    return pick(imagesEndingIn(screen(), image), index, image);
}

// Widens the box of a text over the icons to its right. An icon counts if it starts less than one
// text height after the box and its centre is level with it. For a text from 100 to 180 that is 20
// high, an icon from 185 to 205 makes the box 105 wide. The next icon is measured from 205, so a
// row joins up if its images come from left to right.
engine::Rect TestGame::findTextWithIcon(const std::string& text)
{
    engine::Rect box = findText(text).box;
    for (const auto& image : screen().images)
        if (image.box.left() >= box.right() && image.box.left() < box.right() + box.height() &&
            box.contains({box.right(), image.box.centre().y}))
            box.size.width = image.box.right() - box.left();
    return box;
}

void TestGame::tapText(const std::string& text, int index)
{
    tap(findText(text, index).shownBox.centre());
}

void TestGame::tapImage(const std::string& image, int index)
{
    tap(findImage(image, index).shownBox.centre());
}

void TestGame::waitUntil(const std::function<bool()>& isDone, double limitSeconds)
{
    waitFor("a condition", isDone, limitSeconds);
}

void TestGame::waitForTag(int sceneTag, double limitSeconds)
{
    // The tag alone isn't enough, since it can match while the change to that scene is still going
    // on.
    waitFor(
        fmt::format("scene {}", sceneTag), [&] { return tag() == sceneTag && !engine::director().isChangingScene(); },
        limitSeconds);
}

void TestGame::waitForText(const std::string& text, double limitSeconds)
{
    waitFor(
        '"' + text + '"', [&] { return shows(text) && !engine::director().isChangingScene(); }, limitSeconds);
}

std::vector<Event> TestGame::takeEvents(const std::string& call)
{
    std::vector<Event> taken = takeEvents();
    // Events of other calls were taken along with these and are dropped here.
    std::erase_if(taken, [&](const Event& event) { return event.call != call; });
    return taken;
}

void TestGame::waitFor(const std::string& what, const std::function<bool()>& isDone, double limitSeconds)
{
    launch();
    // The condition is checked before the first frame, so one that already holds costs none, and
    // before the deadline, so success in the last frame still counts.
    for (const double deadline = engine::monotonicSeconds() + limitSeconds; !isDone(); runFrame())
        if (engine::monotonicSeconds() >= deadline)
            fail(fmt::format("Waited {} s for {}", limitSeconds, what));
}

ScreenContents::Item TestGame::pick(const Items& matches, int index, const std::string& what)
{
    // A negative index counts from the end: of three matches, -1 is the one at 2, while -4 becomes
    // -1 and fails below. Without a match every index fails.
    const auto position = index < 0 ? std::ssize(matches) + index : index;
    if (position < 0 || position >= std::ssize(matches))
        fail(fmt::format("Found \"{}\" {} times", what, matches.size()));
    return matches[position];
}

void TestGame::fail(const std::string& problem)
{
    // It always throws, so pick() never goes on to use a position outside the matches.
    throw std::runtime_error(fmt::format("{}. Scene {} shows {}", problem, tag(), texts()));
}

// GoogleTest prints values with this operator when a check fails, so events appear there as
// Answers writes them.
std::ostream& operator<<(std::ostream& stream, const Event& event)
{
    return stream << Answers::events({event});
}
