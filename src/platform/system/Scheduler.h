#pragma once

#include "platform/system/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{
/// Per-frame updates and repeating timers, on the main thread. Callbacks run in the order they were added;
/// one that is added during a tick starts with the next.
class Scheduler
{
public:
    [[nodiscard]] Subscription everyFrame(std::function<void(float dt)> callback);

    /// The n-th call comes on the first frame at or after n periods, so the timer never drifts. After a long frame
    /// the calls that were missed are made up.
    [[nodiscard]] Subscription every(double seconds, std::function<void()> callback);

    void tick(double dt);

private:
    struct Task;

    Subscription add(Task task);

    std::vector<std::weak_ptr<Task>> tasks;
};

Scheduler& scheduler();
} // namespace engine
