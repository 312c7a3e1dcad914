/*
 * Queues messages and shows them one after another. The front of the queue is the message on
 * screen and stays there until its banner has slid out. A queue that is not empty therefore means
 * that a banner is running, and its last steps bring on the next.
 */
#include "hosts/desktop/Banners.h"

#include "hosts/desktop/OverlayStyle.h"
#include "platform/actions/Actions.h"
#include "platform/scene/ColorLayer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

using namespace engine;
using namespace OverlayStyle;

namespace
{
constexpr Size BANNER{250, 34};
constexpr double MARGIN = 5;
constexpr double BELOW_STATUS_BAR = 0.935;
constexpr double SLIDE_SECONDS = 0.2;
constexpr double SHOWN_SECONDS = 4;
} // namespace

void Banners::post(const std::string& title, const std::string& text)
{
    const Message message{title, text};
    if (std::ranges::find(messages, message) != messages.end())
        return;
    messages.push_back(message);
    // Only a message that finds the queue empty starts the show. A later one is reached through
    // showNext.
    if (messages.size() == 1)
        showFirst();
}

void Banners::showFirst()
{
    Node& banner = addBanner(messages.front());
    const Vec2 outside = banner.getPosition();
    // The banner is placed by its bottom edge, so its height is taken off to put its top edge at
    // 93.5% of the visible height.
    const Vec2 inside = visibleArea().at(0.5, BELOW_STATUS_BAR) - Vec2{0, BANNER.height};
    const auto showNext = [this]
    {
        // Removed only now, so that post() could still find it as a duplicate while it was
        // showing.
        messages.pop_front();
        if (!messages.empty())
            showFirst();
    };
    banner.run(sequence(moveTo(SLIDE_SECONDS, inside), delay(SHOWN_SECONDS), moveTo(SLIDE_SECONDS, outside),
                        call(showNext), removeSelf()));
}

Node& Banners::addBanner(const Message& message)
{
    auto& banner =
        add<ColorLayer>({.anchor = Anchor::BOTTOM, .at = visibleArea().at(0.5, 1), .size = BANNER, .color = INK});
    banner.add<ColorLayer>(
        {.at = banner.at(0.5, 0.5), .size = {BANNER.width + 1.5, BANNER.height + 1.5}, .z = -1, .color = GOLD});
    banner.add<Sprite>(
        {.anchor = Anchor::LEFT, .at = {MARGIN, BANNER.height / 2}, .height = BANNER.height - 2 * MARGIN}, ICON);

    // The texts start at 34 + 1 = 35 and may be 250 - 35 - 5 = 210 wide, which keeps the margin
    // free on the right.
    const double left = BANNER.height + 1;
    auto& title = banner.add<Label>({.anchor = Anchor::LEFT, .at = {left, 0.7 * BANNER.height}, .color = GOLD},
                                    message.title, HEADING_FONT, 9);
    auto& text =
        banner.add<Label>({.anchor = Anchor::LEFT, .at = {left, 0.32 * BANNER.height}}, message.text, TEXT_FONT, 8.5);
    for (Label* label : {&title, &text})
        label->setMaxWidth(BANNER.width - left - MARGIN);
    return banner;
}
