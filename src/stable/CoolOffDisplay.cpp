/*
 * Shows a team's rest with a black track that takes the press, a coloured bar and a line of text.
 * It keeps no time of its own: show() sets everything from its argument, so the caller has to call
 * it again as the countdown runs.
 */
#include "stable/CoolOffDisplay.h"

#include "data/Text.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{
constexpr int TRACK_OPACITY = 200;
/// Strong enough for its colour to tell how far the countdown has come; the text's shadow keeps it readable over it.
constexpr int BAR_OPACITY = 200;
constexpr double FONT_SIZE = 7.4;
} // namespace

CoolOffDisplay::CoolOffDisplay(Size barSize, Button::Callback onPress)
    : track(add<Button>({.size = barSize, .color = BLACK, .opacity = TRACK_OPACITY, .hidden = true}, Art::PLAIN,
                        std::move(onPress))),
      bar(add<ProgressBar>({.size = barSize, .opacity = BAR_OPACITY, .hidden = true}, Art::PLAIN, 0)),
      status(add<Label>({}, "", Fonts::REGULAR, Layout::fit(FONT_SIZE)))
{
    status.setMaxWidth(0.94 * barSize.width);
    status.setShadow({0.4, -0.4});
}

void CoolOffDisplay::setPartTags(Tags first, int team)
{
    // Teams count from 1: if the first bar's tag is 100, team 3 gets 102. The three first tags
    // must lie far enough apart for the ranges not to overlap.
    bar.setTag(first.bar + team - 1);
    track.setTag(first.track + team - 1);
    status.setTag(first.status + team - 1);
}

void CoolOffDisplay::show(const std::optional<Cooling>& cooling)
{
    track.setVisible(cooling.has_value());
    bar.setVisible(cooling.has_value());
    if (!cooling)
    {
        status.setText(text("team_ready_for_race"));
        return;
    }
    bar.setPercent(cooling->percent());
    bar.setColor(cooling->colour());
    status.setText(text("team_ready_in_dash_minutes") + ' ' + cooling->clockText());
}
