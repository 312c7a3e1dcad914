#include "race/RunnerCard.h"

#include "data/Text.h"
#include "platform/ui/ScrollView.h"
#include "race/AttributeLine.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{

constexpr int TAG_FIRST_CARD = 1200;
constexpr int TAG_FIRST_LIST = 5600;

constexpr double SMALL_FRAME_TEXT_SCALE = 5 / 2.3;
constexpr double NAME_Y = 0.86;
constexpr int LAST_LEVEL_WITH_SHORT_LIST = 4;

} // namespace

RunnerCard::RunnerCard(int lane, const Horse& runner, Style style)
    : Sprite("BetLobby/bett_info_card@2x.png"),
      textScale(style.growsOnSmallFrame && Utils::isSmallFrameSize() ? SMALL_FRAME_TEXT_SCALE : 1)
{
    Node::setSize(cardSize());
    setTag(TAG_FIRST_CARD + lane);
    if (!runner.hasHorse())
    {
        addHeadline(text("empty"), NAME_Y);
        return;
    }

    add<Sprite>({.at = at(0.5, 0.93), .height = 0.025 * Layout::screen().height()}, "BetLobby/bet_lobby_star22x.png");
    addHeadline(runner.name, NAME_Y);
    add<Label>({.at = at(0.5, 0.79), .color = Colours::MUTED}, text("row", lane + 1), Fonts::LIGHT, 6.16 * textScale);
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
    return 8.4 * textScale;
}

void RunnerCard::addAttributes(int lane, const Horse& runner, Style style)
{
    constexpr double ROW_MARGIN = 2;
    auto& list =
        add<ScrollView>({.anchor = Anchor::TOP, .at = at(0.5, 0.73), .tag = TAG_FIRST_LIST + lane},
                        ScrollView::Direction::Vertical, getSize().part(1, style.hasFooter ? 0.46 : 0.7), ROW_MARGIN);
    list.setSwallowsTouches(false);
    list.setBar(style.level <= LAST_LEVEL_WITH_SHORT_LIST ? ScrollView::Bar::Always : ScrollView::Bar::AutoHide);

    const AttributeLine::Style lineStyle{.size = getSize().part(0.8, 0.05 * textScale),
                                         .font = Fonts::BOLD,
                                         .fontSize = 5.6 * textScale,
                                         .barThickness = 0.006 * getSize().height};
    for (const AttributeRow& row : ATTRIBUTE_ROWS)
        if (row.fromLevel <= style.level)
            list.append<AttributeLine>({}, row.attribute, runner, lineStyle);
}
