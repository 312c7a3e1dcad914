/*
 * Shows a caption and a clock side by side, and counts down one second per call of tick. It has no
 * timer and keeps no count: the caller owns the seconds and decides when to tick.
 */
#include "race/StartCountdown.h"

#include "data/Text.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{

constexpr int TAG_CAPTION = -119;
constexpr int TAG_TIME = -120;

} // namespace

StartCountdown::StartCountdown()
    : caption(addLabel(0.73, TAG_CAPTION, text("race_starts_in"))), time(addLabel(0.885, TAG_TIME, ""))
{
    time.setColor(Colours::BAD);
}

bool StartCountdown::tick(int& secondsLeft)
{
    // Tested before the second is taken off, so zero is shown for one tick before the race starts.
    // From 2, three calls leave 1, 0 and 0, and only the third answers true.
    const bool isOver = secondsLeft < 1;
    secondsLeft = isOver ? 0 : secondsLeft - 1;
    show(secondsLeft, isOver);
    return isOver;
}

void StartCountdown::show(int secondsLeft, bool isOver)
{
    time.setText(clockText(secondsLeft));
    if (isOver)
        caption.setText(text("race_starting"));
}

Label& StartCountdown::addLabel(double x, int labelTag, const std::string& words)
{
    return add<Label>({.anchor = Anchor::LEFT, .at = Layout::screen().at(x, 0.8142), .tag = labelTag}, words,
                      Fonts::BOLD, Layout::fit(9));
}
