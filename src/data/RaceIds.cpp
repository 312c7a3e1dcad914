#include "data/RaceIds.h"

#include "data/GameConstants.h"

#include <algorithm>

using GameConstants::LAST_RACE_ID;

namespace
{
constexpr std::int32_t FIRST_ID_AGAIN = 2;

/// The id that is given out `steps` after `id`, coming round from the last id to 2.
std::int32_t idAfter(std::int32_t id, std::int64_t steps, std::int32_t lastId)
{
    const std::int64_t plain = std::int64_t{id} + steps;
    if (plain <= lastId)
        return static_cast<std::int32_t>(plain);
    return static_cast<std::int32_t>(FIRST_ID_AGAIN + (plain - lastId - 1));
}

/// How many ids one round from `id` holds: after the first round, 1 is never given out again.
std::int64_t roundFrom(std::int32_t id, std::int32_t lastId)
{
    return std::int64_t{lastId} - (id < FIRST_ID_AGAIN ? 0 : FIRST_ID_AGAIN - 1);
}

/// Every id a leap landed on is taken, yet the ones between them may be free: they are looked at one after the other,
/// which costs a look for each stored race at most.
std::optional<std::int32_t> walkRound(std::int32_t id, const std::function<bool(std::int32_t)>& isTaken,
                                      std::int32_t lastId)
{
    for (std::int64_t step = 1; step < roundFrom(id, lastId); ++step)
        if (!isTaken(idAfter(id, step, lastId)))
            return idAfter(id, step, lastId);
    return std::nullopt;
}
} // namespace

namespace Utils
{
std::int32_t nextRaceId(std::int32_t id)
{
    return id >= LAST_RACE_ID ? FIRST_ID_AGAIN : id + 1;
}

std::optional<std::int32_t> findFreeRaceId(std::int32_t id, const std::function<bool(std::int32_t)>& isTaken,
                                           std::int32_t lastId)
{
    lastId = std::clamp(lastId, FIRST_ID_AGAIN, LAST_RACE_ID);
    id = std::clamp(id, 1, lastId);
    if (!isTaken(id))
        return id;

    // Leaps of 1, 2, 4 and so on, each from the start, until one lands on a free id or the round is over.
    const std::int64_t round = roundFrom(id, lastId);
    std::int64_t taken = 0;
    std::int64_t free = 1;
    while (isTaken(idAfter(id, free, lastId)))
    {
        if (free == round - 1)
            return walkRound(id, isTaken, lastId);
        taken = free;
        free = std::min(2 * free, round - 1);
    }

    // The run ends somewhere after `taken` and no later than `free`.
    while (free - taken > 1)
    {
        const std::int64_t middle = taken + (free - taken) / 2;
        (isTaken(idAfter(id, middle, lastId)) ? taken : free) = middle;
    }
    return idAfter(id, free, lastId);
}
} // namespace Utils
