#pragma once

#include "data/GameConstants.h"

#include <array>

/// The texts that are built into the program. Most of what the player reads is in the string table instead.
namespace GameConstants
{
template <std::size_t Count>
using Texts = std::array<const char*, Count>;

/// Stands between the numbers and after each name of a stored record.
inline constexpr char SEPARATOR = '#';

/// The stakes written out in coins.
extern const Texts<STAKE_COUNT> BET_AMOUNT_LABELS;
/// The stakes again, each 17 characters wide for the stake picker.
extern const Texts<STAKE_COUNT> BET_PICKER_LABELS;
/// By offline level - 1.
extern const Texts<TOP_LEVEL> BET_LIMIT_LABELS;
extern const Texts<LEAGUE_COUNT> RACE_LEAGUE_NAMES;
/// The four trophy tiers, then the online league.
extern const Texts<5> BET_LEAGUE_NAMES;
/// By `horseId` and `jockeyId`.
extern const Texts<OFFER_COUNT> MARKET_HORSE_NAMES;
extern const Texts<OFFER_COUNT> MARKET_JOCKEY_NAMES;
/// The nicknames of computer teams.
extern const Texts<265> AI_PLAYER_NAMES;
/// New players see only the first ones.
extern const Texts<26> LOADING_TIPS;
/// In the order the first-run tutorial shows them.
extern const Texts<13> TUTORIAL_TEXTS;
/// The first names of betting runners, one pool for each lane.
extern const std::array<Texts<16>, LANE_COUNT> RACER_NAME_POOLS;
} // namespace GameConstants
