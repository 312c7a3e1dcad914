#pragma once

#include <string>

inline constexpr int NOTIFY_DAILY_BONUS = 400;
inline constexpr int NOTIFY_TEAM_READY = 500;
inline constexpr int NOTIFY_GLOBAL_BET_READY = 540;

/// What the game asks of the phone: rewarded videos, analytics, local notifications, store pages and system bars.
/// Nothing is answered; the outcome of a video comes back later through the reward callback.
namespace DeviceServices
{
/// The first two are Chartboost's.
void preLoadVideoAd();
void showVideoAd();
void ShowVideoVungle(bool isRewarded);

void setDispatchInterval(int seconds);
void setScreenName(const std::string& name);
void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value);

/// Both do nothing while the player has notifications switched off. The delay is cut to whole seconds.
void scheduleLocalNotification(float delay, const std::string& message, const std::string& title, int id);
void scheduleLocalNotification(float delay, const std::string& message, const std::string& title,
                               const std::string& extra, int repeatSeconds, int id);
void unscheduleAllLocalNotifications();
/// Cancels every notification, whatever the id: the online bet screen's reminder takes the place of all others.
void unscheduleLocalNotification(int id);

void goToRatePage();
void goToSharePage();
void hideSystemUI();
void updateIsAppMovedToBackgroundBySelf(bool isBySelf);
} // namespace DeviceServices
