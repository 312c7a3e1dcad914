/*
 * Turns each player into one row of cells, in the order given, and supplies the headings for the
 * same columns. Received texts are shortened and stripped of line breaks, and received numbers are
 * brought into the range of an int before they are shown. Cells are placed by the list's width and
 * headings by the screen's, so the two sets of positions have to be changed together.
 */
#include "social/BoardList.h"

#include "data/Numbers.h"
#include "data/Strings.h"
#include "data/Text.h"
#include "platform/scene/Label.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{
constexpr double ROW_MARGIN = 1.5;
constexpr int ROWS_IN_VIEW = 6;

std::string shortLine(const std::string& received)
{
    std::string line = Utils::cutToBytes(received, GameConstants::NAME_LENGTH);
    std::ranges::replace_if(
        line, [](unsigned char byte) { return byte < ' '; }, ' ');
    return line;
}

std::string wholeNumber(double received)
{
    // Converting a double beyond the range of an int is undefined, so it is limited first.
    return std::to_string(Utils::saturatedInt(received));
}
} // namespace

BoardList::BoardList(const std::vector<Player>& players, Names names)
    : ScrollView(Direction::Vertical, Layout::screen().part(0.81, 0.465), ROW_MARGIN)
{
    for (const Player& player : players)
    {
        // A player without a Facebook name is listed under the game name even here.
        const bool byFacebookName = names == Names::Facebook && !player.facebookProfileName.empty();
        addRow(player, byFacebookName ? player.facebookProfileName : player.userName);
    }
}

void BoardList::addHeadings(Node& screen)
{
    const auto addHeading = [&](double x, const std::string& heading, Vec2 anchor = Anchor::CENTRE)
    {
        screen.add<Label>({.anchor = anchor, .at = Layout::screen().at(x, 0.705), .z = 4}, heading, Fonts::BOLD,
                          Layout::fit(7.2));
    };
    // For a list centred on the screen, a cell at x stands at 0.5 + (x - 0.5) * 0.81: the
    // country's 0.28 becomes 0.322.
    addHeading(0.119, text("user_profile_user"), Anchor::LEFT);
    addHeading(0.322, text("user_profile_user_country"));
    addHeading(0.425, text("user_profile_no_of_bets_won"));
    addHeading(0.55, text("user_profile_no_of_races_won"));
    addHeading(0.675, "XP");
    addHeading(0.8, "TROPHY");
}

void BoardList::addRow(const Player& player, const std::string& name)
{
    // Six rows with their margins fill the view: at 120 high, each gets 20 less 3, so 17.
    const Size extent{0.97 * getSize().width, getSize().height / ROWS_IN_VIEW - 2 * ROW_MARGIN};
    Node& row = append<Sprite>({.size = extent, .opacity = 12}, Art::PLAIN);
    const auto addCell = [&](double x, const std::string& value, double room = 0.145) -> Label&
    {
        // Measured from the row's middle in list widths, as the row itself is a little narrower
        // than the list. The number columns are 0.155 apart, which leaves a gap beside the default
        // room of 0.145.
        auto& cell = row.add<Label>({.at = row.at(0.5, 0.5) + Vec2{(x - 0.5) * getSize().width, 0}}, value, Fonts::BOLD,
                                    Layout::fit(8.5));
        cell.setMaxWidth(room * getSize().width);
        return cell;
    };
    addCell(0.03, shortLine(name), 0.185).setAnchor(Anchor::LEFT);
    addCell(0.28, shortLine(player.countryCode), 0.07);
    addCell(0.405, wholeNumber(player.totalBetsWon));
    addCell(0.56, wholeNumber(player.totalRacesWon));
    // What appears is the level, not the total experience.
    addCell(0.715, wholeNumber(player.experience / GameConstants::EXPERIENCE_PER_LEVEL)).setColor(Colours::EXPERIENCE);
    addCell(0.87, std::to_string(player.trophy));
}
