#include "platform/system/Scheduler.h"

namespace engine
{
namespace
{
/// Sixty frames of 1/60 s must count as a second, though their sum may fall just short.
constexpr double ROUNDING_ALLOWANCE = 1e-6;
} // namespace

struct Scheduler::Task
{
    std::function<void(float)> callback;
    double period = 0; ///< Zero for every frame.
    double elapsed = 0;

    /// Lets time pass and says how many calls have come due.
    int advance(double dt)
    {
        if (period <= 0)
            return 1;
        elapsed += dt;
        const int due = static_cast<int>((elapsed + ROUNDING_ALLOWANCE) / period);
        elapsed -= due * period;
        return due;
    }
};

Subscription Scheduler::everyFrame(std::function<void(float)> callback)
{
    return add({.callback = std::move(callback)});
}

Subscription Scheduler::every(double seconds, std::function<void()> callback)
{
    return add({.callback = [callback = std::move(callback)](float) { callback(); }, .period = seconds});
}

Subscription Scheduler::add(Task task)
{
    auto registration = std::make_shared<Task>(std::move(task));
    tasks.push_back(registration);
    return Subscription(std::move(registration));
}

void Scheduler::tick(double dt)
{
    // Over a copy, because callbacks add tasks. A task is held only while it runs, so that a cancelled one expires.
    for (const auto& task : std::vector(tasks))
    {
        const int due = task.expired() ? 0 : task.lock()->advance(dt);
        for (int call = 0; call < due && !task.expired(); ++call)
            task.lock()->callback(static_cast<float>(dt));
    }
    std::erase_if(tasks, [](const auto& task) { return task.expired(); });
}
} // namespace engine
