#pragma once

#include "platform/scene/Node.h"

#include <deque>

/// Shows messages as a phone shows notifications: one at a time, sliding in at the top of the screen for a few
/// seconds. Touches pass through them.
class Banners : public engine::Node
{
public:
    /// A message that is already showing or waiting is not repeated.
    void post(const std::string& title, const std::string& text);

private:
    struct Message
    {
        std::string title;
        std::string text;

        friend bool operator==(const Message&, const Message&) = default;
    };

    void showFirst();
    engine::Node& addBanner(const Message& message);

    std::deque<Message> messages;
};
