#pragma once

/// The ways to earn coins without racing: a limited number of rewarded videos a day, and sharing the game once.
/// Rewards are in coin units.
namespace FreeCoins
{
inline constexpr int VIDEO_REWARD = 5;
inline constexpr int SHARE_REWARD = 20;

[[nodiscard]] bool hasVideosLeftToday();

/// Counts a video against today's and starts it, from the two networks in turn. Their callbacks pay for it.
void watchAds();

/// Only the first network can fetch a video ahead, so this does nothing when it is the other's turn.
void preloadVideo();

/// Opens the share page and pays, whatever the player does there.
void share();
} // namespace FreeCoins
