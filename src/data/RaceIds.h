#pragma once

#include "data/GameConstants.h"

#include <cstdint>
#include <functional>
#include <optional>

/// How race ids are given out: from 1 up to `LAST_RACE_ID`, then again from 2. Ids are taken one after the other, so
/// the taken ones lie in long runs, and a counter that was damaged or has come round again may point into one.
namespace Utils
{
/// The id that follows this one.
std::int32_t nextRaceId(std::int32_t id);

/// An id from 1 to `lastId` that `isTaken` says is free, found by leaping over the run of taken ids that starts at
/// `id` and then closing in on its end, so that a run of any length costs a few dozen looks. Should every id a leap
/// lands on be taken, the ids are looked at one after the other. Nothing only if every id of a whole round is taken.
std::optional<std::int32_t> findFreeRaceId(std::int32_t id, const std::function<bool(std::int32_t)>& isTaken,
                                           std::int32_t lastId = GameConstants::LAST_RACE_ID);
} // namespace Utils
