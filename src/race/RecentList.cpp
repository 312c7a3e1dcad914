/*
 * Puts an opener button on the screen and shows or hides the panel of races behind it. The
 * constructor adds the button to the screen rather than to this node, so hiding the panel leaves
 * the button alone. Opening and closing both pass through showRecentList, which swaps the panel
 * against the opener and the shop button.
 */
#include "race/RecentList.h"

#include "data/Strings.h"
#include "platform/ui/ScrollView.h"

#include <utility>

using namespace engine;

namespace
{

constexpr int TAG_BUTTON = -123;
constexpr int TAG_PANEL = -125;

} // namespace

RecentList::RecentList(Screen& screen, Node& shopButton, std::string title, std::vector<RecentRace> races)
    : screen(screen), shopButton(shopButton), title(std::move(title)), races(std::move(races))
{
    setTag(TAG_PANEL);
    setVisible(false);
    // Sets `button`, which showRecentList uses without asking whether it is null.
    addButton();
}

void RecentList::addButton()
{
    const bool anyPending = std::ranges::any_of(races, &RecentRace::isPending);
    auto& opener = screen.add<Button>({.at = Layout::screen().at(0.82, 0.868),
                                       .size = Size{0.26, 0.056} * Layout::screen().height(),
                                       .z = 3,
                                       .tag = TAG_BUTTON},
                                      "StageSelect/btt_recent_games@2x.png", "StageSelect/btt_recent_games_on@2x.png",
                                      [this] { showRecentList(true); });
    opener.setTitle("   " + title + (anyPending ? "!" : ""), Fonts::REGULAR, Layout::fit(7.4)).setColor(Colours::GOLD);
    if (anyPending)
        opener.run(pendingPulse());
    button = &opener;
}

void RecentList::buildPanel()
{
    const ScreenFrame frame{.background = "",
                            .card = Layout::cardForScreen("StageSelect/bg_racing_evnt_card"),
                            .title = Utils::capitals(title),
                            .onBack = [this] { showRecentList(false); }};
    frame.addTo(*this);

    constexpr double ENTRY_MARGIN = 2;
    auto& list = add<ScrollView>({.at = Layout::screen().at(0.5, 0.47), .z = 2}, ScrollView::Direction::Vertical,
                                 Layout::screen().part(0.78, 0.57), ENTRY_MARGIN);
    // An entry takes three tenths of the list's height, so about three races are in view at a
    // time.
    for (const RecentRace& race : races)
        list.append<RecentEntry>({}, race, list.getSize().part(1, 0.3));
}

void RecentList::showRecentList(bool isOpen)
{
    // A refused press has to leave before anything is built, shown or hidden, so that the panel
    // and the two buttons stay in step.
    if (!screen.acceptPress())
        return;
    // A list can hold a hundred races, and most visits never open it.
    if (!std::exchange(isBuilt, true))
        buildPanel();
    setVisible(isOpen);
    button->setVisible(!isOpen);
    shopButton.setVisible(!isOpen);
}
