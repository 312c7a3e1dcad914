/*
 * Checks the leaderboard's pages and the linking of a Facebook profile, from the leaderboard as
 * well as from the settings. A login is prepared with setNextLogin, the tap on the button fetches
 * the profile, a link request goes to the backend, and its reply may bring back stored progress
 * before the player is saved. SharedBackend runs successive installations against one working
 * backend, so that one player's data reaches the next. Social and Link script the replies instead
 * and count the requests. The player's state lies in global KEY_ values, so tests set them before
 * the step that reads them.
 */
#include "backend/FacebookData.h"
#include "backend/Player.h"
#include "data/Keys.h"
#include "data/Teams.h"
#include "data/Text.h"
#include "platform/host/FacebookPlugin.h"
#include "platform/system/NetworkActivity.h"
#include "services/LocalBackend.h"
#include "shell/Routes.h"
#include "shell/Tags.h"
#include "tests/support/ScriptedPlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

namespace
{
constexpr const char* LINK = "LinkFaceBookWithUser";
constexpr const char* FRIENDS = "GetTopFacebookFriends";
constexpr const char* LOGIN_BUTTON = "btt_fb_login@2x.png";
// Ada and Bob name each other as friends by id, 77 and 88, so each can turn up on the other's
// friends page.
constexpr const char* ADA =
    R"({"id":"77","first_name":"Ada","picture":{"data":{"url":"a.png"}},"friends":{"data":[{"id":"88"}]}})";
constexpr const char* BOB =
    R"({"id":"88","first_name":"Bob","picture":{"data":{"url":"b.png"}},"friends":{"data":[{"id":"77"}]}})";

void openFriendsPage(TestGame& game)
{
    game.open(Routes::leaderBoard);
    game.tapText(text("leaderboard_friends"));
}

void openSettings(TestGame& game)
{
    game.open(Routes::home);
    game.wait(0.6);
    game.tapImage("btt_settings@2x.png");
}

// The reply has to be set before the tap that uses it. Without a value the login counts as
// cancelled, unless one is still active and no new one is needed. The second of waiting leaves
// time for the link request and its reply.
void logIn(TestGame& game, std::optional<std::string> graphReply)
{
    game.setNextLogin(std::move(graphReply));
    game.tapImage(LOGIN_BUTTON);
    game.wait(1);
}

// The two hosts note a link request under different keys, so either one counts. As a condition for
// waitUntil it stops the game after the request has been made.
bool hasAskedForLink()
{
    return !KEY_REQ_LINK_FACEBOOK.get().empty() || !KEY_REQ_LINK_FACEBOOK_SETTINGS.get().empty();
}

// The rows are inserted as they are, so the caller sets the commas between them and may also pass
// broken ones.
std::string boardOf(const std::string& rows)
{
    return R"({"status":true,"jsondataarray":[)" + rows + "]}";
}

/// Installations, one after the other, that share a backend.
class SharedBackend : public testing::Test
{
protected:
    // Replaces the previous installation, whose reference becomes invalid, by one with values of
    // its own. The user's keys are set after the new game exists and before it launches, so it
    // starts as a registered player.
    TestGame& install(const char* userId, const char* name, const char* country = "US")
    {
        game.emplace();
        game->options.settings.apiBaseUrl = backend.baseUrl();
        game->options.settings.apiToken = "token";
        engine::buildSettings() = game->options.settings;
        game->options.countryCode = country;
        KEY_USER_ID.set(userId);
        KEY_USER_NAME.set(name);
        game->launchToHome();
        return *game;
    }

