/*
 * Writes each request to the phone down as an Event and does nothing else with it. The overrides
 * pass a call name and their arguments to record(), which appends them to a list. That list
 * belongs to the creator of this object, must outlive it, and keeps the requests in the order they
 * were made.
 */
#pragma once

#include "hosts/drive/Event.h"
#include "platform/host/Phone.h"

/// A phone that only notes what it is asked, under the names that DeviceServices gives the calls.
class RecordingPhone : public engine::Phone
{
public:
    explicit RecordingPhone(std::vector<Event>& events) : events(events) {}

    void preloadChartboostVideo() override { record("preLoadVideoAd"); }
    void showChartboostVideo() override { record("showVideoAd"); }
    void showVungleVideo(bool isRewarded) override { record("ShowVideoVungle", isRewarded); }

    void setDispatchInterval(int seconds) override { record("setDispatchInterval", seconds); }
    void setScreenName(const std::string& name) override { record("setScreenName", name); }
    void sendEvent(const engine::AnalyticsEvent& event) override
    {
        record("sendEvent", event.category, event.action, event.label, event.value);
    }

    void scheduleNotification(const engine::Notification& notification) override
    {
        // This order is that of Event::args: the delay first, the id last.
        record("scheduleLocalNotification", notification.delaySeconds, notification.message, notification.title,
               notification.extra, notification.repeatSeconds, notification.id);
    }
    void cancelAllNotifications() override { record("unscheduleAllLocalNotifications"); }
    void cancelNotification(int id) override { record("unscheduleLocalNotification", id); }

    void openRatePage() override { record("goToRatePage"); }
    void openSharePage() override { record("goToSharePage"); }
    void hideSystemBars() override { record("hideSystemUI"); }
    void setLeavingBySelf(bool isLeaving) override { record("updateIsAppMovedToBackgroundBySelf", isLeaving); }

private:
    template <typename... Arguments>
    void record(const char* call, const Arguments&... arguments)
    {
        // Each argument picks its alternative of the variant: an int becomes a long, a bool stays
        // a bool. cancelNotification(7) gives the single argument 7, and a call without arguments
        // an empty list.
        events.push_back({call, {Event::Argument(arguments)...}});
    }

    std::vector<Event>& events;
};
