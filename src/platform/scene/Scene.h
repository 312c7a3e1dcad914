#pragma once

/// The root of a tree of nodes. It does what concerns the tree as a whole: advancing the actions in it,
/// and working out what is drawn where and in which order.

#include "platform/scene/Node.h"

namespace engine
{

class Scene : public Node
{
public:
    /// Advances every action that was running when the frame began.
    void advance(double seconds);

    /// Every node that is not hidden, back to front. The list is valid until the next call.
    [[nodiscard]] const std::vector<Appearance>& layOut(const Rect& visibleArea);

    /// Every node, hidden or not, back to front.
    [[nodiscard]] std::vector<Node*> allNodes();

private:
    struct Surroundings;

    void tidyAndCollectActions(Node& node);
    void layOut(Node& node, const Surroundings& outer);
    static void collect(Node& node, std::vector<Node*>& nodes);

    std::vector<Running*> dueActions;
    std::vector<Appearance> appearances;
};

} // namespace engine
