/*
 * Passes the game's requests on to the phone object of the platform layer, and keeps no state of
 * its own. Scheduling a notification is the one request that depends on a stored setting; the
 * others go straight through.
 */
#include "shell/DeviceServices.h"

#include "data/Keys.h"
#include "platform/host/Phone.h"

namespace DeviceServices
{
void preLoadVideoAd()
{
    engine::phone().preloadChartboostVideo();
}

void showVideoAd()
{
    engine::phone().showChartboostVideo();
}

void ShowVideoVungle(bool isRewarded)
{
    engine::phone().showVungleVideo(isRewarded);
}

void setDispatchInterval(int seconds)
{
    engine::phone().setDispatchInterval(seconds);
}

void setScreenName(const std::string& name)
{
    engine::phone().setScreenName(name);
}

void sendEvent(const std::string& category, const std::string& action, const std::string& label, long value)
{
    engine::phone().sendEvent({category, action, label, value});
}

void scheduleLocalNotification(float delay, const std::string& message, const std::string& title, int id)
{
    // Goes through the longer form, with no extra text and a repeat of 0, so that the player's
    // setting is checked in one place.
    scheduleLocalNotification(delay, message, title, "", 0, id);
}

void scheduleLocalNotification(float delay, const std::string& message, const std::string& title,
                               const std::string& extra, int repeatSeconds, int id)
{
    // The setting is read when a notification is scheduled, so switching it off does not by itself
    // withdraw those already handed over. The cast drops the fraction: 59.9 becomes 59.
    if (KEY_NOTIFICATIONS_ON.get())
        engine::phone().scheduleNotification({static_cast<int>(delay), message, title, extra, repeatSeconds, id});
}

void unscheduleAllLocalNotifications()
{
    // Does not ask for the setting, so it also works once notifications are switched off.
    engine::phone().cancelAllNotifications();
}

void unscheduleLocalNotification(int id)
{
    engine::phone().cancelNotification(id);
}

void goToRatePage()
{
    engine::phone().openRatePage();
}

void goToSharePage()
{
    engine::phone().openSharePage();
}

void hideSystemUI()
{
    engine::phone().hideSystemBars();
}

void updateIsAppMovedToBackgroundBySelf(bool isBySelf)
{
    engine::phone().setLeavingBySelf(isBySelf);
}
} // namespace DeviceServices
