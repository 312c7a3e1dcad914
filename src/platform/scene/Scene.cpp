/*
 * Walks the node tree recursively to run actions, to work out what is drawn where, and to list the
 * nodes. Each advance() first clears out removed nodes and ended actions, then runs the rest from
 * a flat list, so callbacks never run in the middle of the walk. layOut() hands position, scale,
 * clip and tint down from parent to child and gathers the results in a list that is reused from
 * call to call.
 */
#include "platform/scene/Scene.h"

#include <utility>

namespace engine
{

/// What a node inherits from its ancestors.
struct Scene::Surroundings
{
    Vec2 origin{};
    Vec2 scale{1, 1};
    Vec2 restingScale{1, 1};
    Rect clip{};
    Tint tint{};
    bool cascading = false;
    int globalZ = 0;
};

void Scene::advance(double seconds)
{
    dueActions.clear();
    tidyAndCollectActions(*this);
    for (Running* running : dueActions)
    {
        Node& node = *running->node;
        node.advancing = running;
        // An interrupted node's action is neither started nor marked as over, so it stays in the
        // node's list for a later frame.
        if (!node.isInterrupted())
        {
            if (!std::exchange(running->started, true))
                running->action->start(node);
            if (running->action->advance(node, seconds))
                running->over = true;
        }
        node.advancing = nullptr;
    }
}

const std::vector<Appearance>& Scene::layOut(const Rect& visibleArea)
{
    appearances.clear();
    layOut(*this, {.clip = visibleArea});
    // The sort must be stable: nodes with equal globalZ keep the order in which the tree was
    // walked.
    if (!std::ranges::is_sorted(appearances, {}, &Appearance::globalZ))
        std::ranges::stable_sort(appearances, {}, &Appearance::globalZ);
    return appearances;
}

std::vector<Node*> Scene::allNodes()
{
    std::vector<Node*> nodes;
    collect(*this, nodes);
    return nodes;
}

// No callback is running here, so this is where removed nodes and ended actions are destroyed.
void Scene::tidyAndCollectActions(Node& node)
{
    node.removedChildren.clear();
    std::erase_if(node.actions, [](const auto& running) { return running->over; });
    for (const auto& running : node.actions)
        dueActions.push_back(running.get());
    for (const auto& child : node.children)
        tidyAndCollectActions(*child);
}

void Scene::layOut(Node& node, const Surroundings& outer)
{
    if (!node.visible)
        return;

    Surroundings inner = outer;
    inner.scale = outer.scale * node.scale;
    inner.restingScale = outer.restingScale * node.restingScale;
    // The position counts in the parent's scale, the anchor offset in the node's own. With outer
    // origin 100, outer scale 2, position 10, width 40, anchor 0.5 and own scale 1, x is 100 + 20
    // - 40 = 80.
    inner.origin = outer.origin + node.position * outer.scale - node.at(node.anchor.x, node.anchor.y) * inner.scale;
    inner.globalZ = std::max(outer.globalZ, node.globalZ);
    inner.cascading = outer.cascading || node.cascading;

    const Rect box = Rect::between(inner.origin, inner.origin + node.at(1, 1) * inner.scale);
    const Tint own = outer.cascading ? outer.tint * node.tint : node.tint;
    // Without cascading a node keeps its tint to itself, while its children still receive that of
    // a cascading ancestor.
    if (node.cascading)
        inner.tint = own;
    if (node.clipping)
        inner.clip = outer.clip.intersection(box);

    auto child = node.drawOrder.begin();
    // An empty clip leaves out the whole subtree below, though the node itself is still listed.
    const auto end = inner.clip.size.isEmpty() ? child : node.drawOrder.end();
    for (; child != end && (*child)->z < 0; ++child)
        layOut(**child, inner);
    // Takes the outer clip, because a clipping node cuts off its descendants and not itself.
    appearances.push_back({&node, box, outer.clip, own, inner.scale, inner.restingScale, inner.globalZ});
    for (; child != end; ++child)
        layOut(**child, inner);
}

void Scene::collect(Node& node, std::vector<Node*>& nodes)
{
    auto child = node.drawOrder.begin();
    for (; child != node.drawOrder.end() && (*child)->z < 0; ++child)
        collect(**child, nodes);
    nodes.push_back(&node);
    for (; child != node.drawOrder.end(); ++child)
        collect(**child, nodes);
}

} // namespace engine
