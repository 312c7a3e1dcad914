#pragma once

/// Hands the player's input to the nodes that want it. A host reports one finger, in the scene's
/// coordinates; the nodes that claim it when it comes down follow it until it lifts.

#include "platform/scene/Node.h"

#include <functional>

namespace engine
{

class Input
{
public:
    /// Lists the nodes that can take input at the moment, back to front.
    using Audience = std::function<std::vector<Appearance>()>;
    using KeyAudience = std::function<std::vector<Node*>()>;

    Input(Audience audience, KeyAudience keyAudience);

    void touchBegan(Vec2 point);
    void touchMoved(Vec2 point);
    void touchEnded(Vec2 point);
    void touchCancelled();

    /// The back key has been released.
    void backKey();

    /// Positive notches scroll towards the start of a list.
    void wheel(Vec2 point, double notches);

    void typeText(const std::string& text);
    void backspace();

private:
    /// Asks the nodes front to back until one answers true.
    void offer(const std::function<bool(const Appearance&)>& take);
    [[nodiscard]] bool canTakeInput(const Node* node) const;

    Audience audience;
    KeyAudience keyAudience;
    Touch touch;
    std::vector<std::weak_ptr<Node>> followers;
};

} // namespace engine
