/*
 * Hands out videos and the share reward, with its counters in stored keys. Callers ask
 * hasVideosLeftToday first, as watchAds does not check the limit.
 */
#include "shell/FreeCoins.h"

#include "data/Coins.h"
#include "data/Keys.h"
#include "shell/DeviceServices.h"

namespace
{
constexpr int VIDEOS_PER_DAY = 11;

bool isFirstNetworksTurn()
{
    return KEY_VIDEO_NETWORK_TURN.get() % 2 == 0;
}
} // namespace

bool FreeCoins::hasVideosLeftToday()
{
    return KEY_VIDEOS_WATCHED_TODAY.get() < VIDEOS_PER_DAY;
}

void FreeCoins::watchAds()
{
    KEY_VIDEOS_WATCHED_TODAY.add(1);
    if (isFirstNetworksTurn())
        DeviceServices::showVideoAd();
    else
        DeviceServices::ShowVideoVungle(true);
    // Moves on only after the choice above, so that preloadVideo then looks at the next video's
    // network: Chartboost on even turns, Vungle on odd ones.
    KEY_VIDEO_NETWORK_TURN.add(1);
}

void FreeCoins::preloadVideo()
{
    if (isFirstNetworksTurn())
        DeviceServices::preLoadVideoAd();
}

void FreeCoins::share()
{
    DeviceServices::goToSharePage();
    KEY_SHARE_REWARD_TAKEN.set(true);
    Utils::incrementCoinBal(SHARE_REWARD);
}
