/*
 * Answers Facebook calls from one reply in the store, where an empty reply means logged out.
 * Handlers are queued and run on the next frame, after the call that passed them has returned.
 */
#include "hosts/common/LocalFacebook.h"

#include "platform/system/Scheduler.h"
#include "platform/system/Store.h"

#include <utility>

namespace
{
constexpr auto KEY_GRAPH_REPLY = "host.facebookLogin";
constexpr int FAILURE = 1;
} // namespace

bool LocalFacebook::isLoggedIn() const
{
    return !engine::store().get(KEY_GRAPH_REPLY).empty();
}

void LocalFacebook::login(const std::string& /*permissions*/, Handler handler)
{
    // The identity is asked at once, but stored later. A refusal stores an empty reply, which also
    // ends an earlier login.
    nextFrame(
        [reply = identity(), handler = std::move(handler)]
        {
            engine::store().set(KEY_GRAPH_REPLY, reply.value_or(""));
            handler(reply ? SUCCESS : FAILURE, reply ? "Logged in" : "Cancelled");
        });
}

void LocalFacebook::requestGraph(const std::string& /*path*/, Method /*method*/, const Parameters& /*parameters*/,
                                 Handler handler)
{
    // The store is read when the work runs, so a logout in between makes the request fail.
    nextFrame([this, handler = std::move(handler)]
              { handler(isLoggedIn() ? SUCCESS : FAILURE, engine::store().get(KEY_GRAPH_REPLY)); });
}

void LocalFacebook::logout()
{
    engine::store().set(KEY_GRAPH_REPLY, "");
}

void LocalFacebook::nextFrame(std::function<void()> work)
{
    // One subscription serves everything queued before the next frame.
    if (pendingWork.empty())
        update = engine::scheduler().everyFrame([this](float) { doPendingWork(); });
    pendingWork.push_back(std::move(work));
}

void LocalFacebook::doPendingWork()
{
    // Cancelled and emptied before any work runs, so that a handler may queue more, which
    // subscribes afresh for a later frame.
    update.cancel();
    for (const auto& work : std::exchange(pendingWork, {}))
        work();
}
