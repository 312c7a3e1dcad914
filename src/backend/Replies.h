#pragma once

#include "backend/Player.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The readers of backend replies. A member that is missing or of another type reads as false, empty or nothing.
namespace Utils
{
bool getStatusOfPost(std::string_view reply);

/// Whether the version that the backend wants is newer than this one.
bool doWeNeedToUpdate(std::string_view reply);

std::string getUserID(std::string_view reply);

/// The rows of a leaderboard in the reply's order, with an empty entry in place of each one that is no profile.
std::vector<std::optional<Player>> getPlayers(std::string_view reply);
} // namespace Utils
