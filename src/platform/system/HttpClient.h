#pragma once

#include "platform/system/HttpMessages.h"

#include <functional>
#include <list>
#include <memory>

namespace engine
{
class Clock;
class NetworkActivity;

/// Performs HTTP requests in the background and hands their replies to the main thread. Each request has a thread
/// of its own, so a slow one holds up no other. Destroying the client abandons those still under way.
class HttpClient
{
public:
    using Completion = std::function<void(const HttpResponse&)>;

    HttpClient(NetworkActivity& activity, const Clock& clock);
    ~HttpClient();

    /// `completion` runs once, from a later deliver(), whether or not a reply came. It may be empty.
    void send(HttpRequest request, Completion completion);

    /// Runs the completions of the requests that have ended, in the order they were sent.
    void deliver();

private:
    struct Job;

    NetworkActivity& activity;
    const Clock& clock;
    std::list<std::unique_ptr<Job>> jobs;
};

HttpClient& http();
} // namespace engine
