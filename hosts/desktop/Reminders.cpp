/*
 * Compares each reminder's due time with the monotonic clock once a frame and hands those due to
 * `show`. Scheduling an id again replaces its entry.
 */
#include "hosts/desktop/Reminders.h"

#include "platform/system/Clock.h"
#include "platform/system/Scheduler.h"

void Reminders::schedule(const engine::Notification& notification)
{
    scheduled[notification.id] = {notification, engine::monotonicSeconds() + notification.delaySeconds};
    update = engine::scheduler().everyFrame([this](float) { showThoseDue(); });
}

void Reminders::showThoseDue()
{
    const double now = engine::monotonicSeconds();
    for (auto& [id, reminder] : scheduled)
    {
        if (reminder.due <= now)
        {
            show(reminder.notification);
            // With a repeat of 0 this equals now, and the entry is erased below. Otherwise the
            // next showing counts from now, so missed repeats are not made up.
            reminder.due = now + reminder.notification.repeatSeconds;
        }
    }
    std::erase_if(scheduled, [now](const auto& entry) { return entry.second.due <= now; });
}
