#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine
{
/// Knows which network exchanges are under way. A host on virtual time lets them finish between frames, so that a
/// reply comes on the same frame in every run.
class NetworkActivity
{
public:
    /// An exchange is under way until the last copy of its handle is reset or destroyed. That may happen on any
    /// thread, and after the System has gone.
    using Exchange = std::shared_ptr<void>;

    /// An exchange whose answer is only picked up during a frame gives `hasArrived` (say, "the socket is readable").
    /// It is asked on the main thread between frames, and the exchange is not waited for while it says yes.
    [[nodiscard]] Exchange begin(std::function<bool()> hasArrived = {});

    int count() const;

    /// Blocks until every exchange has ended, has arrived or is older than `patience`.
    void settle(std::chrono::milliseconds patience) const;

private:
    struct Entry;

    std::vector<std::shared_ptr<Entry>> underWay() const;

    mutable std::mutex mutex;
    std::vector<std::weak_ptr<Entry>> entries;
};

NetworkActivity& networkActivity();
} // namespace engine
