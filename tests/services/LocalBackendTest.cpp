#include "services/LocalBackend.h"

#include "backend/AccountMerge.h"
#include "backend/Player.h"
#include "backend/Replies.h"
#include "backend/Requests.h"
#include "backend/SynchronisedClock.h"
#include "data/Strings.h"
#include "platform/system/Clock.h"
#include "platform/system/HttpTransfer.h"
#include "platform/system/Store.h"
#include "services/LocalTimeService.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <fstream>
#include <span>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
/// The game's own client code against the stand-in.
class LocalBackend : public SystemTest
{
protected:
    LocalBackend() { start(); }

    void start()
    {
        backend.emplace(directory.path(), "token");
        engine::buildSettings() = {.apiBaseUrl = backend->baseUrl(), .apiToken = "token"};
    }

    Reply ask(const BackendRequest& request)
    {
        std::optional<Reply> answer;
        Utils::sendRequest(request, [&](const Reply& reply) { answer = reply; });
        runUntil([&] { return answer.has_value(); });
        return answer.value();
    }

    void join(const std::string& name, int trophies, const std::string& country = "US")
    {
        KEY_USER_NAME.set(name);
        KEY_TROPHIES.set(trophies);
        KEY_COUNTRY_CODE.set(country);
        KEY_USER_ID.set(Utils::getUserID(ask(REQ_CREATE_USER).body));
        ASSERT_TRUE(ask(REQ_SAVE_USER_DATA).isAccepted());
    }

    void link(const std::string& facebookId)
    {
        KEY_FACEBOOK_ID.set(facebookId);
        ASSERT_TRUE(Utils::saveLinkedJSONData(ask(REQ_LINK_FACEBOOK).body));
        ASSERT_TRUE(ask(REQ_SAVE_USER_DATA).isAccepted());
    }

    std::vector<std::string> namesOn(const BackendRequest& board)
    {
        const Reply reply = ask(board);
        EXPECT_TRUE(reply.isAccepted());
        std::vector<std::string> names;
        for (const auto& player : Utils::getPlayers(reply.body))
            names.push_back(player.value().userName);
        return names;
    }

    std::optional<services::LocalBackend> backend;
};

TEST_F(LocalBackend, LetsTheGameStartOnlyWithItsToken)
{
    EXPECT_TRUE(ask(REQ_CHECK_SERVER).isAccepted());
    const Reply version = ask(REQ_RECENT_VERSION);
    EXPECT_TRUE(version.isAccepted());
    EXPECT_FALSE(Utils::doWeNeedToUpdate(version.body));

    for (const char* token : {"", "toke", "tokem", "token2"})
    {
        engine::buildSettings().apiToken = token;
        EXPECT_EQ(ask(REQ_CHECK_SERVER).outcome, Reply::FAILED) << token;
    }
}

TEST_F(LocalBackend, RanksItsPlayersByTrophiesAndRemembersThem)
{
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), IsEmpty());
    for (int i = 0; i < 8; ++i)
        join("filler", 1);
    join("O'Neil; --", 9, "IE");
    join("Zoë", 100, "FR");
    join("Bo + Al", 20, "IE");
    ask(REQ_CREATE_USER);
    start();

    const auto names = namesOn(REQ_GLOBAL_BOARD);
    ASSERT_EQ(names.size(), 10U);
    EXPECT_THAT(std::span(names).first(4), ElementsAre("Zoë", "Bo + Al", "O'Neil; --", "filler"));
    EXPECT_THAT(namesOn(REQ_COUNTRY_BOARD), ElementsAre("Bo + Al", "O'Neil; --"));
    KEY_COUNTRY_CODE.set("' OR ''='");
    EXPECT_THAT(namesOn(REQ_COUNTRY_BOARD), IsEmpty());
}

