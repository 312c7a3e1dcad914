/*
 * Lays out the whole table in its constructor: title bar, headings, then a row for each lane that
 * has a horse. The rows follow the finishing order, while the places of the time and coin columns
 * come from the setup, so headings and cells share the same x. Each cell is limited to the room up
 * to a given x, which keeps long words from running on.
 */
#include "race/ResultsTable.h"

#include "data/FinishingOrder.h"
#include "data/Strings.h"
#include "data/TeamRaceRecords.h"
#include "data/Text.h"
#include "race/DisplayedTimes.h"
#include "race/LeagueTitle.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "shell/widgets/Buttons.h"

using namespace engine;

namespace
{

constexpr double POSITION_X = 0.1;
constexpr double TEAM_X = 0.25;
constexpr double TITLE_Y = 0.93;
constexpr double CELL_SIZE = 28.0 / 3;

/// Clear of the panel's right edge, and of the next column.
constexpr double LAST_X = 0.965;
constexpr double COLUMN_GAP = 0.015;

} // namespace

ResultsTable::ResultsTable(const Runners& runners, const Setup& setup)
    : Sprite(Layout::cardForScreen("RaceResult/result_screen_bg"))
{
    // This has to come first: the headings and rows turn fractions into lengths through getSize().
    Node::setSize({Layout::across(0.7144), Layout::across(0.3881)});
    addTitleBar(setup);
    addHeadings(setup);

    const auto order = Utils::finishingOrder(runners);
    const auto times = displayedTimes(runners, setup.jitterScore);
    // `order` turns a place into a lane, and `times` is read by place as well, not by lane. The
    // position is taken from the row, not from a count of rows added, so a skipped lane would
    // leave its line blank.
    for (int row = 0; row < LANE_COUNT; ++row)
        if (const Horse& runner = runners[order[row]]; runner.hasHorse())
            addRow(row + 1, order[row], runner.name, times[row], setup);

    homeButton = &add<Button>({.at = at(0.9, 0.015), .width = Layout::roundButtonWidth()}, "RaceResult/btt_home@2x.png",
                              setup.onHome);
}

void ResultsTable::addTitleBar(const Setup& setup)
{
    add<LeagueTitle>({.anchor = Anchor::LEFT, .at = at(0.035, TITLE_Y)}, setup.league,
                     Utils::capitals(printed("%s %s", nameOf(setup.league), text("result"))), 9);
    add<CaptionButton>({.at = at(0.86, TITLE_Y), .size = {Layout::across(0.13), Layout::across(0.03)}},
                       setup.replayImageStem + "@2x.png", setup.replayImageStem + "_on@2x.png", text("watch_replay"),
                       Layout::fit(8), setup.onReplay);
}

void ResultsTable::addHeadings(const Setup& setup)
{
    const auto addHeading = [this](double x, const std::string& heading)
    {
        add<Label>({.anchor = Anchor::LEFT, .at = at(x, 0.765), .color = Colours::MUTED}, heading, Fonts::REGULAR,
                   Layout::fit(8.5));
    };

    addHeading(POSITION_X, text("race_result_position"));
    addHeading(TEAM_X, text("race_result_team"));
    addHeading(setup.timeX, text("race_result_time"));
    for (const CoinColumn& column : setup.coinColumns)
        addHeading(column.x, column.heading);
    add<Sprite>({.at = at(0.5, 0.71), .size = {0.94 * getSize().width, Layout::across(0.001)}, .color = Colours::RULE},
                Art::PLAIN);
}

void ResultsTable::addRow(int position, int lane, const std::string& name, const std::string& time, const Setup& setup)
{
    // The rule under the headings lies at 0.71, so the first place stands at 0.60 and the second
    // at 0.49.
    const double y = 0.71 - 0.11 * position;
    const auto addCell = [&](double x, double nextX, const std::string& words, const char* font,
                             Color colour = WHITE) -> Label&
    {
        auto& cell =
            add<Label>({.anchor = Anchor::LEFT, .at = at(x, y), .color = colour}, words, font, Layout::fit(CELL_SIZE));
        cell.setMaxWidth((nextX - x) * getSize().width);
        return cell;
    };

    constexpr double OWN_MARK_WIDTH = 0.1;
    // An empty playerLane equals no lane, so then no row is marked.
    const bool isOwn = lane == setup.playerLane;
    addCell(POSITION_X, TEAM_X, Utils::positionText(position), Fonts::BOLD);
    // The player's own name gives up a tenth of the width to the mark. With a timeX of 0.6 it may
    // take 0.6 - 0.015 - 0.1 - 0.25 = 0.235 of the table, and another name 0.335.
    const Label& team = addCell(TEAM_X, setup.timeX - COLUMN_GAP - (isOwn ? OWN_MARK_WIDTH : 0), name, Fonts::BOLD);
    // The mark follows the measured end of the name. In the example above the longest name ends at
    // 0.485, so the mark starts at 0.5 and still has its tenth before the time.
    if (isOwn)
        addCell(team.getBox().right() / getSize().width + COLUMN_GAP, setup.timeX, "(" + text("you") + ")",
                Fonts::REGULAR, Colours::GOOD);
    addCell(setup.timeX, LAST_X, time, Fonts::REGULAR);
    for (const CoinColumn& column : setup.coinColumns)
        addCell(column.x, LAST_X, column.cell(lane), Fonts::BOLD, Colours::GOLD);
}
