#pragma once

#include <cstdint>
#include <set>

/// The ids that the search for a free race id leaps to from `counter`: the counter itself, 1, 2, 4 and so on up to
/// 2^30 after it, and the one just before it. A race stored on each of them leaves every other id free.
inline std::set<std::int32_t> leapedOver(std::int32_t counter)
{
    std::set<std::int32_t> ids{counter, counter - 1};
    for (int power = 0; power <= 30; ++power)
        ids.insert(counter + (std::int32_t{1} << power));
    return ids;
}