    // The order matters: the backend works in the directory, and members are destroyed in reverse,
    // so the game goes first, then the backend, then the directory.
    TemporaryDirectory directory;
    services::LocalBackend backend{directory.path(), "token"};
    std::optional<TestGame> game;
};

TEST_F(SharedBackend, FillsTheThreeBoards)
{
    install("1", "ada_plays", "FR");
    // Has to be set before the login, so that the figure reaches the backend with the link and Bob
    // can see it.
    KEY_TROPHIES.set(900);
    openSettings(*game);
    logIn(*game, ADA);

    install("2", "bob_plays");
    openFriendsPage(*game);
    logIn(*game, BOB);
    EXPECT_TRUE(game->shows(text("facebook_linked_success")));
    EXPECT_THAT(game->texts(), IsSupersetOf({"Ada", "FR", "900"}));
    EXPECT_FALSE(game->showsImage(LOGIN_BUTTON));

    game->open(Routes::leaderBoard);
    EXPECT_GT(game->findText("ada_plays").box.bottom(), game->findText("bob_plays").box.bottom());
    // From the global board the arrow leads to the country board, where Bob's US leaves out Ada
    // from FR. The drag to the left goes on to the friends, who are listed by their first name
    // from Facebook.
    game->tapImage("btt_arrow_next@2x.png");
    EXPECT_TRUE(game->shows("US"));
    EXPECT_FALSE(game->shows("ada_plays"));
    game->drag({0.7, 0.7}, {0.3, 0.7});
    EXPECT_TRUE(game->shows("Ada"));
}

TEST_F(SharedBackend, GivesAReturningPlayerTheirProgressBackOnce)
{
    const TeamNumbers team{GameConstants::MARKET_HORSE_OFFERS[5].number, GameConstants::MARKET_JOCKEY_OFFERS[5].number};
    install("1", "Ada");
    KEY_COIN_BALANCE.set(750);
    KEY_TROPHIES.set(900);
    KEY_TOTAL_BETS_WON.set(12);
    Utils::saveRaceHorseNums(2, team.horse, team.jockey);
    openFriendsPage(*game);
    logIn(*game, ADA);

    install("2", "Ada again");
    // One win of its own shows that wins are added up, 12 + 1 = 13, while coins, trophies and the
    // team are taken over.
    KEY_TOTAL_BETS_WON.set(1);
    for (int link = 0; link < 2; ++link)
    {
        // Forgets the link on this device, so the settings offer the login a second time. The
        // backend's data must not be added again: the wins stay at 13.
        FacebookData{}.save();
        openSettings(*game);
        logIn(*game, ADA);
        EXPECT_TRUE(game->shows(text("settings_login_success")));
        game->wait(1);
        // The screen shows a hundred coins for each one in the balance, so 750 appears as 75000.
        EXPECT_THAT(game->texts(), IsSupersetOf({"75000", "900"})) << "the status bar";
        EXPECT_EQ(KEY_COIN_BALANCE.get(), 750);
        EXPECT_EQ(KEY_TROPHIES.get(), 900);
        EXPECT_EQ(KEY_TOTAL_BETS_WON.get(), 13);
        EXPECT_EQ(Utils::getTeamNumbers(2), team);
    }
}

TEST_F(SharedBackend, OffersTheProgressAgainWhenTheGameClosedBeforeTheReply)
{
    install("1", "Ada");
    KEY_TOTAL_BETS_WON.set(12);
    openSettings(*game);
    logIn(*game, ADA);

    install("2", "Ada again");
    openSettings(*game);
    game->setNextLogin(ADA);
    game->tapImage(LOGIN_BUTTON);
    // Stops as soon as the request is made, lets the network finish, and then restarts the game
    // before the reply has been put to use. The progress is not there yet, so the backend may not
    // treat it as handed over.
    game->waitUntil(hasAskedForLink);
    engine::networkActivity().settle(std::chrono::seconds(5));
    game->relaunch();
    game->waitForTag(TAG_HOME);
    ASSERT_EQ(KEY_TOTAL_BETS_WON.get(), 0);

    openSettings(*game);
    logIn(*game, ADA);
    EXPECT_EQ(KEY_TOTAL_BETS_WON.get(), 12);
}

class Social : public ScriptedPlayTest
{
protected:
    void SetUp() override { launchToHome(); }

