/*
 * Sends real HTTP requests to a server inside the test and checks both what arrives there and how
 * the answers are judged. The fixture points the build settings at that server, which notes the
 * last request and gives the prepared answer. A frame has to run after sending before the request
 * can be examined or its outcome is noted.
 */
#include "backend/Requests.h"

#include "platform/system/Store.h"
#include "services/HttpServer.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>

#include <mutex>

using services::HttpServer;
using testing::ElementsAre;

namespace
{
/// A web server that answers what the test tells it to.
class Requests : public SystemTest
{
protected:
    Requests()
    {
        engine::buildSettings() = {
            .apiBaseUrl = server.url() + "/api/", .apiToken = "token", .timeServiceUrl = server.url() + "/?tz=UTC"};
    }

    void answerWith(int status, const std::string& body)
    {
        const std::scoped_lock lock(mutex);
        answer = {status, body};
    }

    // Runs the frame before taking the lock, because the server needs the same lock to note the
    // request. The caller gets a copy that later requests cannot change.
    HttpServer::Request received()
    {
        runFrame();
        const std::scoped_lock lock(mutex);
        return lastRequest;
    }

    ReplyHandler noteOutcome = [this](const Reply& reply) { outcomes.push_back(reply.outcome); };
    std::vector<Reply::Outcome> outcomes;

private:
    std::mutex mutex;
    HttpServer::Reply answer;
    HttpServer::Request lastRequest;
    // Declared last, so that the mutex and both records exist before the first request can arrive
    // and outlive the server when the fixture is destroyed.
    HttpServer server{[this](const HttpServer::Request& request)
                      {
                          const std::scoped_lock lock(mutex);
                          lastRequest = request;
                          return answer;
                      }};
};

TEST_F(Requests, ArePostedWithTheTokenAndTheSystemHash)
{
    Utils::sendRequest(REQ_CHECK_SERVER, {});
    HttpServer::Request request = received();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/api/CheckServerIsOn");
    EXPECT_EQ(request.headers["authorization"], "Bearer token");
    EXPECT_EQ(request.headers["accept"], "application/json");
    EXPECT_EQ(request.headers["content-type"], "application/x-www-form-urlencoded");
    // Without a stored system hash the key field says no_key.
    EXPECT_EQ(request.body, "system=1&key=no_key");
    EXPECT_THAT(KEY_REQ_CHECK_SERVER.get(), testing::MatchesRegex("HTTP_REQ_CHKSERVR[1-9][0-9]*"));

    Utils::sendRequest(REQ_GLOBAL_UTC_TIME, {});
    request = received();
    EXPECT_EQ(request.method + request.target, "GET/?tz=UTC");
    // The time service has its own address, and the token for the game's API must not be sent
    // there.
    EXPECT_FALSE(request.headers.contains("authorization"));
    EXPECT_THAT(KEY_LAST_REQUEST_TAG.get(), testing::StartsWith("TAG_GLOBAL_UTC_TIME"));
}

TEST_F(Requests, CarryTheirFieldsEncodedAndInOrder)
{
    engine::store().set(KEY_SYSTEM_HASH, "a/b");
    KEY_USER_NAME.set("A &=é~");
    KEY_USER_ID.set("7");
    KEY_FACEBOOK_ID.set("42");
    KEY_FACEBOOK_FRIENDS.set("&facebookids[0]=a%20b");

    // The fields are regular expressions that must match the whole body, which also fixes their
    // order and rules out extra ones. The brackets of the friends field are therefore escaped, and
    // the long profile is matched only by its beginning. The friends are stored already encoded
    // and go out unchanged: a second pass would turn %20 into %2520.
    for (const auto& [request, fields] : {std::pair{REQ_CREATE_USER, "&username=A%20%26%3D%C3%A9~"},
                                          {REQ_GLOBAL_BOARD, "&limit=10"},
                                          {REQ_COUNTRY_BOARD, "&limit=10&countrycode="},
                                          {REQ_FRIENDS_BOARD, R"(&facebookids\[0\]=a%20b)"},
                                          {REQ_SAVE_USER_DATA, "&userid=7&jsondata=%7B%22UserID[^&]*"},
                                          {REQ_LINK_FACEBOOK, "&userid=7&facebookid=42&jsondata=%7B[^&]*"}})
    {
        Utils::sendRequest(request, {});
        EXPECT_THAT(received().body, testing::MatchesRegex(std::string("system=1&key=a%2Fb") + fields));
    }
}

TEST_F(Requests, AreJudgedByHttpCodeAndThenByWhatTheyHold)
{
    struct Case
    {
        int status;
        const char* body;
        Reply::Outcome outcome;
    };
    // The HTTP code is judged first, so a 500 fails even with a good body. After a 200 only a true
    // that is a real boolean is accepted; the text "true" is refused.
    for (const Case& given : {Case{200, R"({"status":true})", Reply::ACCEPTED},
                              {200, R"({"status":false})", Reply::REFUSED},
                              {200, R"({"status":"true"})", Reply::REFUSED},
                              {200, "", Reply::REFUSED},
                              {500, R"({"status":true})", Reply::FAILED}})
    {
        outcomes.clear();
        answerWith(given.status, given.body);
        Utils::sendRequest(REQ_CHECK_SERVER, noteOutcome);
        runFrame();
        // The same body reaches the time request, which needs a date and so fails in every case,
        // even after a 200.
        Utils::sendRequest(REQ_GLOBAL_UTC_TIME, noteOutcome);
        runFrame();
        EXPECT_THAT(outcomes, ElementsAre(given.outcome, Reply::FAILED)) << given.status << given.body;
    }
}

TEST_F(Requests, FailWhenNobodyListens)
{
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    engine::buildSettings().apiBaseUrl = HttpServer({}).url() + "/api/";
    Utils::sendRequest(REQ_CHECK_SERVER, noteOutcome);
    runFrame();
    EXPECT_THAT(outcomes, ElementsAre(Reply::FAILED));
}

TEST_F(Requests, GetOnlyTheLatestReplyOfEachKind)
{
    // The second request of the same kind overtakes this one before any frame has run. The country
    // board is another kind and overtakes nothing, so two outcomes remain.
    Utils::sendRequest(REQ_GLOBAL_BOARD, [](const Reply&) { ADD_FAILURE() << "an overtaken request was answered"; });
    Utils::sendRequest(REQ_GLOBAL_BOARD, noteOutcome);
    Utils::sendRequest(REQ_COUNTRY_BOARD, noteOutcome);
    runFrame();
    EXPECT_EQ(outcomes.size(), 2U);
}
} // namespace
