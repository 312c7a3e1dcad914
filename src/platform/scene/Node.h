#pragma once

/// An element of the scene graph. A node owns its children and places them in its own unscaled space,
/// whose origin is its bottom left corner. Children are drawn by z and then in the order they were added,
/// those with a negative z behind their parent. A plain node draws nothing and has no size.
///
/// The constructor builds a node; `onEnter` runs when it comes on stage and `onExit` when it leaves.
/// Any callback may add or remove nodes, its own included: a removed node lives until the next frame.

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/scene/Action.h"

#include <string>
#include <vector>

namespace engine
{

class Node;
class Renderer;

inline constexpr int NO_TAG = -1;

/// Where a child goes and how it starts out. What is left unsaid stays as the child has it:
///
///     add<Sprite>({.at = area.at(0.5, 0.18), .width = 40, .z = 3}, "play.png");
struct Place
{
    std::optional<Vec2> anchor{};
    Vec2 at{};
    /// Stretches the child itself. Unlike a scale, it leaves the child's own children as they are.
    Size size{};
    /// Either one resizes the child in proportion.
    double width = 0;
    double height = 0;
    int z = 0;
    std::optional<int> tag{};
    std::optional<Color> color{};
    std::optional<int> opacity{};
    bool hidden = false;
};

/// A node as it comes out on screen, with all that its ancestors do to it.
struct Appearance
{
    Node* node = nullptr;
    Rect box;
    Rect clip;
    Tint tint;
    Vec2 scale{1, 1};
    /// What `scale` will be when the scalings under way have ended.
    Vec2 restingScale{1, 1};
    int globalZ = 0;

