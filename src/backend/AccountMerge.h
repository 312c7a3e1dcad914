#pragma once

#include <string_view>

namespace Utils
{
/// Merges the profile of a link reply into the saved game, if it is whole and another user's. The device keeps its
/// identity, takes the higher coins and trophies and the better team of each slot, and adds up the counters.
/// True if the reply held a profile member at all, merged or not.
bool saveLinkedJSONData(std::string_view reply);
} // namespace Utils
