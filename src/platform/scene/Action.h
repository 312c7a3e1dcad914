#pragma once

/// Something a node does over time. `platform/actions/Actions.h` has the ready-made ones.

#include <memory>
#include <optional>

namespace engine
{

class Node;

class Action
{
public:
    Action() = default;
    virtual ~Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

    /// Begins from the node's present state. A repeated action is started anew for each round.
    virtual void start(Node& node) = 0;

    /// Lets time pass. Once the action is complete, answers the seconds it had no use for.
    virtual std::optional<double> advance(Node& node, double seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// Sums of frame times miss round numbers by a hair; this much short of a duration counts as all of it.
inline constexpr double TIME_TOLERANCE = 1e-6;

} // namespace engine