    [[nodiscard]] bool isAtRest() const { return scale == restingScale; }
    [[nodiscard]] bool canBeSeen() const { return tint.opacity > 0 && !box.intersection(clip).size.isEmpty(); }
};

/// A finger on the screen, in the scene's coordinates.
struct Touch
{
    Vec2 start;
    Vec2 position;
};

/// What a node wants of a touch that has just begun.
enum class Claim
{
    None,
    /// Follow it, and let the nodes behind have it too.
    Share,
    /// Follow it, and keep it from the nodes behind.
    Swallow
};

/// Stands for an action that a node runs.
using ActionId = std::size_t;

class Node
{
public:
    Node() = default;
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Builds a child from `arguments` and adopts it.
    template <typename T = Node, typename... Arguments>
    T& add(const Place& place, Arguments&&... arguments)
    {
        return adopt(place, std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    /// Takes over a node built elsewhere. If this node is on stage, the child enters at once.
    template <typename T>
    T& adopt(const Place& place, std::unique_ptr<T> child)
    {
        T& handle = *child;
        attach(place, std::move(child));
        return handle;
    }

    void removeFromParent();

    [[nodiscard]] Node* getParent() const { return parent; }
    [[nodiscard]] bool isOnStage() const { return onStage; }

    /// The first child added with this tag, or null.
    [[nodiscard]] Node* findChild(int childTag) const;

    [[nodiscard]] int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    [[nodiscard]] Vec2 getPosition() const { return position; }
    void setPosition(Vec2 value) { position = value; }

    void setAnchor(Vec2 value) { anchor = value; }

    /// The content size, before scaling.
    [[nodiscard]] Size getSize() const { return size; }
    virtual void setSize(Size value) { size = value; }

    /// The point at these fractions of the node, for placing a child.
    [[nodiscard]] Vec2 at(double x, double y) const { return size.at(x, y); }

    /// What the node covers in its parent's space, and in the scene's.
    [[nodiscard]] Rect getBox() const;
    [[nodiscard]] Rect getSceneBox() const;

    [[nodiscard]] Vec2 getScale() const { return scale; }
    void setScale(double value) { setScale({value, value}); }
    void setScale(Vec2 value) { setScaleOnWayTo(value, value); }

    /// A step of a scaling that will end at `goal`: text is made sharp for that size, not for every step.
    void setScaleOnWayTo(Vec2 value, Vec2 goal);

    [[nodiscard]] int getZ() const { return z; }

    /// Also puts the node in front of its siblings of that z.
    void setZ(int value);

    /// Lifts the node and its children above everything with a lower global z, wherever it is in the tree.
    void setGlobalZ(int value) { globalZ = value; }

    [[nodiscard]] bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }

    [[nodiscard]] Color getColor() const { return tint.color; }
    void setColor(Color value) { tint.color = value; }

    [[nodiscard]] int getOpacity() const { return tint.opacity; }
    virtual void setOpacity(int value) { tint.opacity = std::clamp(value, 0, OPAQUE); }

    /// Whether the node's colour and opacity also apply to all that it holds.
    void setCascading(bool value) { cascading = value; }

    /// Whether children are cut off at the node's edges, for the eye and for touches.
    void setClipping(bool value) { clipping = value; }

    /// The action begins with the next frame, and waits while the node is off stage.
    ActionId run(ActionPtr action);
    void stop(ActionId action);
    void stopActions();

    /// For an action of several steps: one of them has stopped it, removed the node or left the scene.
    [[nodiscard]] bool isInterrupted() const;

    /// Expires when the node is destroyed.
    [[nodiscard]] std::weak_ptr<Node> watch();

    /// Wraps a callback for a reply that may come late: it runs only while this node is on stage and its
    /// scene has not been replaced.
    template <typename Callback>
    [[nodiscard]] auto whileOnStage(Callback callback)
    {
        return [watched = watch(), callback = std::move(callback)](auto&&... arguments)
        {
            if (const auto node = watched.lock(); node && node->onStage && !node->frozen)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    /// Runs before the children that the node already has enter.
    virtual void onEnter() {}
    virtual void onExit() {}

    virtual void draw(Renderer& /*renderer*/, const Appearance& /*appearance*/) {}

    /// Every visible node is offered a touch, front to back, wherever it lands.
    virtual Claim onTouchBegan(const Touch& /*touch*/) { return Claim::None; }

    /// Answering true takes the touch over: it is cancelled for every other node that follows it.
    virtual bool onTouchMoved(const Touch& /*touch*/) { return false; }
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled() {}

    /// Whether the node is still offered a touch that one of its descendants has swallowed.
    [[nodiscard]] virtual bool interceptsTouches() const { return false; }

    /// Every node of the running scene hears the back key, hidden or not, front to back.
    virtual void onBackKey() {}

    /// The foremost visible node that answers true gets these. The wheel is offered only under the pointer.
    virtual bool onWheel(double /*notches*/) { return false; }
    virtual bool onTextTyped(const std::string& /*text*/) { return false; }
    virtual bool onBackspace() { return false; }

private:
    friend class Director;
    friend class Input;
    friend class Scene;

    struct Running
    {
        ActionPtr action;
        Node* node = nullptr;
        ActionId id = 0;
        bool started = false;
        bool over = false;
    };

    void attach(const Place& place, std::unique_ptr<Node> child);
    void takePlace(const Place& place);
    void enter();
    void exit();
    void freeze();

    Node* parent = nullptr;
    /// In the order of adding; `drawOrder` has the same nodes by z.
    std::vector<std::unique_ptr<Node>> children;
    std::vector<Node*> drawOrder;
    std::vector<std::unique_ptr<Node>> removedChildren;
    std::vector<std::unique_ptr<Running>> actions;
    const Running* advancing = nullptr;
    ActionId lastActionId = 0;
    std::shared_ptr<Node> self;

    Vec2 position;
    Vec2 anchor;
    Size size;
    Vec2 scale{1, 1};
    Vec2 restingScale{1, 1};
    Tint tint;
    int tag = NO_TAG;
    int z = 0;
    int globalZ = 0;
    bool visible = true;
    bool cascading = false;
    bool clipping = false;
    bool onStage = false;
    bool frozen = false;
};

} // namespace engine
