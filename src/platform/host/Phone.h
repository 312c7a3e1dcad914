#pragma once

#include <string>

namespace engine
{
struct AnalyticsEvent
{
    std::string category;
    std::string action;
    std::string label;
    long value = 0;
};

struct Notification
{
    int delaySeconds = 0;
    std::string message;
    std::string title;
    std::string extra;
    int repeatSeconds = 0; ///< Zero for once.
    int id = 0;            ///< A notification replaces a scheduled one with the same id.
};

/// What the host does for the game: rewarded videos, analytics, local notifications, store pages and system bars.
/// Called on the main thread only. The outcome of a video comes back later, through the game's reward callback.
class Phone
{
public:
    virtual ~Phone() = default;

    virtual void preloadChartboostVideo() = 0;
    virtual void showChartboostVideo() = 0;
    virtual void showVungleVideo(bool isRewarded) = 0;

    virtual void setDispatchInterval(int seconds) = 0;
    virtual void setScreenName(const std::string& name) = 0;
    virtual void sendEvent(const AnalyticsEvent& event) = 0;

    virtual void scheduleNotification(const Notification& notification) = 0;
    virtual void cancelAllNotifications() = 0;
    /// Cancels all the others too.
    virtual void cancelNotification(int id) = 0;

    virtual void openRatePage() = 0;
    virtual void openSharePage() = 0;
    virtual void hideSystemBars() = 0;
    /// Warns that the game itself is about to send the app to the background.
    virtual void setLeavingBySelf(bool isLeaving) = 0;
};

/// The one that the host gave to the System.
Phone& phone();
} // namespace engine
