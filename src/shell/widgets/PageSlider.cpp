/*
 * Keeps one entry per tab and turns all input into a page index. Tabs and arrows go through
 * `press`, swipes go straight to `slideTo`, and both end in `showPage`, which sets pages, tab
 * colours, markers and arrows from that index. The gate stands before user input only, so code
 * that calls `showPage` is never held up.
 */
#include "shell/widgets/PageSlider.h"

#include "platform/actions/Actions.h"
#include "platform/ui/Menu.h"
#include "shell/Layout.h"
#include "shell/Sound.h"
#include "shell/widgets/Buttons.h"

#include <cmath>

using namespace engine;

namespace
{
/// Of the screen's width, for both directions.
constexpr double SWIPE_SHARE = 0.05;
constexpr Size TAB_PADDING{6, 6};
} // namespace

// Needs at least one tab, since the markers are placed by the first. They come after the pages for
// that reason, and before `showPage`, which moves them.
PageSlider::PageSlider(Node& screen, Setup setup)
    : gate(std::move(setup.gate)), leftArrow(addArrow(screen, 0.08, -1)), rightArrow(addArrow(screen, 0.92, 1))
{
    for (const Tab& tab : setup.tabs)
        addPage(screen, tab, setup);
    addMarkers(screen, setup);
    showPage(0);
}

void PageSlider::showPage(int index)
{
    if (index < 0 || index >= pageCount())
        return;
    currentPage = index;
    for (int other = 0; other < pageCount(); ++other)
    {
        entry(other).page->setVisible(other == index);
        entry(other).tab->setColor(other == index ? WHITE : Colours::MUTED);
    }
    // Only x follows the tab, so glow and underline keep their own heights.
    for (Node* marker : markers)
        marker->setPosition({entry(index).tab->getPosition().x, marker->getPosition().y});
    leftArrow.setVisible(index > 0);
    rightArrow.setVisible(index < pageCount() - 1);
}

Claim PageSlider::onTouchBegan(const Touch& /*touch*/)
{
    // Each touch may change the page once, however far it travels.
    maySwipe = true;
    return Claim::Swallow;
}

bool PageSlider::onTouchMoved(const Touch& touch)
{
    // Counted from where the touch began. On a screen 400 wide the threshold is 20: a travel of
    // (-25, 3) goes to the next page, while (5, 21) is taken as vertical and ends the chance to
    // swipe for this touch.
    const Vec2 travel = touch.position - touch.start;
    const double threshold = SWIPE_SHARE * Layout::screen().width();
    const bool isSideways = std::abs(travel.x) > threshold;
    if (maySwipe && isSideways && isAllowed())
        slideTo(currentPage + (travel.x < 0 ? 1 : -1));
    // Also reached when the gate refuses, so one touch doesn't ask it again with every movement.
    if (isSideways || std::abs(travel.y) > threshold)
        maySwipe = false;
    return false;
}

void PageSlider::addPage(Node& screen, const Tab& tab, const Setup& setup)
{
    Entry added{.page = &screen.add({.z = setup.pagesZ})};
    auto face = std::make_unique<Menu>();
    if (!tab.icon.empty())
        added.icon = &face->append<Sprite>({.height = tab.iconHeight}, tab.icon);
    added.caption = &face->append<Label>({}, tab.caption, Fonts::BOLD, Layout::fit(setup.fontSize));
    // The index is captured before the entry is added, when the count still equals this page's own
    // index.
    added.tab = &screen.add<PaddedButton>({.at = Layout::screen().at(tab.x, setup.tabY), .z = 3}, std::move(face),
                                          TAB_PADDING, [this, index = pageCount()] { press(index); });
    entries.push_back(added);
}

void PageSlider::addMarkers(Node& screen, const Setup& setup)
{
    const auto onScreen = [](Size share) { return Layout::screen().part(share.width, share.height); };
    const Vec2 firstTab = entry(0).tab->getPosition();
    markers.push_back(&screen.add<Sprite>({.at = firstTab, .size = onScreen(setup.glowSize), .z = 4}, setup.glow));
    if (setup.underlineSize.isEmpty())
        return;
    // 0.7 of the caption's height below the tab's middle, so just under the letters.
    const Vec2 underCaption = firstTab - tabCaption(0).at(0, 0.7);
    markers.push_back(&screen.add<Sprite>(
        {.at = underCaption, .size = onScreen(setup.underlineSize), .z = 1, .color = setup.underlineColour},
        Art::PLAIN));
}

Node& PageSlider::addArrow(Node& screen, double x, int direction)
{
    const Rect& area = Layout::screen();
    auto arrow = iconOfHeight("RaceHome/btt_arrow_next@2x.png", Layout::fit(0.05856 * area.width()));
    // One picture serves both arrows, mirrored for the left.
    arrow->setMirrored(direction < 0);
    // `currentPage` is read at the press, so the arrow counts from whichever page is shown then.
    return screen.add<Button>({.at = area.at(x, 0.5), .z = 5}, std::move(arrow),
                              [this, direction] { press(currentPage + direction); });
}

// A refused press makes no sound. Pressing the tab of the current page clicks but changes nothing.
void PageSlider::press(int index)
{
    if (!isAllowed())
        return;
    Utils::playEffect(EFFECT_BUTTON_CLICK);
    slideTo(index);
}

// One change a frame: whatever asks for a second one was aimed at a page that is no longer there.
void PageSlider::slideTo(int index)
{
    if (isSliding || index == currentPage)
        return;
    isSliding = true;
    showPage(index);
    // Queued as an action instead of being reset here, so that the lock outlasts this call.
    run(call([this] { isSliding = false; }));
}
