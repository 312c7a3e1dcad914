/*
 * Combines actions into larger ones that run in order, in rounds or side by side. After `start`,
 * `advance` hands the frame's seconds down to the parts; it returns the seconds left over once the
 * whole is complete, and nothing while it needs more frames. `sequence`, `repeat` and `forever`
 * share one class and differ in the number of rounds, and the timers are built from these.
 */
#include "platform/actions/Actions.h"
#include "platform/scene/Node.h"

#include <utility>

namespace engine
{
namespace
{

// `moveOn` does not count this down, so the loop on `roundsLeft != 0` goes on.
constexpr int ENDLESS = -1;

/// Plays its steps in order, a number of rounds.
class Sequence : public Action
{
public:
    Sequence(std::vector<ActionPtr> steps, int rounds) : steps(std::move(steps)), rounds(rounds) {}

    void start(Node& /*node*/) override
    {
        // Without steps there is nothing to index, so `advance` returns all its time at once.
        roundsLeft = steps.empty() ? 0 : rounds;
        step = 0;
        stepStarted = false;
    }

    std::optional<double> advance(Node& node, double seconds) override
    {
        // What the previous round in this call left over. A round that leaves the same again took
        // no time. With `every(0.5, ...)` and 1.2 seconds, the rounds leave 0.7 and 0.2, and the
        // third waits for the next frame.
        std::optional<double> leftAtLastRound;
        while (roundsLeft != 0)
        {
            // A step starts only when its turn comes, so it finds the node as the earlier steps
            // left it.
            if (!std::exchange(stepStarted, true))
                steps[step]->start(node);
            const std::optional<double> left = steps[step]->advance(node, seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
            // Done before the interruption is tested, so that a later `advance` doesn't repeat the
            // finished step.
            const bool roundEnded = moveOn();

            // An endless round that takes no time must not keep the frame for ever.
            if (node.isInterrupted() ||
                (roundEnded && rounds == ENDLESS && std::exchange(leftAtLastRound, left) == left))
                return std::nullopt;
        }
        return seconds;
    }

private:
    bool moveOn()
    {
        stepStarted = false;
        // Wrapping round to 0 is what marks the end of a round.
        step = (step + 1) % steps.size();
        if (step == 0 && rounds != ENDLESS)
            --roundsLeft;
        return step == 0;
    }

    std::vector<ActionPtr> steps;
    int rounds;
    int roundsLeft = 0;
    std::size_t step = 0;
    bool stepStarted = false;
};

class Together : public Action
{
public:
    explicit Together(std::vector<ActionPtr> parts) : parts(std::move(parts)) {}

    void start(Node& node) override
    {
        unfinished.clear();
        for (const ActionPtr& part : parts)
        {
            part->start(node);
            unfinished.push_back(part.get());
        }
    }

    std::optional<double> advance(Node& node, double seconds) override
    {
        // Parts of 1 and 3 seconds given 4 leave 3 and 1, and the smaller, from the longest part,
        // is returned.
        double leastLeft = seconds;
        for (Action*& part : unfinished)
        {
            if (node.isInterrupted())
                break;
            if (const std::optional<double> left = part->advance(node, seconds))
            {
                leastLeft = std::min(leastLeft, *left);
                // Only marked here, because erasing would upset the loop over the same vector.
                part = nullptr;
            }
        }
        std::erase(unfinished, nullptr);
        return unfinished.empty() ? std::optional(leastLeft) : std::nullopt;
    }

private:
    std::vector<ActionPtr> parts;
    // Points into `parts`, which owns the actions.
    std::vector<Action*> unfinished;
};

// Never completes, so a step placed after it in a sequence is not reached.
class EveryFrame : public Action
{
public:
    explicit EveryFrame(std::function<void(double)> callback) : callback(std::move(callback)) {}

    void start(Node& /*node*/) override {}

    std::optional<double> advance(Node& /*node*/, double seconds) override
    {
        callback(seconds);
        return std::nullopt;
    }

private:
    std::function<void(double)> callback;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps)
{
    return std::make_unique<Sequence>(std::move(steps), 1);
}

ActionPtr together(std::vector<ActionPtr> parts)
{
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(int times, ActionPtr action)
{
    // A negative count becomes 0; otherwise -1 would mean ENDLESS.
    return std::make_unique<Sequence>(listOf(std::move(action)), std::max(times, 0));
}

ActionPtr forever(ActionPtr action)
{
    return std::make_unique<Sequence>(listOf(std::move(action)), ENDLESS);
}

ActionPtr after(double seconds, std::function<void()> callback)
{
    return sequence(delay(seconds), call(std::move(callback)));
}

ActionPtr every(double seconds, std::function<void()> callback)
{
    return forever(after(seconds, std::move(callback)));
}

ActionPtr everyFrame(std::function<void(double)> callback)
{
    return std::make_unique<EveryFrame>(std::move(callback));
}

} // namespace engine
