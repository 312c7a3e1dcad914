/*
 * Tracks exchanges by weak reference: begin() hands out the owning handle, and dropping it ends
 * the exchange without a call back here. count() and settle() work on a snapshot taken under the
 * mutex.
 */
#include "platform/system/NetworkActivity.h"

#include <algorithm>
#include <thread>

namespace engine
{
namespace
{
constexpr std::chrono::microseconds POLL_INTERVAL{100};
} // namespace

struct NetworkActivity::Entry
{
    std::function<bool()> hasArrived;
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
};

NetworkActivity::Exchange NetworkActivity::begin(std::function<bool()> hasArrived)
{
    auto entry = std::make_shared<Entry>(Entry{.hasArrived = std::move(hasArrived)});
    const std::scoped_lock lock(mutex);
    // Ended exchanges leave the list only here; until then underWay() skips them.
    std::erase_if(entries, [](const auto& other) { return other.expired(); });
    entries.push_back(entry);
    return entry;
}

int NetworkActivity::count() const
{
    return static_cast<int>(underWay().size());
}

void NetworkActivity::settle(std::chrono::milliseconds patience) const
{
    const auto isAwaited = [patience](const std::shared_ptr<Entry>& entry)
    {
        // With a patience of 50 ms, an exchange begun 60 ms ago is no longer awaited.
        const bool isRecent = std::chrono::steady_clock::now() - entry->began < patience;
        return isRecent && !(entry->hasArrived && entry->hasArrived());
    };
    // Each round takes a new snapshot, and hasArrived runs with the mutex released.
    while (std::ranges::any_of(underWay(), isAwaited))
        std::this_thread::sleep_for(POLL_INTERVAL);
}

std::vector<std::shared_ptr<NetworkActivity::Entry>> NetworkActivity::underWay() const
{
    std::vector<std::shared_ptr<Entry>> living;
    const std::scoped_lock lock(mutex);
    for (const auto& entry : entries)
        if (auto held = entry.lock())
            living.push_back(std::move(held));
    return living;
}
} // namespace engine
