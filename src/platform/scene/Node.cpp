/*
 * Keeps the tree of nodes: `children` owns them in the order of adding, and `drawOrder` points to
 * the same ones sorted by z. Stage and frozen states spread from a node to its descendants, and a
 * child attached later takes them over from its parent. Hooks may change the tree while it is
 * being walked, so walks that run hooks use copies, and removed nodes are parked in
 * `removedChildren` to keep pointers to them valid.
 */
#include "platform/scene/Node.h"

namespace engine
{
namespace
{

void insertByZ(std::vector<Node*>& drawOrder, Node& node)
{
    // The upper bound puts a node after those of equal z, hence in front of them.
    drawOrder.insert(std::ranges::upper_bound(drawOrder, node.getZ(), {}, &Node::getZ), &node);
}

} // namespace

void Node::removeFromParent()
{
    Node* former = parent;
    if (!former)
        return;
    const auto owned = std::ranges::find(former->children, this, &std::unique_ptr<Node>::get);
    // Ownership moves to the parked list before the erase; otherwise the node would be destroyed
    // here, with `exit` still to run on it.
    former->removedChildren.push_back(std::move(*owned));
    former->children.erase(owned);
    std::erase(former->drawOrder, this);
    parent = nullptr;
    exit();
}

Node* Node::findChild(int childTag) const
{
    const auto child = std::ranges::find(children, childTag, &Node::getTag);
    return child == children.end() ? nullptr : child->get();
}

Rect Node::getBox() const
{
    const Vec2 extent = size.at(scale.x, scale.y);
    const Vec2 corner = position - anchor * extent;
    return Rect::between(corner, corner + extent);
}

Rect Node::getSceneBox() const
{
    Vec2 low;
    Vec2 high = at(1, 1);
    // Carries both corners up one parent at a time. A child 100 wide at 30, in a parent at 10 with
    // scale 2, both anchored at the left, spans 30 to 130 and then 70 to 270.
    for (const Node* node = this; node; node = node->parent)
    {
        const Vec2 pivot = node->at(node->anchor.x, node->anchor.y);
        low = node->position + (low - pivot) * node->scale;
        high = node->position + (high - pivot) * node->scale;
    }
    return Rect::between(low, high);
}

void Node::setScaleOnWayTo(Vec2 value, Vec2 goal)
{
    scale = value;
    restingScale = goal;
}

void Node::setZ(int value)
{
    z = value;
    if (parent)
    {
        std::erase(parent->drawOrder, this);
        insertByZ(parent->drawOrder, *this);
    }
}

ActionId Node::run(ActionPtr action)
{
    // Each entry has its own allocation, so an action may run another without moving the entry
    // that `advancing` points to.
    actions.push_back(std::make_unique<Running>(Running{std::move(action), this, ++lastActionId}));
    return lastActionId;
}

void Node::stop(ActionId action)
{
    // Stopping only marks the entry, so an action can stop itself while it is being advanced.
    for (const auto& running : actions)
        running->over |= running->id == action;
}

void Node::stopActions()
{
    for (const auto& running : actions)
        running->over = true;
    // The goal of a stopped scaling will not be reached; without this the node would never count
    // as at rest.
    restingScale = scale;
}

bool Node::isInterrupted() const
{
    return !onStage || frozen || (advancing && advancing->over);
}

std::weak_ptr<Node> Node::watch()
{
    // The pointer shares ownership of a token, not of the node: it only tells whether the node is alive.
    if (!self)
        self = std::shared_ptr<Node>(std::make_shared<bool>(), this);
    return self;
}

void Node::attach(const Place& place, std::unique_ptr<Node> child)
{
    Node& node = *children.emplace_back(std::move(child));
    // The place comes first because `insertByZ` reads the z it sets. Entering comes last, so the
    // child's hooks find it fully linked.
    node.takePlace(place);
    node.parent = this;
    if (frozen)
        node.freeze();
    insertByZ(drawOrder, node);
    if (onStage)
        node.enter();
}

void Node::takePlace(const Place& place)
{
    position = place.at;
    z = place.z;
    anchor = place.anchor.value_or(anchor);
    tag = place.tag.value_or(tag);
    tint.color = place.color.value_or(tint.color);
    visible = visible && !place.hidden;
    if (place.opacity)
        setOpacity(*place.opacity);

    // A full size wins over a width, and a width over a height: width 40 turns a child of 80 by 60
    // into 40 by 30. A child without a size ignores both.
    if (!place.size.isEmpty())
        setSize(place.size);
    else if (place.width > 0 && !size.isEmpty())
        setSize(size * (place.width / size.width));
    else if (place.height > 0 && !size.isEmpty())
        setSize(size * (place.height / size.height));
}

void Node::enter()
{
    if (onStage)
        return;
    // Set before the hook, so children added in `onEnter` enter at once; the loop below then meets
    // them again and `enter` returns early.
    onStage = true;
    onEnter();
    // A copy, because a hook may add and remove siblings.
    for (Node* child : std::vector(drawOrder))
        if (onStage && child->parent == this)
            child->enter();
}

void Node::exit()
{
    if (!onStage)
        return;
    onStage = false;
    // Children leave before their parent's `onExit`, the reverse of entering.
    for (Node* child : std::vector(drawOrder))
        child->exit();
    onExit();
}

void Node::freeze()
{
    frozen = true;
    for (const auto& child : children)
        child->freeze();
}

} // namespace engine
