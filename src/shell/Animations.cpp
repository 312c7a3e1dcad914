/*
 * Builds actions for nodes to run, and lists of frame names; nothing here runs an action or keeps
 * state.
 */
#include "shell/Animations.h"

#include "data/Text.h"
#include "platform/render/Color.h"

using namespace engine;

ActionPtr Utils::getPopupSeq(Size size)
{
    // The first step takes no time and sets the start: no height, and nearly transparent. The
    // height then swings through 0.9, 1.05 and 0.95 to 1, in 0.54 seconds altogether.
    return sequence(together(scaleTo(0, Vec2{1, 0}), moveTo(0, {0, -size.height / 2}), fadeTo(0, 50)),
                    together(scaleTo(0.12, Vec2{1, 0.9}), moveTo(0.12, {}), fadeTo(0.05, 200)),
                    scaleTo(0.13, Vec2{1, 1.05}), scaleTo(0.14, Vec2{1, 0.95}), scaleTo(0.15, 1), fadeTo(0, 250));
}

ActionPtr Utils::getPulse(double scale, int opacity)
{
    const auto halfBeat = [](double toScale, int toOpacity)
    { return together(fadeTo(0.5, toOpacity), scaleTo(0.5, toScale, Ease::BackIn)); };
    return forever(sequence(halfBeat(scale, opacity), halfBeat(1, OPAQUE)));
}

std::vector<std::string> Utils::getAnimationFrames(const std::string& pattern, int end, int start)
{
    std::vector<std::string> frames;
    // Start 1 and end 4 give the numbers 1, 2 and 3; an end at or below the start gives an empty
    // list.
    for (int number = start; number < end; ++number)
        frames.push_back(printed(pattern, number));
    return frames;
}
