/*
 * Offers each event to a list of nodes from front to back, asked afresh from the audience
 * callbacks. `touchBegan` gathers the `followers`, and later moves, the end or a cancel go to them
 * alone. A callback may remove nodes or cancel the touch, so followers are weak pointers, and
 * their list is copied or emptied before it is walked.
 */
#include "platform/scene/Input.h"

#include <utility>

namespace engine
{
namespace
{

bool isInside(const Node& node, const Node& ancestor)
{
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (above == &ancestor)
            return true;
    return false;
}

} // namespace

Input::Input(Audience audience, KeyAudience keyAudience)
    : audience(std::move(audience)), keyAudience(std::move(keyAudience))
{
}

void Input::touchBegan(Vec2 point)
{
    // A touch that never ended is cancelled first, so its followers don't mix with the new ones.
    touchCancelled();
    touch = {point, point};
    const Node* swallower = nullptr;
    offer(
        [&](const Appearance& appearance)
        {
            Node& node = *appearance.node;
            // Once a node has swallowed the touch, only its ancestors that intercept touches are
            // still asked: a list can follow a finger that a button inside it has claimed, but a
            // sibling behind the button can't.
            const bool isReached = !swallower || (node.interceptsTouches() && isInside(*swallower, node));
            const Claim claim = isReached && appearance.clip.contains(point) ? node.onTouchBegan(touch) : Claim::None;
            if (claim != Claim::None)
                followers.push_back(node.watch());
            if (claim == Claim::Swallow)
                swallower = &node;
            // False keeps the offer going to the end, since nodes further back may still share or
            // intercept.
            return false;
        });
}

void Input::touchMoved(Vec2 point)
{
    touch.position = point;
    for (const auto& follower : std::vector(followers))
    {
        const auto node = follower.lock();
        // An earlier follower's callback may have cancelled the touch; the emptied list then stops
        // the rest of the copy from hearing it.
        if (node && node->isOnStage() && !followers.empty() && node->onTouchMoved(touch))
        {
            // The node that takes over leaves the list before the cancel, so it isn't cancelled
            // itself, and is then put back as the sole follower.
            std::erase_if(followers, [&](const auto& other) { return other.lock() == node; });
            touchCancelled();
            followers = {follower};
            return;
        }
    }
}

void Input::touchEnded(Vec2 point)
{
    touch.position = point;
    for (const auto& follower : std::exchange(followers, {}))
    {
        // A node may have been hidden, or its scene left, while the finger was down.
        if (const auto node = follower.lock(); canTakeInput(node.get()))
            node->onTouchEnded(touch);
        else if (node)
            node->onTouchCancelled();
    }
}

void Input::touchCancelled()
{
    for (const auto& follower : std::exchange(followers, {}))
        if (const auto node = follower.lock())
            node->onTouchCancelled();
}

void Input::backKey()
{
    const std::vector<Node*> nodes = keyAudience();
    // Front to back: the last drawn hears it first.
    for (auto node = nodes.size(); node-- > 0;)
        if (nodes[node]->isOnStage())
            nodes[node]->onBackKey();
}

void Input::wheel(Vec2 point, double notches)
{
    offer(
        [&](const Appearance& appearance)
        { return appearance.box.intersection(appearance.clip).contains(point) && appearance.node->onWheel(notches); });
}

void Input::typeText(const std::string& text)
{
    offer([&](const Appearance& appearance) { return appearance.node->onTextTyped(text); });
}

void Input::backspace()
{
    offer([](const Appearance& appearance) { return appearance.node->onBackspace(); });
}

void Input::offer(const std::function<bool(const Appearance&)>& take)
{
    const std::vector<Appearance> appearances = audience();
    for (auto front = appearances.size(); front-- > 0;)
        if (appearances[front].node->isOnStage() && take(appearances[front]))
            return;
}

bool Input::canTakeInput(const Node* node) const
{
    const std::vector<Appearance> appearances = audience();
    return std::ranges::find(appearances, node, &Appearance::node) != appearances.end();
}

} // namespace engine
