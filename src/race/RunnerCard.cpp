/*
 * Builds a card for one lane, whose size depends on the screen and whose text size depends on the
 * card or on a small window. The constructor settles the scale and the size first, since the
 * labels, the emblem and the list are all measured from them. An empty lane stops after a headline
 * and a faint emblem; otherwise the race's level decides whether there is an emblem and which
 * attributes are listed.
 */
#include "race/RunnerCard.h"

#include "data/Text.h"
#include "platform/ui/ScrollView.h"
#include "race/AttributeLine.h"
#include "race/Lanes.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{

constexpr int TAG_FIRST_CARD = 1200;
constexpr int TAG_FIRST_LIST = 5600;

// Used whatever the card's width, in place of the scale that follows from PLAIN_WIDTH.
constexpr double SMALL_FRAME_TEXT_SCALE = 5 / 2.3;
/// Otherwise texts grow with the card, from their sizes on one of this width.
constexpr double PLAIN_WIDTH = 78;
/// Fractions of the card's height. A list is a whole number of rows high, so that none is cut in half at rest.
constexpr double NAME_Y = 0.865;
constexpr double ROW_HEIGHT = 0.078;
constexpr int LAST_LEVEL_WITH_SHORT_LIST = 4;
constexpr int LAST_LEVEL_WITH_EMBLEM = 2;

} // namespace

// textScale reads isEnlarged, so isEnlarged must stay declared ahead of it in the class. On a wide
// screen 320 high the card is 112 wide, which gives a plain scale of 112 / 78, about 1.44, and a
// headline of 11.2.
RunnerCard::RunnerCard(int lane, const Horse& runner, Style style)
    : Sprite("BetLobby/bett_info_card@2x.png"), isEnlarged(style.growsOnSmallFrame && Utils::isSmallFrameSize()),
      textScale(isEnlarged ? SMALL_FRAME_TEXT_SCALE : cardSize().width / PLAIN_WIDTH)
{
    Node::setSize(cardSize());
    setTag(TAG_FIRST_CARD + lane);
    if (!runner.hasHorse())
    {
        addHeadline(text("empty"), NAME_Y);
        addEmblem(0.4, WHITE, 24);
        return;
    }

    add<Sprite>({.at = at(0.5, 0.93), .height = 0.025 * Layout::screen().height()}, "BetLobby/bet_lobby_star22x.png");
    addHeadline(runner.name, NAME_Y);
    // Lanes count from 0 in the code and from 1 on the card.
    add<Label>({.at = at(0.5, 0.79), .color = Colours::paler(LANE_COLOURS[lane], 0.55)}, text("row", lane + 1),
               Fonts::REGULAR, 5.8 * textScale);
    if (style.level <= LAST_LEVEL_WITH_EMBLEM)
        addEmblem(style.level == 1 ? 0.42 : 0.375, Colours::paler(LANE_COLOURS[lane], 0.4), 150);
    addAttributes(lane, runner, style);
}

Size RunnerCard::cardSize()
{
    return Size{Layout::isWide() ? 0.35 : 0.3, 0.577} * Layout::screen().height();
}

Label& RunnerCard::addHeadline(const std::string& line, double y, Color colour)
{
    auto& label = add<Label>({.at = at(0.5, y), .color = colour}, line, Fonts::BOLD, headlineSize());
    label.setMaxWidth(0.9 * getSize().width);
    return label;
}

double RunnerCard::headlineSize() const
{
    return 7.8 * textScale;
}

void RunnerCard::addAttributes(int lane, const Horse& runner, Style style)
{

    const double rowHeight = (isEnlarged ? 2 : 1) * ROW_HEIGHT * getSize().height;
    // The list hangs from 0.735 of the card's height. Nine rows of 0.078 reach down to 0.033, and
    // six stop at 0.267, which leaves the footer free.
    auto& list =
        add<ScrollView>({.anchor = Anchor::TOP, .at = at(0.5, 0.735), .tag = TAG_FIRST_LIST + lane},
                        ScrollView::Direction::Vertical, getSize().part(1, (style.hasFooter ? 6 : 9) * ROW_HEIGHT));
    // The list does not keep touches to itself, so a press that starts on it can still reach what
    // lies behind.
    list.setSwallowsTouches(false);
    list.setBar(style.level <= LAST_LEVEL_WITH_SHORT_LIST ? ScrollView::Bar::Always : ScrollView::Bar::AutoHide);

    const AttributeLine::Style lineStyle{.size = {0.84 * getSize().width, rowHeight},
                                         .valueFont = Fonts::BOLD,
                                         .fontSize = 5.6 * textScale,
                                         .barThickness = 0.009 * getSize().height};
    // Rows add up with the level: at level 3 those from levels 1, 2 and 3 are listed.
    for (const AttributeRow& row : ATTRIBUTE_ROWS)
        if (row.fromLevel <= style.level)
            list.append<AttributeLine>({}, row.attribute, runner, lineStyle);
}

void RunnerCard::addEmblem(double y, Color colour, int opacity)
{
    add<Sprite>({.at = at(0.5, y), .height = 0.21 * getSize().height, .color = colour, .opacity = opacity},
                "BetLobby/runner_emblem.png");
}
