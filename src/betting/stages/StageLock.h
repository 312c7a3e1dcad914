#pragma once

/// What keeps the player out of an offline level: too few coins for its entry stake, or too few complete teams.

#include <optional>
#include <string>

/// Says what is missing, coins before teams; nothing for a level that is open.
[[nodiscard]] std::optional<std::string> unmetRequirement(int level);