    /// The texts in the lists' part of the screen, row by row.
    std::vector<std::string> cells()
    {
        std::vector<std::string> found;
        // Leaves out texts above this height, such as headings, so that the tests can compare the
        // rows exactly.
        for (const auto& item : screen().texts)
            if (item.box.top() < 0.69)
                found.push_back(item.name);
        return found;
    }
};

TEST_F(Social, BoardsShowWhateverCanBeReadAndStayEmptyOtherwise)
{
    // Figures are cut to whole numbers and held within 32 bits, so 3.9 becomes 3 and 1e300 becomes
    // 2147483647. A line break in a name turns into a space, and the long name is cut between
    // whole euro signs of three bytes each. The row without an id, the bare 5 and the row whose
    // data is a string are skipped, while missing figures count as 0.
    backend.answer("GetTopGlobalPlayers", boardOf(R"(
        {"data":{"UserID":"1","UserName":"%s \"q\"\nx","CountryCode":"DE","TotalBetsWon":3.9,"TotalRacesWon":1e300,
                 "Experience":1199,"Trophy":7}},
        {"data":{"UserName":"no id"}}, 5, {"data":"{"},
        {"data":{"UserID":"2","UserName":"a€€€€€","CountryCode":"JP"}})"));
    // The body could be read, but the status 500 has to leave the board empty.
    backend.answer("GetTopCountryPalyers", boardOf(R"({"data":{"UserID":"3"}})"), 500);

    open(Routes::leaderBoard);
    EXPECT_THAT(cells(),
                ElementsAre("%s \"q\" x", "DE", "3", "2147483647", "2", "7", "a€€€", "JP", "0", "0", "0", "0"));
    tapImage("btt_arrow_next@2x.png");
    EXPECT_THAT(cells(), IsEmpty());
}

TEST_F(Social, AnActiveLoginRefreshesTheFriendsWithoutLinking)
{
    backend.answer(FRIENDS, boardOf(R"({"data":{"UserID":"1","UserName":"plain"}})"));
    setNextLogin(ADA);
    // Logs in past the game, whose screens hear nothing of it. The page has to find the active
    // login when it opens, and ask with the friend's id from Ada's profile.
    engine::facebook().login("", [](int, const std::string&) {});
    openFriendsPage(*this);

    EXPECT_TRUE(shows("plain"));
    EXPECT_FALSE(showsImage(LOGIN_BUTTON));
    EXPECT_EQ(backend.requestsFor(FRIENDS).at(0).field("facebookids[0]"), "88");
    EXPECT_THAT(backend.requestsFor(LINK), IsEmpty());
}

TEST_F(Social, ALinkedProfileIsNotLinkedAgainFromTheLeaderboard)
{
    KEY_FACEBOOK_ID.set("77");
    openFriendsPage(*this);
    logIn(*this, ADA);
    EXPECT_THAT(backend.requestsFor(LINK), IsEmpty());
    EXPECT_THAT(backend.requestsFor(FRIENDS), SizeIs(1));
}

TEST_F(Social, BothButtonsOfTheLeaderboardMergeAProfileOnce)
{
    KEY_TOTAL_BETS_WON.set(12);
    // The reply is built while the player still has the old id and 12 wins. With the id changed
    // afterwards, it looks like another player's progress. Two links then give 12 + 12 = 24, and
    // not 36.
    backend.answer(LINK, R"({"status":true,"jsondata":)" + Player().getThisPlayerJSON() + "}");
    KEY_USER_ID.set("another");
    openFriendsPage(*this);
    logIn(*this, ADA);
    tapImage("btt_menu_settings@2x.png");
    logIn(*this, ADA);
    EXPECT_THAT(backend.requestsFor(LINK), SizeIs(2));
    EXPECT_EQ(KEY_TOTAL_BETS_WON.get(), 24);
}

/// The parameter brings the login button of one of its two hosts onto the screen.
class Link : public Social, public testing::WithParamInterface<void (*)(TestGame&)>
{
protected:
    // The home screen has to be reached before the parameter can open its host from there.
    void SetUp() override
    {
        Social::SetUp();
        GetParam()(*this);
    }
};

// The names go by position, so index 0 has to remain the friends page.
INSTANTIATE_TEST_SUITE_P(Hosts, Link, testing::Values(openFriendsPage, openSettings),
                         [](const auto& host) { return host.index == 0 ? "LeaderBoard" : "Settings"; });

TEST_P(Link, LeavesNothingBehindWhenItFailsAndCanBeTriedAgain)
{
    struct Case
    {
        const char* graphReply;
        const char* body;
        int status;
        std::size_t requestsSoFar;
    };
    // The requests are counted over all rows. A profile without an id sends none, so the count
    // goes 0, 1, 2. After each failure the player must be logged out with nothing stored, or the
    // next try would not start with a fresh login.
    for (const Case& failure : {Case{R"({"first_name":"No id"})", "{}", 200, 0},
                                {ADA, R"({"status":false})", 200, 1},
                                {ADA, R"({"status":true})", 500, 2}})
    {
        backend.answer(LINK, failure.body, failure.status);
        logIn(*this, failure.graphReply);
        EXPECT_THAT(texts(), IsSupersetOf({text("facebook_linked_fail"), text("settings_login")}));
        EXPECT_THAT(backend.requestsFor(LINK), SizeIs(failure.requestsSoFar));
        EXPECT_EQ(FacebookData::stored(), FacebookData{});
        EXPECT_FALSE(engine::facebook().isLoggedIn());
        wait(1);
    }

    backend.answerNormally();
    logIn(*this, ADA);
    EXPECT_TRUE(shows(text("facebook_linked_success")));
    EXPECT_EQ(backend.requestsFor(LINK).back().field("facebookid"), "77");
    EXPECT_THAT(backend.requestsFor("SaveUserData"), SizeIs(1));

    openSettings(*this);
    EXPECT_TRUE(shows(text("settings_login_success")));
    // Once linked, the button must not replace Ada's profile by Bob's.
    logIn(*this, BOB);
    EXPECT_EQ(KEY_FACEBOOK_ID.get(), "77");
}

TEST_P(Link, SendsNothingAfterACancelledLogin)
{
    // A login without a reply stands for one that the player has cancelled.
    logIn(*this, std::nullopt);
    EXPECT_TRUE(shows(text("settings_login")));
    EXPECT_THAT(takeEvents("updateIsAppMovedToBackgroundBySelf"), SizeIs(1));
    EXPECT_THAT(backend.requestsFor(LINK), IsEmpty());
}

TEST_P(Link, DropsAReplyThatComesAfterItsHostHasGone)
{
    setNextLogin(ADA);
    tapImage(LOGIN_BUTTON);
    // The request is out and the new leaderboard takes the place of the host. The reply then finds
    // nobody to report to, so there is neither a message nor a save.
    waitUntil(hasAskedForLink);
    open(Routes::leaderBoard);
    wait(1);
    ASSERT_THAT(backend.requestsFor(LINK), SizeIs(1));
    EXPECT_FALSE(shows(text("facebook_linked_success")));
    EXPECT_THAT(backend.requestsFor("SaveUserData"), IsEmpty());

    // The account does not count as linked, and the settings finish the job with the login that is still active.
    openSettings(*this);
    // No new login is prepared here, so success can only come from the one made before.
    logIn(*this, std::nullopt);
    EXPECT_TRUE(shows(text("facebook_linked_success")));
}

TEST_F(Social, ANewLeaderboardTakesNoLoginResultOfAnOldOne)
{
    openFriendsPage(*this);
    setNextLogin(ADA);
    tapImage(LOGIN_BUTTON);
    // Unlike the test with a late reply, the screen changes straight after the tap, before the
    // login's result has been handled, so not even a link request may go out.
    open(Routes::leaderBoard);
    wait(1);
    EXPECT_THAT(backend.requestsFor(LINK), IsEmpty());
}
} // namespace
