/*
 * Answers the game's calls to a phone with what a desktop can do: events become lines in a log,
 * store pages and due reminders become banners, and a video becomes a placeholder. The banners and
 * the video are nodes added to the Director's overlay on first need, and the pointers here only
 * refer to them.
 */
#include "hosts/desktop/DesktopPhone.h"

#include "app/AppActivity.h"
#include "hosts/desktop/Banners.h"
#include "hosts/desktop/VideoPlaceholder.h"
#include "platform/scene/Director.h"

#include <fmt/core.h>

DesktopPhone::DesktopPhone(const std::filesystem::path& dataDirectory)
    : analytics(dataDirectory / "analytics.log"),
      reminders([this](const engine::Notification& due) { showBanner(due.title, due.message); })
{
}

bool DesktopPhone::closeVideo()
{
    if (!video)
        return false;
    // This comes back through onEnded, which clears the pointer.
    video->close();
    return true;
}

void DesktopPhone::sendEvent(const engine::AnalyticsEvent& event)
{
    analytics.add(fmt::format("event {} | {} | {} | {}", event.category, event.action, event.label, event.value));
}

void DesktopPhone::openRatePage()
{
    showBanner("Thank you!", "On a phone, this opens the game's page in the store.");
}

void DesktopPhone::openSharePage()
{
    showBanner("Thanks for spreading the word!", "On a phone, this opens the share sheet.");
}

void DesktopPhone::showVideo()
{
    if (video)
        return;
    const auto onEnded = [this](bool wasWatched)
    {
        // Cleared before the game is told, so that it can ask for another video from within the
        // call.
        video = nullptr;
        AppActivity::onVideoEnded(wasWatched);
    };
    video = &engine::director().getOverlay().add<VideoPlaceholder>({.at = engine::visibleArea().origin}, onEnded);
}

void DesktopPhone::showBanner(const std::string& title, const std::string& text)
{
    if (!banners)
        banners = &engine::director().getOverlay().add<Banners>({.z = 1});
    banners->post(title, text);
}
