#pragma once

#include "hosts/desktop/AnalyticsLog.h"
#include "hosts/desktop/Reminders.h"

class Banners;
class VideoPlaceholder;

/// The phone's services on a desktop. They are drawn on the Director's overlay, and nothing leaves the machine.
class DesktopPhone : public engine::Phone
{
public:
    explicit DesktopPhone(const std::filesystem::path& dataDirectory);

    /// Closes the video early, as the back key does. False if none is showing.
    bool closeVideo();

    void preloadChartboostVideo() override {}
    void showChartboostVideo() override { showVideo(); }
    void showVungleVideo(bool /*isRewarded*/) override { showVideo(); }

    void setDispatchInterval(int seconds) override { analytics.setDispatchInterval(seconds); }
    void setScreenName(const std::string& name) override { analytics.add("screen " + name); }
    void sendEvent(const engine::AnalyticsEvent& event) override;

    void scheduleNotification(const engine::Notification& notification) override { reminders.schedule(notification); }
    void cancelAllNotifications() override { reminders.cancelAll(); }
    void cancelNotification(int /*id*/) override { reminders.cancelAll(); }

    void openRatePage() override;
    void openSharePage() override;
    void hideSystemBars() override {}
    void setLeavingBySelf(bool /*isLeaving*/) override {}

private:
    void showVideo();
    void showBanner(const std::string& title, const std::string& text);

    AnalyticsLog analytics;
    Reminders reminders;
    Banners* banners = nullptr;
    VideoPlaceholder* video = nullptr;
};
