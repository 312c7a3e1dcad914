/*
 * Plays the way from the logo through loading and registration to the home screen, and checks what
 * is shown, stored and sent. Where replies matter, a test first puts one in place at the backend,
 * then opens the loading screen or presses save, lets game time pass with wait, and looks at the
 * texts, the KEY_ values and the recorded requests. Stored values outlive a relaunch within a
 * test, so the first test can see that the name and the coins are remembered.
 */
#include "data/GameTexts.h"
#include "data/Keys.h"
#include "data/Text.h"
#include "platform/render/Images.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/system/Audio.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/ScriptedPlayTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace
{
// Waited before a tap on a dialog that has just appeared.
constexpr double POP_IN_SECONDS = 0.6;

using FirstLaunch = PlayTest;

TEST_F(FirstLaunch, LeadsThroughNameBonusAndGuideAndIsRememberedByTheNext)
{
    // The logo must still stand after 1.5 seconds, and half a second later the loading progress
    // must already have reached 72%.
    EXPECT_EQ(tag(), TAG_SPLASH);
    wait(1.5);
    EXPECT_EQ(tag(), TAG_SPLASH);
    wait(0.5);
    EXPECT_TRUE(shows("72%"));
    waitForTag(TAG_HOME, 1);
    EXPECT_EQ(engine::audio().currentMusic(), "sounds/game_bg.mp3");

    wait(POP_IN_SECONDS);
    type("Ada");
    tapText(text("save"));
    waitForText(text("join_bonus"));
    wait(POP_IN_SECONDS);
    tapText(text("claim"));
    wait(3.5);
    EXPECT_THAT(texts(), IsSupersetOf({"Ada", "10000", GameConstants::TUTORIAL_TEXTS[0]}));

    // The guide was not finished, so the second launch must show its first text again, beside the
    // stored name and coins but without asking for either.
    relaunch(60);
    waitForTag(TAG_HOME);
    wait(3);
    EXPECT_THAT(texts(), IsSupersetOf({"Ada", "10000", GameConstants::TUTORIAL_TEXTS[0]}));
    // While the guide is up these three buttons must be dead. Had one of them opened its screen,
    // the taps on settings and play below would no longer meet the home screen.
    for (const char* heldBack : {"btt_leader_bord@2x.png", "btt_credits@2x.png", "btt_shop@2x.png"})
        tapImage(heldBack);
    tapImage("btt_settings@2x.png");
    tapImage("close.png");
    tapImage("btt_play@2x.png");
    EXPECT_EQ(tag(), TAG_GAME_SELECT);
}

TEST_F(FirstLaunch, DecodesAheadAllThatTheMenusShow)
{
    // The preloading has to be finished before the first screen is drawn, otherwise an image still
    // waiting for its turn could count as late. Each screen is drawn once after opening, because
    // drawing is what asks for the textures.
    options.frameSize = {640, 360};
    launchOn(engine::Renderer::offscreen(options.frameSize), /*decodesAhead=*/true);
    engine::director().getImages().finishPreloading();
    open(Routes::loading);
    engine::director().draw();
    launchToHome();
    for (const Route<>& route : {Routes::home, Routes::gameSelect, Routes::leaderBoard})
    {
        open(route);
        engine::director().draw();
    }
    engine::Images& images = engine::director().getImages();
    EXPECT_THAT(images.getDecodedLate(), IsEmpty());

    // The counter-check: a shape of 1 by 1 was not prepared for this image, so it has to turn up
    // in the list. Without this, a list that is never filled would pass the test above.
    const std::string otherShape = "GameNBetSelect/bg_mode_selection_card@2x.png";
    ASSERT_NE(images.textureFor(images.get(otherShape), {1, 1}), nullptr);
    EXPECT_THAT(images.getDecodedLate(), ElementsAre(otherShape));
}

TEST_F(FirstLaunch, BackKeyQuitsFromTheLogoAndFromTheLoadingScreen)
{
    back();
    EXPECT_TRUE(hasQuit());

    relaunch();
    open(Routes::loading);
    back();
    EXPECT_TRUE(hasQuit());
}

class Loading : public ScriptedPlayTest
{
protected:
    // Launches the game itself, so replies and settings have to be in place before the call.
    void waitForDialog(const char* messageKey)
    {
        launch();
        waitForText(text(messageKey));
        wait(POP_IN_SECONDS);
    }
};

// Each row spoils one step of loading. An HTTP error counts as no connection even with a good
// body, while a server check answered with 200 but without a readable true means maintenance. The
// half million opening brackets make sure that deeply nested JSON does not exhaust the stack. In
// the version row that ends without a connection, "true" is a string and not a boolean.
TEST_F(Loading, StopsWithTheRightDialogAndNoClockWhenAStepFails)
{
    constexpr const char* NO_CONNECTION = "failed_to_connect_with_server";
    constexpr const char* MAINTENANCE = "please_wait_till_maintenance_is_over";
    struct Case
    {
        const char* request;
        std::string body;
        int status;
        const char* messageKey;
        std::string progress = text("time_out");
    };
    launch();
    const std::vector<Case> cases{
        {"CheckServerIsOn", R"({"status":true})", 500, NO_CONNECTION},
        {"CheckServerIsOn", R"({"status":false})", 200, MAINTENANCE, "25%"},
        {"CheckServerIsOn", "", 200, MAINTENANCE, "25%"},
        {"CheckServerIsOn", std::string(500'000, '['), 200, MAINTENANCE, "25%"},
        {"GetRecentVersion2", R"({"status":"true","version":"1.16"})", 200, NO_CONNECTION},
        {"GetRecentVersion2", R"({"status":true,"version":"1.17"})", 200, "new_version_is_released_please_update",
         "33%"},
        {"Time", "", 404, NO_CONNECTION},
        {"Time", R"({"year":2026,"month":"1"})", 200, NO_CONNECTION},
    };
    for (const Case& failure : cases)
    {
        SCOPED_TRACE(failure.request + (' ' + failure.body.substr(0, 50)));
        // Takes back the reply of the row before, so that just one step fails at a time.
        backend.answerNormally();
        backend.answer(failure.request, failure.body, failure.status);
        open(Routes::loading);
        wait(3);
        EXPECT_EQ(tag(), TAG_SPLASH2);
        EXPECT_TRUE(shows(text(failure.messageKey)));
        EXPECT_EQ(texts().front(), failure.progress);
        // A loading that stopped must not leave a server time behind.
        EXPECT_EQ(KEY_SERVER_SECONDS_AT_SYNC.get(), 0);
    }
}

TEST_F(Loading, RetriesFromTheLogoAfterARefusedConnection)
{
    // The temporary server is gone at the end of this statement, so its address remains valid but
    // nobody listens there and the connection is refused.
    engine::buildSettings().apiBaseUrl = services::HttpServer({}).url() + "/";
    waitForDialog("failed_to_connect_with_server");

    backend.serve(engine::buildSettings());
    tapText(text("try_again"));
    // Trying again starts from the logo, so the whole loading runs once more and not just the
    // failed step.
    EXPECT_EQ(tag(), TAG_SPLASH);
    waitForTag(TAG_HOME);
}

TEST_F(Loading, DialogsLeadOutOfTheGameOrToTheStore)
{
    backend.answer("GetRecentVersion2", R"({"status":true,"version":"2"})");
    waitForDialog("new_version_is_released_please_update");
    tapText(text("update"));
    EXPECT_THAT(takeEvents("goToRatePage"), SizeIs(1));
    // After the way to the store the game must stay on the loading screen and not slip past the
    // dialog.
    wait(3);
    EXPECT_EQ(tag(), TAG_SPLASH2);

    for (const auto& [status, messageKey] :
         {std::pair{200, "please_wait_till_maintenance_is_over"}, {503, "failed_to_connect_with_server"}})
    {
        backend.answer("CheckServerIsOn", "{}", status);
        relaunch();
        waitForDialog(messageKey);
        tapText(text("exit"));
        EXPECT_TRUE(hasQuit()) << messageKey;
    }
}

TEST_F(Loading, KeepsLaterTipsFromNewPlayers)
{
    // Gives the highest index among the tips seen in 80 visits. The tip is the last text on the
    // screen. A text that is not in the list would count as the list's size and so fail the
    // comparison. There is no transition, so one frame is enough to have the new screen in place.
    const auto latestTipShown = [&](int daysPlayed)
    {
        KEY_DAYS_PLAYED.set(daysPlayed);
        std::ptrdiff_t latest = 0;
        for (int visit = 0; visit < 80; ++visit)
        {
            Routes::loading.by(engine::Transition::none());
            runFrame();
            const auto& tips = GameConstants::LOADING_TIPS;
            latest = std::max(latest, std::ranges::find(tips, texts().back()) - tips.begin());
        }
        return latest;
    };
    launch();
    // After 2 days the tips up to index 6 may appear, which makes seven; the last step lies
    // between day 19, with 18, and day 20, with 25.
    EXPECT_EQ(latestTipShown(2), 6);
    EXPECT_EQ(latestTipShown(7), 12);
    EXPECT_EQ(latestTipShown(19), 18);
    EXPECT_EQ(latestTipShown(20), 25);
}

class Registration : public ScriptedPlayTest
{
protected:
    // Every test starts with the name dialog fully open, as nobody is registered yet.
    void SetUp() override
    {
        waitForTag(TAG_HOME);
        wait(POP_IN_SECONDS);
    }

    void save()
    {
        tapText(text("save"));
        wait(1);
    }
};

TEST_F(Registration, CannotBeSkippedAndWantsTwoBytesToTwelveCharacters)
{
    // Neither play, nor the back key, nor cancel may close the dialog, since the typing that
    // follows needs its field.
    tapImage("btt_play@2x.png");
    back();
    tapText(text("cancel"));
    type("A");
    save();
    EXPECT_TRUE(shows(text("user_name_invalid_message")));
    EXPECT_THAT(backend.requestsFor("CreateNewUser"), IsEmpty());

    // The text is added to the "A" still in the field. The result is cut after twelve characters,
    // "A&b=é%s 0123", in which é counts as one although it takes two bytes. The signs &, = and %
    // show that the name survives the encoding of the form.
    type("&b=é%s 0123456789");
    save();
    const auto requests = backend.requestsFor("CreateNewUser");
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].field("username"), "A&b=é%s 0123");
    EXPECT_EQ(KEY_USER_ID.get(), "4711");
    EXPECT_THAT(takeEvents("hideSystemUI"), SizeIs(1));
    EXPECT_THAT(backend.requestsFor("SaveUserData").at(0).field("jsondata"), HasSubstr("4711"));
}

TEST_F(Registration, CanBeTriedAgainAfterEveryKindOfFailure)
{
    type("Ada");
    // In turn: an HTTP error with a good body, a refusal, a missing id and an id of the wrong
    // type. The name stays in the field, so save can be pressed again without typing.
    for (const auto& [body, status] : {std::pair{R"({"status":true,"userid":"1"})", 500},
                                       {R"({"status":false,"userid":"1"})", 200},
                                       {R"({"status":true})", 200},
                                       {R"({"status":true,"userid":[]})", 200}})
    {
        SCOPED_TRACE(body);
        backend.answer("CreateNewUser", body, status);
        save();
        EXPECT_TRUE(shows(text("user_name_not_saved_to_server_message")));
        EXPECT_FALSE(KEY_USER_REGISTERED.get());
        EXPECT_EQ(KEY_USER_ID.get(), "");
        wait(1);
    }
    backend.answerNormally();
    save();
    EXPECT_TRUE(KEY_USER_REGISTERED.get());
    EXPECT_TRUE(shows(text("join_bonus")));
}

TEST_F(Registration, DropsAReplyThatComesAfterItsScreenHasBeenLeft)
{
    type("Ada");
    // The touch goes straight to the input, with the place on the screen converted to a point
    // first, so that the test lets no time pass between the tap and leaving the screen. The
    // request is out by then, but its reply must neither register the player nor change the
    // screen.
    const engine::Vec2 button = findText(text("save")).box.centre();
    const engine::Vec2 point = engine::visibleArea().at(button.x, button.y);
    engine::director().getInput().touchBegan(point);
    engine::director().getInput().touchEnded(point);
    open(Routes::logo);

    EXPECT_THAT(backend.requestsFor("CreateNewUser"), SizeIs(1));
    EXPECT_FALSE(KEY_USER_REGISTERED.get());
    EXPECT_EQ(tag(), TAG_SPLASH);
}
} // namespace
