#include "data/RaceIds.h"

#include "data/GameConstants.h"

#include <algorithm>

using GameConstants::LAST_RACE_ID;

namespace
{
constexpr std::int32_t FIRST_ID_AGAIN = 2;

/// The id that is given out `steps` after `id`, coming round from the last id to 2.
std::int32_t idAfter(std::int32_t id, std::int64_t steps)
{
    const std::int64_t plain = std::int64_t{id} + steps;
    if (plain <= LAST_RACE_ID)
        return static_cast<std::int32_t>(plain);
    return static_cast<std::int32_t>(FIRST_ID_AGAIN + (plain - LAST_RACE_ID - 1));
}

/// How many ids one round from `id` holds: after the first round, 1 is never given out again.
std::int64_t roundFrom(std::int32_t id)
{
    return std::int64_t{LAST_RACE_ID} - (id < FIRST_ID_AGAIN ? 0 : FIRST_ID_AGAIN - 1);
}
} // namespace

namespace Utils
{
std::int32_t nextRaceId(std::int32_t id)
{
    return id >= LAST_RACE_ID ? FIRST_ID_AGAIN : id + 1;
}

std::optional<std::int32_t> findFreeRaceId(std::int32_t id, const std::function<bool(std::int32_t)>& isTaken)
{
    id = std::clamp(id, 1, LAST_RACE_ID);
    if (!isTaken(id))
        return id;

    // Leaps of 1, 2, 4 and so on, each from the start, until one lands on a free id or the round is over.
    const std::int64_t round = roundFrom(id);
    std::int64_t taken = 0;
    std::int64_t free = 1;
    while (isTaken(idAfter(id, free)))
    {
        if (free == round - 1)
            return std::nullopt;
        taken = free;
        free = std::min(2 * free, round - 1);
    }

    // The run ends somewhere after `taken` and no later than `free`.
    while (free - taken > 1)
    {
        const std::int64_t middle = taken + (free - taken) / 2;
        (isTaken(idAfter(id, middle)) ? taken : free) = middle;
    }
    return idAfter(id, free);
}
} // namespace Utils
