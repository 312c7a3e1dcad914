/*
 * Sends text commands to the driver, as a script would, and checks the JSON answers and what they
 * do to the game. The fixture is itself the game that the commands act on, so a test can mix
 * commands with direct calls to the scene, the clock and the login. Time passes only through
 * commands and frames that a test runs, which makes exact tick counts and times possible. A last
 * test covers how a country is read from the system's locale.
 */
#include "hosts/drive/Commands.h"

#include "hosts/common/DeviceFacts.h"
#include "platform/actions/Actions.h"
#include "platform/host/FacebookPlugin.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/system/Clock.h"
#include "shell/DeviceServices.h"
#include "tests/support/PlayTest.h"

using namespace engine;
using testing::StartsWith;

namespace
{
constexpr auto FONT = "fonts/Roboto-Regular.ttf";

class Commands : public PlayTest
{
protected:
    std::string run(const std::string& line) { return runCommand(*this, line); }

    // Replaces the running scene with a bare one, so that a test sees just the nodes and actions
    // it adds itself.
    Scene& openEmptyScene()
    {
        open([] { director().replaceScene(std::make_unique<Scene>()); });
        return *director().getRunningScene();
    }
};
} // namespace

TEST_F(Commands, TheStoreAndTheLoginCanBeSetUpBeforeTheLaunch)
{
    const std::string firstConnect = "get pref___wappFrstLnc56h";
    // One space separates the key from its value. The second space, the quotes and the trailing
    // space belong to the value, but the carriage return is removed.
    EXPECT_EQ(run("set key  \"two\" words \r"), "{}");
    EXPECT_EQ(run("get key"), R"({"text": " \"two\" words "})");
    EXPECT_EQ(run("login cancel"), "{}");
    EXPECT_EQ(run(firstConnect), R"({"text": ""})");

    // Even a wait of no time launches the game, and the launch writes the key that was still empty
    // before.
    EXPECT_EQ(run("wait 0"), "{}");
    EXPECT_EQ(run(firstConnect), R"({"text": "MQ=="})");
}

TEST_F(Commands, AnAnswerIsValidJsonWhateverBytesItQuotes)
{
    // The é is valid and stays. The lone FF, the three bytes of an encoded surrogate and the
    // unfinished C3 are replaced byte by byte, which makes one mark before the é and four after
    // it.
    run("set key \xFF\u00E9\xED\xA0\x80\xC3");
    EXPECT_EQ(run("get key"), "{\"text\": \"\uFFFD\u00E9\uFFFD\uFFFD\uFFFD\uFFFD\"}");
}

