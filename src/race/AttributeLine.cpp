/*
 * Builds the caption, the value and, for a row with a gauge, the bar of one attribute, all laid
 * out from the given style. The constructor creates the parts and then calls show(), which fills
 * in the runner's figures and can be called again with new ones. Changing the value's text also
 * sets anew how much width the caption may take.
 */
#include "race/AttributeLine.h"

#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{

constexpr Color CAPTION_COLOUR{186, 198, 222};
constexpr double TEXT_HEIGHT = 0.64;
constexpr double LONGEST_VALUE = 0.62;
constexpr double LEAST_GAP = 2;

/// How far the bar's top edge lies below the middle of the texts, in font sizes: clear of the descenders.
constexpr double BAR_DROP = 0.74;

} // namespace

AttributeLine::AttributeLine(Attribute attribute, const Attributes& runner, const Style& style)
    : row(rowOf(attribute)),
      caption(add<Label>({.anchor = Anchor::LEFT, .at = style.size.at(0, TEXT_HEIGHT), .color = CAPTION_COLOUR},
                         row.caption(), Fonts::REGULAR, style.fontSize)),
      value(add<Label>({.anchor = Anchor::RIGHT, .at = style.size.at(1, TEXT_HEIGHT), .color = VALUE_COLOUR}, "",
                       style.valueFont, style.fontSize))
{
    setAnchor(Anchor::CENTRE);
    Node::setSize(style.size);
    value.setMaxWidth(LONGEST_VALUE * style.size.width);
    if (row.gauge)
    {
        const Vec2 corner = caption.getPosition() - Vec2{0, BAR_DROP * style.fontSize};
        const Size extent{style.size.width, Layout::wholePixels(style.barThickness)};
        // This dark strip has the same corner and extent as the bar, so it shows wherever the bar
        // is not filled.
        add<Sprite>({.anchor = Anchor::TOP_LEFT, .at = corner, .size = extent, .color = BLACK, .opacity = 170},
                    Art::PLAIN);
        bar = &add<ProgressBar>({.anchor = Anchor::TOP_LEFT,
                                 .at = corner,
                                 .size = extent,
                                 .color = Colours::paler(row.gauge->colour, 0.18)},
                                Art::PLAIN, 0);
    }
    // Comes last because it writes to the value label and the bar, which starts at 0 per cent.
    show(runner);
}

void AttributeLine::show(const Attributes& runner)
{
    setValue(row.value(runner));
    // The bar exists exactly when the row has a gauge, so this check covers the use of row.gauge
    // too.
    if (bar)
        bar->setPercent(row.gauge->percent(runner));
}

void AttributeLine::setValue(const std::string& text)
{
    value.setText(text);
    caption.setMaxWidth(getSize().width - value.getSize().width - LEAST_GAP);
}

void AttributeLine::setPartTags(int valueTag, int barTag)
{
    value.setTag(valueTag);
    // Needs a row with a gauge; for recent races and track preference the bar is null.
    bar->setTag(barTag);
}
