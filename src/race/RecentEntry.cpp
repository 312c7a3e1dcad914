#include "race/RecentEntry.h"

#include "data/Text.h"
#include "race/LeagueTitle.h"
#include "shell/Animations.h"
#include "shell/Layout.h"
#include "shell/Sound.h"
#include "shell/Style.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr double TITLE_Y = 0.84;
/// Of the entry's width, for each of the four figures.
constexpr double COLUMN_WIDTH = 0.26;
/// Of a column, for a figure and its icon: the rest keeps neighbours apart.
constexpr double FIGURE_ROOM = 0.94;
/// Where the figures' room ends at either side of the entry, clear of the state strip and of the plate's edge.
constexpr double FIGURES_LEFT = 0.03;
constexpr double FIGURES_RIGHT = 0.97;

} // namespace

Color stateColour(bool isPending, bool isWon)
{
    if (isPending)
        return Colours::YELLOW;
    return isWon ? Colours::GOOD : Colours::BAD;
}

ActionPtr pendingPulse()
{
    return Utils::getPulse(0.98, 220);
}

RecentEntry::RecentEntry(const RecentRace& race, Size extent)
{
    Node::setSize(extent);
    add<Sprite>({.at = at(0.5, 0.5), .size = extent}, "StageSelect/recent_plate.png");
    add<LeagueTitle>({.anchor = Anchor::LEFT, .at = at(0.02, TITLE_Y)}, race.league,
                     race.title + (race.isPending ? " (!)" : ""), 8);
    addReplayButton(race);
    add<Sprite>(
        {.at = at(0.016, 0.34), .size = extent.part(0.007, 0.46), .color = stateColour(race.isPending, race.isWon)},
        Art::PLAIN);

    double x = 0.11;
    for (const RecentRace::Figure& figure : race.figures)
    {
        addFigure(figure, x);
        x += COLUMN_WIDTH;
    }
}

void RecentEntry::addReplayButton(const RecentRace& race)
{
    const auto press = [replay = race.replay]
    {
        Utils::playEffect(EFFECT_BUTTON_CLICK);
        replay();
    };
    auto& button = add<Button>({.at = at(0.89, TITLE_Y), .size = {Layout::across(0.13), 0.27 * getSize().height}},
                               "Shop/btt_buy_shop@2x.png", press);
    button.setTitle(text("watch_replay"), Fonts::BOLD, Layout::fit(7.2));
    if (race.isPending)
        button.run(pendingPulse());
}

void RecentEntry::addFigure(const RecentRace::Figure& figure, double x)
{
    add<Label>({.at = at(x, 0.5), .color = Colours::MUTED}, figure.caption, Fonts::REGULAR, Layout::fit(7.5));
    auto& value = add<Label>({.at = at(x, 0.22), .color = figure.colour}, figure.value, Fonts::BOLD, Layout::fit(9));
    // The figures are read from the store, where a damaged one can be of any length: each keeps to its column, and
    // stays centred with room on either side for the icon that follows it.
    const double halfColumn = std::min({COLUMN_WIDTH / 2, x - FIGURES_LEFT, FIGURES_RIGHT - x});
    const double room = FIGURE_ROOM * 2 * halfColumn * getSize().width;
    if (figure.icon.empty())
    {
        value.setMaxWidth(room);
        return;
    }
    const double height = value.getSize().height;
    const double gap = 0.6 * height;
    auto& icon = add<Sprite>({.height = 0.75 * height}, figure.icon);
    value.setMaxWidth(room - 2 * (gap + icon.getBox().width() / 2));
    icon.setPosition(value.getBox().at(1, 0.5) + Vec2{gap, 0});
}
