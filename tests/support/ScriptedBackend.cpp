/*
 * Answers HTTP requests from a table of replies and keeps each request under the same name, which
 * is its path without the leading slash. A name that isn't in the table gets the agreement. The
 * mutex guards both maps, so replyTo() may run on another thread than the test.
 */
#include "tests/support/ScriptedBackend.h"

namespace
{
constexpr const char* AGREEMENT = R"({"status":true,"version":"1.16","userid":"4711","jsondataarray":[],
    "year":2026,"month":1,"day":1,"hours":0,"minutes":0,"seconds":0})";
} // namespace

// The server is the last member, so the maps and the mutex that replyTo() uses are made before it
// and outlive it.
ScriptedBackend::ScriptedBackend() : server([this](const Request& request) { return replyTo(request); }) {}

void ScriptedBackend::serve(engine::BuildSettings& settings) const
{
    settings.apiBaseUrl = server.url() + "/";
    settings.timeServiceUrl = server.url() + "/Time";
}

// The reply holds for every later request of that name, until another replaces it or
// answerNormally() clears them all.
void ScriptedBackend::answer(const std::string& name, std::string body, int status)
{
    const std::scoped_lock lock(mutex);
    replies[name] = {status, std::move(body)};
}

void ScriptedBackend::answerNormally()
{
    const std::scoped_lock lock(mutex);
    replies.clear();
}

std::vector<ScriptedBackend::Request> ScriptedBackend::requestsFor(const std::string& name) const
{
    const std::scoped_lock lock(mutex);
    return requests.contains(name) ? requests.at(name) : std::vector<Request>();
}

services::HttpServer::Reply ScriptedBackend::replyTo(const Request& request)
{
    const std::scoped_lock lock(mutex);
    const std::string name = request.path.substr(1);
    requests[name].push_back(request);
    return replies.contains(name) ? replies.at(name) : services::HttpServer::Reply{.body = AGREEMENT};
}
