#pragma once

#include "platform/host/Phone.h"
#include "platform/system/Subscription.h"

#include <functional>
#include <map>

/// Local notifications for as long as the game runs. One that comes due in the background is shown on the return.
class Reminders
{
public:
    using Show = std::function<void(const engine::Notification&)>;

    explicit Reminders(Show show) : show(std::move(show)) {}

    void schedule(const engine::Notification& notification);
    void cancelAll() { scheduled.clear(); }

private:
    struct Reminder
    {
        engine::Notification notification;
        double due = 0;
    };

    void showThoseDue();

    Show show;
    std::map<int, Reminder> scheduled;
    engine::Subscription update;
};
