/*
 * Shows one half of a team and switches between a filled and an empty layout. Everything visible
 * hangs under the `content` node, which `rebuild` replaces as a whole when the slot holds another
 * offer; otherwise `refresh` only passes new values to the existing rows. `coolOff` and `rows`
 * point into that node, so they have to be renewed together with it. Presses go out through the
 * `Actions` callbacks, and the card changes no stored data itself.
 */
#include "stable/TeamCard.h"

#include "data/Teams.h"
#include "data/Text.h"
#include "platform/ui/ScrollView.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "stable/TrainingRow.h"

using namespace engine;

namespace
{

constexpr double NAME_FONT_SIZE = 8.2;
constexpr double INVITATION_FONT_SIZE = 9;
constexpr double ROW_MARGIN = 2;

// Fractions of the screen. The heights count from the card's middle.
constexpr double PORTRAIT_X = 0.185;
constexpr double LIST_X = 0.555;
constexpr double PORTRAIT_Y = 0.033;
constexpr double NAME_Y = -0.055;
constexpr double COOL_OFF_Y = -0.095;

double ofHeight(double fraction)
{
    return fraction * Layout::screen().height();
}

double portraitSide()
{
    return ofHeight(0.128);
}

} // namespace

// Calling `refresh` here builds the first layout, since `content` is still null.
TeamCard::TeamCard(int team, Design design, Actions actions)
    : team(team), design(std::move(design)), actions(std::move(actions))
{
    refresh();
}

void TeamCard::refresh()
{
    // An account link can put another horse or jockey into the slot while the stable is open.
    if (!content || design.half.offerHeldBy(team) != shownOffer)
        rebuild();

    // Training leaves the offer the same, so its effect reaches the screen through this step and
    // not through a rebuild. An empty card has no rows and skips the loop.
    const Horse runner = Utils::getTeam(team);
    for (TrainingRow* row : rows)
        row->show(runner);
}

void TeamCard::showCooling(const std::optional<Cooling>& cooling)
{
    // An empty card has no cool-off display.
    if (coolOff)
        coolOff->show(cooling);
}

void TeamCard::pulse(Attribute attribute)
{
    for (TrainingRow* row : rows)
        if (row->getAttribute() == attribute)
            row->pulse();
}

Rect TeamCard::addButtonBox() const
{
    // `addButtonBox` works from the design alone, so it gives the same box whether or not the card
    // is empty. Subtracting half the size turns the centre into the box's corner.
    const Size size{portraitSide(), portraitSide()};
    return {Layout::screen().at(LIST_X, design.y + PORTRAIT_Y) - size.at(0.5, 0.5), size};
}

void TeamCard::rebuild()
{
    // The old layout leaves the tree first. The pointers into it are then cleared, because the
    // empty layout below sets neither of them again.
    if (content)
        content->removeFromParent();
    content = &add({});
    coolOff = nullptr;
    rows.clear();

    // Remembered so that `refresh` can tell when the slot has changed. For an empty slot it is an
    // empty optional, which equals the next empty one, so an empty card isn't rebuilt each time.
    shownOffer = design.half.offerHeldBy(team);
    if (shownOffer)
    {
        addPortrait(*shownOffer);
        addAttributeList();
        return;
    }
    // An empty card has two links to the same market: the blank portrait and the add button in the
    // place of the list.
    addMarketLink(Layout::screen().at(PORTRAIT_X, design.y + PORTRAIT_Y), design.blankPortrait,
                  std::make_unique<Label>(text("empty_slot"), Fonts::REGULAR, Layout::fit(NAME_FONT_SIZE)));
    addMarketLink(addButtonBox().centre(), "RaceHome/ico_add@2x.png",
                  std::make_unique<Label>(text(design.invitationKey), Fonts::BOLD, Layout::fit(INVITATION_FONT_SIZE)));
}

void TeamCard::addMarketLink(Vec2 at, const std::string& image, std::unique_ptr<Label> caption)
{
    // Only the picture carries the tag; the caption is a second button with the same action.
    content->add<Button>({.at = at, .height = portraitSide(), .tag = design.marketLinkTag}, image, actions.onMarket);
    caption->setColor(Colours::MUTED);
    // The difference moves the caption 0.088 of the screen's height below the picture, the same
    // distance as between a portrait and its name.
    content->add<Button>({.at = at + Vec2{0, ofHeight(NAME_Y - PORTRAIT_Y)}}, std::move(caption), actions.onMarket);
}

void TeamCard::addPortrait(int offer)
{
    const auto at = [this](double y) { return Layout::screen().at(PORTRAIT_X, design.y + y); };
    content->add<Sprite>({.at = at(PORTRAIT_Y), .height = portraitSide()}, design.half.portrait(offer));
    content->add<Label>({.at = at(NAME_Y)}, design.half.names[offer], Fonts::BOLD, Layout::fit(NAME_FONT_SIZE));
    coolOff = &content->add<CoolOffDisplay>({.at = at(COOL_OFF_Y)}, Size{ofHeight(0.195), ofHeight(0.038)},
                                            actions.onCoolOff);
    coolOff->setPartTags(design.coolOffTags, team);
}

void TeamCard::addAttributeList()
{
    const Size size = Layout::screen().part(0.62, 0.24153);
    // The teams count from 1, so team 3 with a `listTag` of 1200 gets 1202.
    auto& list =
        content->add<ScrollView>({.at = Layout::screen().at(LIST_X, design.y), .tag = design.listTag + team - 1},
                                 ScrollView::Direction::Vertical, size, Layout::fit(ROW_MARGIN));
    // A swipe across the list still turns the page.
    list.setSwallowsTouches(false);
    // A row takes a fifth of the list's height, so the horse's six attributes need scrolling while
    // the jockey's three fit.
    for (const Attribute attribute : design.attributes)
        rows.push_back(&list.append<TrainingRow>({}, team, attribute, size.part(1, 0.2),
                                                 [this, attribute] { actions.onTrain(attribute); }));
}
