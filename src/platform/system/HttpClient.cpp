#include "platform/system/HttpClient.h"

#include "platform/system/Clock.h"
#include "platform/system/HttpTransfer.h"
#include "platform/system/NetworkActivity.h"

#include <atomic>
#include <thread>

namespace engine
{
struct HttpClient::Job
{
    Completion completion;
    double deadline = 0;
    HttpResponse response; ///< The worker's until `hasEnded`.
    std::atomic<bool> hasEnded = false;
    std::jthread worker;
};

HttpClient::HttpClient(NetworkActivity& activity, const Clock& clock) : activity(activity), clock(clock) {}

HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Completion completion)
{
    Job& job = *jobs.emplace_back(std::make_unique<Job>());
    job.completion = std::move(completion);
    job.deadline = clock.monotonicSeconds() + std::chrono::duration<double>(request.timeLimit).count();
    job.worker = std::jthread(
        [&job, request = std::move(request), exchange = activity.begin()](const std::stop_token& stop) mutable
        {
            job.response = performHttp(std::move(request), stop);
            job.hasEnded = true;
            exchange.reset();
        });
}

void HttpClient::deliver()
{
    // Taken out first: what a completion sends in its turn belongs to a later frame.
    std::vector<std::unique_ptr<Job>> ended;
    for (auto& job : jobs)
    {
        // The transfer keeps its own limit in real time; this one also holds on a virtual clock.
        if (clock.monotonicSeconds() >= job->deadline)
            job->worker = {};
        if (job->hasEnded)
            ended.push_back(std::move(job));
    }
    jobs.remove(nullptr);

    for (const auto& job : ended)
        if (job->completion)
            job->completion(job->response);
}
} // namespace engine