TEST_F(LocalBackend, HandsALinkedProfileOverOnce)
{
    join("old", 50);
    KEY_EXPERIENCE.set(700);
    link("42");
    EXPECT_EQ(KEY_EXPERIENCE.get(), 700);

    KEY_EXPERIENCE.set(10);
    KEY_FACEBOOK_ID.set("");
    join("new", 0);
    // A reply that never reaches the game, and a save that knows nothing of the link, leave the old profile on offer.
    KEY_FACEBOOK_ID.set("42");
    ask(REQ_LINK_FACEBOOK);
    KEY_FACEBOOK_ID.set("");
    ask(REQ_SAVE_USER_DATA);
    link("42");
    link("42");
    EXPECT_EQ(KEY_EXPERIENCE.get(), 710);
    EXPECT_EQ(KEY_TROPHIES.get(), 50);

    join("friend", 60);
    link("43");
    join("stranger", 70);
    link("44");
    EXPECT_THAT(namesOn(REQ_FRIENDS_BOARD), IsEmpty());
    KEY_FACEBOOK_FRIENDS.set("&facebookids[0]=42&facebookids[1]=43&facebookids[2]=45");
    EXPECT_THAT(namesOn(REQ_FRIENDS_BOARD), ElementsAre("friend", "new"));
}

TEST_F(LocalBackend, RefusesMalformedRequestsAndKeepsNothingOfThem)
{
    const auto post = [&](const char* name, const std::string& body)
    {
        return engine::performHttp({.url = backend->baseUrl() + name,
                                    .method = engine::HttpMethod::POST,
                                    .headers = {"Authorization: Bearer token"},
                                    .body = body},
                                   {})
            .body;
    };
    KEY_USER_ID.set("1");
    KEY_USER_NAME.set("Ada");
    const std::string profile = Player().getThisPlayerJSON();
    const std::string whole = "userid=1&jsondata=" + Utils::getUrlEncodedString(profile);
    const auto changed = [&](std::string_view from, std::string_view to)
    {
        std::string json = profile;
        Utils::replaceAll(json, from, to);
        EXPECT_NE(json, profile) << from;
        return "userid=1&jsondata=" + Utils::getUrlEncodedString(json);
    };

    for (const auto& [name, body] : std::initializer_list<std::pair<const char*, std::string>>{
             {"CreateNewUser", "username="},
             {"SaveUserData", "jsondata=" + Utils::getUrlEncodedString(profile)},
             {"SaveUserData", "userid=2&jsondata=" + Utils::getUrlEncodedString(profile)},
             {"SaveUserData", whole + "%00]"},
             {"SaveUserData", "userid=1&jsondata=[]"},
             {"SaveUserData", changed(R"("UserID":"1")", R"("UserID":1)")},
             {"SaveUserData", changed(R"("Trophy":0)", R"("Trophy":"0")")},
             {"SaveUserData", changed(R"("CoinBalance":0.0,)", "")},
             {"SaveUserData", changed(R"("CoinBalance":0.0)", R"("CoinBalance":-1.0)")},
             {"SaveUserData", changed("Ada", "Ad\xC3")},
             {"LinkFaceBookWithUser", whole},
             {"GetTopGlobalPlayers", "limit=-1"},
             {"GetTopCountryPalyers", "limit=10x"},
             {"DropEverything", ""}})
        EXPECT_EQ(post(name, body), R"({"status":false})") << name << ' ' << body;
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), IsEmpty());
    EXPECT_EQ(post("SaveUserData", whole), R"({"status":true})");
}

TEST_F(LocalBackend, StartsAfreshFromADamagedFileAndTakesItsPlayersBack)
{
    KEY_USER_NAME.set("first");
    ask(REQ_CREATE_USER);
    join("second", 5);
    backend.reset();
    std::ofstream(directory.path() / "backend.sqlite") << "not a database, whatever its name says";
    start();

    Utils::saveUserData();
    runFrame();
    join("third", 1);
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), ElementsAre("second", "third"));
}

