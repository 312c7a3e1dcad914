/*
 * Turns a kind of request into an HTTP call and judges what comes back. Both `sendRequest`
 * overloads build the request and choose a judge, then hand over to `sendTagged`, which stores a
 * fresh tag, sends, and lets a reply through by that tag. The stored tag is the state that calls
 * share: a newer request of the same kind overwrites it, and the older one's reply then no longer
 * matches.
 */
#include "backend/Requests.h"

#include "backend/Replies.h"
#include "backend/SynchronisedClock.h"
#include "data/Numbers.h"
#include "platform/system/BuildSettings.h"
#include "platform/system/HttpClient.h"

#include <vector>

namespace
{
constexpr int HTTP_OK = 200;
constexpr std::int32_t HIGHEST_TAG_NUMBER = 10000;
/// The token goes after the first.
constexpr std::array API_HEADERS{"Authorization: Bearer ", "Accept: application/json",
                                 "Content-Type: application/x-www-form-urlencoded"};

using Judge = Reply::Outcome (*)(std::string_view body);

std::vector<std::string> apiHeaders()
{
    std::vector<std::string> headers(API_HEADERS.begin(), API_HEADERS.end());
    headers.front() += engine::buildSettings().apiToken;
    return headers;
}

void sendTagged(engine::HttpRequest request, std::string_view tagBase, const TextKey& tagKey, Judge judge,
                ReplyHandler onReply)
{
    request.tag = std::string(tagBase) + std::to_string(Utils::getRandomNumberLong(1, HIGHEST_TAG_NUMBER));
    // Stored before the send, so that the completion finds its own tag however early it runs.
    tagKey.set(request.tag);

    auto completion = [tagKey, judge, onReply = std::move(onReply)](const engine::HttpResponse& response)
    {
        // `saveUserData` passes an empty handler, and calling an empty `std::function` would
        // throw.
        if (onReply && response.request.tag == tagKey.get())
            onReply({response.statusCode == HTTP_OK ? judge(response.body) : Reply::FAILED, response.body});
    };
    engine::http().send(std::move(request), std::move(completion));
}
} // namespace

namespace Utils
{
void sendRequest(const BackendRequest& request, ReplyHandler onReply)
{
    engine::HttpRequest post{
        .url = engine::buildSettings().apiBaseUrl + request.name,
        .method = engine::HttpMethod::POST,
        .headers = apiHeaders(),
        .body = getSystemAuthParams() + (request.fields != nullptr ? request.fields() : ""),
    };
    // Has no captures, since `Judge` is a plain function pointer. A 200 whose body fails the
    // status check counts as refused, not as failed.
    const Judge judge = [](std::string_view body) { return getStatusOfPost(body) ? Reply::ACCEPTED : Reply::REFUSED; };
    sendTagged(std::move(post), request.tagKey.name.base, request.tagKey, judge, std::move(onReply));
}

void sendRequest(const TimeRequest& request, ReplyHandler onReply)
{
    const Judge judge = [](std::string_view body)
    { return getTimeString(body).empty() ? Reply::FAILED : Reply::ACCEPTED; };
    sendTagged({.url = engine::buildSettings().timeServiceUrl}, request.tagBase, request.tagKey, judge,
               std::move(onReply));
}

void saveUserData()
{
    sendRequest(REQ_SAVE_USER_DATA, {});
}
} // namespace Utils
