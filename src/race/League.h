#pragma once

/// The leagues that betting levels and team-race levels belong to, with the name and the badge of each.

enum class League
{
    Bronze,
    Silver,
    Gold,
    Pro,
    /// Where the online betting race is run.
    OnlinePro
};

/// For the levels 1 to 6 of offline betting; any other is bronze.
[[nodiscard]] League leagueOfBetLevel(int level);

/// For the rows 0 to 7 of `LEAGUE_LEVELS`; any other is bronze.
[[nodiscard]] League leagueOfTeamLevel(int level);

[[nodiscard]] const char* nameOf(League league);
[[nodiscard]] const char* badgeOf(League league);
