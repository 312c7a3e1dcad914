/*
 * Makes one connection attempt on the worker's thread: it looks the address up over HTTP if the
 * plan has none, opens the socket and writes the signed sign-in. The status is stored last, with
 * release order, to pair with the acquire load in `linkStatus`. Whoever sees it leave LINK_OPENING
 * therefore also sees the finished address and socket.
 */
#include "multiplayer/ConnectionWorker.h"

#include "multiplayer/Json.h"
#include "multiplayer/Text.h"
#include "platform/system/Clock.h"
#include "platform/system/HttpTransfer.h"

namespace RoomService
{
namespace
{

constexpr std::chrono::seconds LOOKUP_TIME_LIMIT{10};
constexpr int HTTP_OK = 200;

} // namespace

// `thread` is the last member, so it starts when the others exist, and is stopped and joined
// before they are destroyed.
ConnectionWorker::ConnectionWorker(ConnectionPlan plan)
    : plan(std::move(plan)),
      thread([this](const std::stop_token& stop) { status.store(threadConnect(stop), std::memory_order_release); })
{
}

LinkStatus ConnectionWorker::threadConnect(const std::stop_token& stop)
{
    if (plan.serverAddress.empty() && !lookup(stop))
        return LINK_LOOKUP_FAILED;

    auto opened = std::make_unique<Utility::Socket>();
    if (!opened->connect(plan.serverAddress.empty() ? found : plan.serverAddress, stop))
        return LINK_CLOSED;

    Credentials credentials = plan.credentials;
    credentials.timeStamp = getODataUTCDateFilter(engine::utcSeconds());
    opened->sockSend(buildAuthRequest(credentials, plan.secretKey, plan.sessionId, plan.recoverySeconds));
    connection = std::move(opened);
    return LINK_OPEN;
}

bool ConnectionWorker::lookup(const std::stop_token& stop)
{
    const engine::HttpResponse reply =
        engine::performHttp({.url = plan.lookupUrl, .timeLimit = LOOKUP_TIME_LIMIT, .followsRedirects = true}, stop);
    if (reply.statusCode != HTTP_OK)
        return false;

    // Only the first member of the reply is looked at, so the address has to come first.
    const std::vector<Json> members = Json(reply.body).children();
    if (!members.empty() && members.front().name() == "address")
        found = members.front().asText();
    return true;
}

} // namespace RoomService
