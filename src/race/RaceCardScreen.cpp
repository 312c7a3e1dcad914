/*
 * Assembles what the screens before a race have in common. `addRaceFrame` sets up the background,
 * the card, the league title and the track's line; the runners, the start button and the countdown
 * come from calls of their own, so a screen takes just what it needs. The strip of cards is
 * remembered, because it can be replaced while the rest stays.
 */
#include "race/RaceCardScreen.h"

#include "platform/ui/ScrollView.h"
#include "race/LeagueTitle.h"
#include "shell/widgets/Buttons.h"
#include "shell/widgets/TrackInfo.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr int TAG_START_BUTTON = -114;
constexpr int TAG_STRIP = 5000;

// Given to the frame and used again for the start button, so a change here reaches both.
constexpr double PAD_Y = 0.0898;
constexpr double LEFT_MARGIN = 0.045;
constexpr int CONTENT_Z = 3;
constexpr int BUTTON_Z = 5;

} // namespace

ScreenFrame::Parts RaceCardScreen::addRaceFrame(const Heading& heading, Button::Callback onBack,
                                                Button::Callback onShop)
{
    const auto parts = addFrame({.background = Art::COURSE_BACKGROUND,
                                 .card = Layout::cardForScreen("BetLobby/bet_card_container"),
                                 .cardSize = {0.9484, 0.72},
                                 .padY = PAD_Y,
                                 .buttonZ = BUTTON_Z,
                                 .statusBarZ = 8,
                                 .onBack = std::move(onBack),
                                 .onShop = std::move(onShop)});
    add<LeagueTitle>({.anchor = Anchor::LEFT, .at = Layout::screen().at(LEFT_MARGIN, 0.8142), .z = CONTENT_Z},
                     heading.league);
    addTrackLine(heading.track);
    return parts;
}

RaceCardScreen::Cards RaceCardScreen::showRunners(const Runners& runners, RunnerCard::Style style)
{
    // Cards returned by an earlier call belong to the strip taken off here, so callers must go on
    // with the new pointers.
    if (strip)
        strip->removeFromParent();

    // Where all five cards fit, they spread over the strip.
    const Size extent = Layout::screen().part(0.936, 0.63);
    const double cardWidth = RunnerCard::cardSize().width;
    // Half of what a card leaves free in its fifth of the strip, but at least a twentieth of the
    // card. With a strip of 1000, cards of 160 get 20; cards of 190 would get 5 and are given 9.5
    // instead.
    const double margin = std::max(0.05 * cardWidth, std::floor((extent.width / LANE_COUNT - cardWidth) / 2));
    auto& scroller = add<ScrollView>({.at = Layout::screen().at(0.5, 0.468), .z = CONTENT_Z, .tag = TAG_STRIP},
                                     ScrollView::Direction::Horizontal, extent, margin);
    strip = &scroller;

    Cards cards{};
    // A lane without a horse gets a card too, so the index in the result is the lane.
    for (int lane = 0; lane < LANE_COUNT; ++lane)
        cards[lane] = &scroller.append<RunnerCard>({}, lane, runners[lane], style);
    return cards;
}

Button& RaceCardScreen::addStartButton(double x, Button::Callback action)
{
    return add<Button>({.at = Layout::screen().at(x, PAD_Y),
                        .width = Layout::roundButtonWidth(),
                        .z = BUTTON_Z,
                        .tag = TAG_START_BUTTON},
                       "BetLobby/btt_start_race@2x.png", std::move(action));
}

StartCountdown& RaceCardScreen::addCountdown()
{
    return add<StartCountdown>({.z = CONTENT_Z});
}

void RaceCardScreen::addTrackLine(const Track& track)
{
    // The details become part of this screen before the button's callback keeps a reference to
    // them. At z 6 they lie over the buttons at 5 and under the status bar at 8.
    TrackInfo& details = adopt({.z = 6}, TrackInfo::getNode(track));
    const auto showTrackInfo = [this, &details]
    {
        // Asked at each press and not once here, so a derived screen's own rule applies as its
        // state changes.
        if (acceptTrackPress())
            details.show();
    };

    // The icon and the text are put together first, because the button takes over a finished node
    // and makes the whole line pressable.
    auto line = std::make_unique<Menu>();
    line->append<Sprite>({.height = LeagueTitle::badgeHeight()}, Art::INFO_ICON);
    line->append<Label>({}, track.getTrackDetails(), Fonts::REGULAR, Layout::fit(8.4));
    add<PaddedButton>({.anchor = Anchor::LEFT, .at = Layout::screen().at(LEFT_MARGIN, 0.895), .z = CONTENT_Z},
                      std::move(line), Size{4, 4}, showTrackInfo);
}