TEST_F(Commands, ABadOneIsAnsweredWithAnErrorAndTakesNoTime)
{
    for (const char* line :
         {"", "dance", "wait", "wait -1", "wait 1s", "wait nan", "wait 1e300", "wait 1 2", "tap 0.5", "tap 1e300 0",
          "drag 0 0 1", "back now", "get", "set", "shot", "shot /no/such/folder.png", "video", "video liked", "login"})
        EXPECT_THAT(run(line), StartsWith(R"({"error": ")")) << line;
    // Partly valid lines such as "wait 1 2" must be refused before they advance the clock.
    EXPECT_EQ(monotonicSeconds(), 0);
}

TEST_F(Commands, ScreenListsWhatCanBeSeenInFractions)
{
    options.frameSize = {1024, 768};
    Scene& scene = openEmptyScene();
    const Rect& area = visibleArea();
    scene.setTag(-7);
    // Centred at a quarter of the width and half the height, with a size of 0.5 by 0.2, it spans 0
    // to 0.5 across and 0.4 to 0.6 down. The hidden label and the one outside the area must not be
    // listed.
    scene.add<Sprite>({.at = area.at(0.25, 0.5), .size = area.part(0.5, 0.2)}, "icon.png");
    scene.add<Label>({.at = area.centre(), .hidden = true}, "hidden", FONT, 10);
    scene.add<Label>({.at = area.at(2, 2)}, "off screen", FONT, 10);
    EXPECT_EQ(run("screen"),
              R"({"tag": -7, "texts": [], "images": [{"name": "icon.png", "box": [0.0000, 0.4000, 0.5000, 0.6000]}]})");

    scene.add<Label>({.at = area.centre()}, "two\nlines", FONT, 10);
    // The line break is escaped in the answer, which keeps each answer on a line of its own.
    EXPECT_THAT(run("screen"), testing::HasSubstr(R"("texts": [{"text": "two\nlines", "box": [0.4)"));

    // The space in the name shows that the rest of the line is taken as the path.
    const auto file = options.dataDirectory / "a shot.png";
    EXPECT_EQ(run("shot " + file.string()), "{}");
    EXPECT_EQ(Bitmap::peekSize(file), options.frameSize);
}

TEST_F(Commands, EventsAreGivenOnceWithTheirTypes)
{
    // Discards the events that came before, so that the next answer holds just the two sent here.
    run("events");
    DeviceServices::sendEvent("Bet Won", "+ 200", "", -3);
    DeviceServices::ShowVideoVungle(true);
    EXPECT_EQ(run("events"), R"({"events": [{"call": "sendEvent", "args": ["Bet Won", "+ 200", "", -3]}, )"
                             R"({"call": "ShowVideoVungle", "args": [true]}]})");
    EXPECT_EQ(run("events"), R"({"events": []})");
}

TEST_F(Commands, InTheBackgroundTheClockRunsButTheGameDoesNot)
{
    int ticks = 0;
    openEmptyScene().run(every(1, [&] { ++ticks; }));
    const std::int64_t start = utcSeconds();
    // The game runs for 2.5 + 1 seconds, which gives three ticks. The clock moves on by 103.5
    // seconds, read as 103 whole ones.
    for (const char* line : {"wait 2.5", "background", "wait 100", "foreground", "wait 1"})
        EXPECT_EQ(run(line), "{}");
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(utcSeconds(), start + 103);
}

TEST_F(Commands, ALoginIsScriptedOnceAndLastsUntilTheLogout)
{
    std::string reply;
    const auto keep = [&](int result, const std::string& text)
    { reply = result == FacebookPlugin::SUCCESS ? text : "failed"; };
    run(R"(login {"id": "42"})");
    facebook().login("", keep);
    // The answer to a login arrives with the next frame, not during the call.
    EXPECT_FALSE(facebook().isLoggedIn());
    runFrame();

    relaunch();
    facebook().requestGraph("/me", FacebookPlugin::Method::GET, {}, keep);
    runFrame();
    EXPECT_EQ(reply, R"({"id": "42"})");

    facebook().logout();
    // The script was used up by the first login, so this one fails although nothing else has
    // changed but the logout.
    facebook().login("", keep);
    runFrame();
    EXPECT_EQ(reply, "failed");
    EXPECT_FALSE(facebook().isLoggedIn());
}

TEST_F(Commands, OnceTheGameHasQuitThatIsTheOnlyAnswer)
{
    // The first command quits the game. After that even an unknown command, or one that needs only
    // the store, gets this answer.
    for (const char* line : {"back", "screen", "get key", "dance"})
        EXPECT_EQ(run(line), R"({"quit": true})") << line;
}

TEST(DeviceFacts, TheCountryIsTheLocalesTerritory)
{
    // Only a territory of two letters counts: the numeric "419" and locales without a territory
    // fall back to "US", and an encoding or a modifier after it is ignored.
    const std::map<std::string, std::string> cases{
        {"en_GB.UTF-8", "GB"}, {"de_AT@euro", "AT"}, {"pt_BR", "BR"}, {"C.UTF-8", "US"},
        {"es_419", "US"},      {"fr", "US"},         {"", "US"}};
    for (const auto& [locale, country] : cases)
        EXPECT_EQ(countryOfLocale(locale), country) << locale;
}
