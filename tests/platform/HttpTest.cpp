/*
 * Sends requests with the HTTP client to servers running inside the test process and checks the
 * responses handed to the callback. The Http fixture registers its routes first and then starts
 * serving; a test sends, runs frames and reads responses in order of arrival. Replies are
 * delivered only while a frame runs or deliver() is called, never from within send(). Status 0
 * marks a request that failed without a usable reply.
 */
#include "platform/system/HttpClient.h"
#include "platform/system/HttpTransfer.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/SystemTest.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <latch>

using namespace engine;

namespace
{
/// Serves on a free loopback port for as long as it lives.
class Serving
{
public:
    // The port is bound before the thread starts, so url() is valid as soon as the object exists.
    explicit Serving(httplib::Server& server)
        : server(server), port(server.bind_to_any_port("127.0.0.1")), thread([&server] { server.listen_after_bind(); })
    {
        // Stopping a server that is not yet running could go unnoticed, and the thread would then
        // never be joined.
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~Serving() { server.stop(); }

    std::string url(const std::string& scheme, const std::string& path) const
    {
        return scheme + "://127.0.0.1:" + std::to_string(port) + path;
    }

private:
    httplib::Server& server;
    int port;
    std::jthread thread;
};

class Http : public SystemTest
{
protected:
    Http()
    {
        server.Post("/echo",
                    [](const httplib::Request& request, httplib::Response& reply)
                    {
                        reply.status = 418;
                        reply.body = request.get_header_value("X-Colour") + request.body;
                    });
        // One byte over the limit is the smallest reply that has to be rejected.
        server.Get("/huge", [](const auto&, httplib::Response& reply) { reply.body.resize(MAX_HTTP_REPLY_BYTES + 1); });
        server.Get("/hang", [this](const auto&, auto&) { testEnded.wait(); });
        serving.emplace(server);
    }
    // Runs before the members are destroyed. Otherwise a handler still waiting in /hang would keep
    // the server thread from ending.
    ~Http() override { testEnded.count_down(); }

    std::string url(const std::string& path) const { return serving->url("http", path); }

    void send(HttpRequest request)
    {
        http().send(std::move(request), [this](const HttpResponse& response) { responses.push_back(response); });
    }

    std::vector<HttpResponse> responses;

private:
    std::latch testEnded{1};
    httplib::Server server;
    // Declared last, so that it stops before the server and the latch its handlers use are gone.
    std::optional<Serving> serving;
};
} // namespace

TEST_F(Http, AReplyComesWithTheNextFrameWhateverItsStatus)
{
    // The explicit length keeps the zero byte and what follows it, which must survive both
    // directions.
    const std::string body("a=1\0&b", 6);
    send({.url = url("/echo"), .method = HttpMethod::POST, .headers = {"X-Colour: bay"}, .body = body, .tag = "T7"});
    EXPECT_TRUE(responses.empty());

    runFrame();
    ASSERT_EQ(responses.size(), 1);
    // An error status is still a reply: it arrives with its body and does not count as a failure.
    EXPECT_EQ(responses[0].statusCode, 418);
    EXPECT_EQ(responses[0].body, "bay" + body);
    EXPECT_EQ(responses[0].request.tag, "T7");
}

TEST_F(Http, WhatIsUnsafeOrUnreachableFailsWithoutABody)
{
    const std::string key = directory.path() / "key.pem";
    const std::string certificate = directory.path() / "certificate.pem";
    ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                            "-keyout", key, "-out", certificate})
                  .finish()
                  .status,
              0);
    httplib::SSLServer selfSigned(certificate.c_str(), key.c_str());
    const Serving impostor(selfSigned);

    const std::vector<std::pair<std::string, std::string>> cases{
        {"http://127.0.0.1:1/", "connect"},
        {"", "URL"},
        {"file://" + key, "protocol"},
        {url("/huge"), "writing"},
        {impostor.url("https", "/"), "certificate"},
    };
    for (const auto& [address, reason] : cases)
    {
        responses.clear();
        send({.url = address});
        ASSERT_TRUE(runUntil([this] { return !responses.empty(); }));
        EXPECT_EQ(responses[0].statusCode, 0) << address;
        // Part of /huge has already arrived when the limit is hit, and it must not be handed on.
        EXPECT_EQ(responses[0].body, "") << address;
        EXPECT_THAT(responses[0].error, testing::HasSubstr(reason));
    }
}

TEST_F(Http, AHungRequestHoldsUpNothingAndTimesOutOnTheGamesClock)
{
    using namespace std::chrono_literals;
    send({.url = url("/hang"), .tag = "short", .timeLimit = 1h});
    send({.url = url("/hang"), .tag = "long", .timeLimit = 2h});
    send({.url = url("/echo"), .method = HttpMethod::POST, .tag = "quick"});
    // Delivers without advancing the game's clock, so neither time limit can run out while the
    // quick reply overtakes the hung ones.
    while (responses.empty())
        http().deliver();
    EXPECT_EQ(responses[0].request.tag, "quick");

    // Moves the clock by an hour at once: the limit of 1h is reached, the one of 2h is not.
    System::current().beginFrame(3600);
    ASSERT_EQ(responses.size(), 2);
    EXPECT_EQ(responses[1].request.tag, "short");
    EXPECT_EQ(responses[1].statusCode, 0);

    relaunch();
    runFrame();
    // The long request was still open at the relaunch and is dropped without a callback.
    EXPECT_EQ(responses.size(), 2);
}