TEST_F(LocalBackend, LetsOnlyTheInstallationThatMadeAPlayerSaveIt)
{
    engine::store().set(KEY_SYSTEM_HASH, "mine");
    join("mine", 5);

    // Another installation that holds the token and the id, or one that has no key to show.
    KEY_USER_NAME.set("intruder");
    KEY_TROPHIES.set(99);
    KEY_FACEBOOK_ID.set("7");
    for (const char* key : {"theirs", ""})
    {
        engine::store().set(KEY_SYSTEM_HASH, key);
        EXPECT_EQ(ask(REQ_SAVE_USER_DATA).outcome, Reply::REFUSED) << key;
        EXPECT_EQ(ask(REQ_LINK_FACEBOOK).outcome, Reply::REFUSED) << key;
    }
    start();
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), ElementsAre("mine"));
    KEY_FACEBOOK_FRIENDS.set("&facebookids[0]=7");
    EXPECT_THAT(namesOn(REQ_FRIENDS_BOARD), IsEmpty());

    engine::store().set(KEY_SYSTEM_HASH, "mine");
    EXPECT_TRUE(ask(REQ_SAVE_USER_DATA).isAccepted());
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), ElementsAre("intruder"));
}

TEST_F(LocalBackend, BindsAPlayerThatItDidNotCreateToItsFirstSave)
{
    // A file from before players were bound to installations, with one player in it.
    KEY_USER_ID.set("100001");
    KEY_USER_NAME.set("veteran");
    KEY_TROPHIES.set(3);
    backend.reset();
    const std::filesystem::path path = directory.path() / "backend.sqlite";
    std::filesystem::remove(path);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &handle), SQLITE_OK);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> file(handle, sqlite3_close);
    const std::unique_ptr<char, decltype(&sqlite3_free)> older(
        sqlite3_mprintf("CREATE TABLE players (id TEXT PRIMARY KEY, facebook_id TEXT UNIQUE, country TEXT, "
                        "trophies INTEGER, profile TEXT);"
                        "CREATE TABLE handovers (player_id TEXT PRIMARY KEY, facebook_id TEXT);"
                        "INSERT INTO players VALUES ('100001', NULL, 'US', 3, %Q);",
                        Player().getThisPlayerJSON().c_str()),
        sqlite3_free);
    ASSERT_EQ(sqlite3_exec(file.get(), older.get(), nullptr, nullptr, nullptr), SQLITE_OK);
    start();
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), ElementsAre("veteran"));

    const auto save = [&](const char* key, int trophies)
    {
        engine::store().set(KEY_SYSTEM_HASH, key);
        KEY_TROPHIES.set(trophies);
        return ask(REQ_SAVE_USER_DATA).outcome;
    };
    EXPECT_EQ(save("first", 4), Reply::ACCEPTED);
    EXPECT_EQ(save("second", 40), Reply::REFUSED);
    // A player whose record the backend lost, as a damaged file does, takes its id back.
    KEY_USER_ID.set("100777");
    KEY_USER_NAME.set("returning");
    EXPECT_EQ(save("second", 40), Reply::ACCEPTED);
    start();
    EXPECT_EQ(save("first", 50), Reply::REFUSED);
    KEY_USER_ID.set("100001");
    EXPECT_EQ(save("second", 60), Reply::REFUSED);
    EXPECT_THAT(namesOn(REQ_GLOBAL_BOARD), ElementsAre("returning", "veteran"));
}

using LocalTimeService = SystemTest;

TEST_F(LocalTimeService, TellsTheTimeOfItsSource)
{
    const services::LocalTimeService service(engine::utcSeconds);
    engine::buildSettings().timeServiceUrl = service.url();
    runFor(62.5);

    Reply answer;
    Utils::sendRequest(REQ_GLOBAL_UTC_TIME, [&](const Reply& reply) { answer = reply; });
    runFrame();
    EXPECT_TRUE(answer.isAccepted());
    EXPECT_EQ(Utils::getTimeString(answer.body), "2026:1:1:0:1:2");
}
} // namespace
