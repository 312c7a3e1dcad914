/*
 * Lays the items out from left to right, centred on a line at half the height of the tallest.
 */
#include "platform/ui/Menu.h"

namespace engine
{

Menu::Menu(double gap) : gap(gap)
{
    setAnchor(Anchor::CENTRE);
    setCascading(true);
}

void Menu::align()
{
    double height = 0;
    for (const Node* item : items)
        height = std::max(height, item->getBox().height());

    double left = 0;
    for (Node* item : items)
    {
        const Rect box = item->getBox();
        item->setPosition(item->getPosition() + Vec2{left, height / 2} - box.at(0, 0.5));
        left += box.width() + gap;
    }
    // Takes off the gap after the last item: widths 20 and 30 with gap 5 give 60 - 5 = 55. An
    // empty menu would come out negative, hence the max.
    setSize({std::max(0.0, left - gap), height});
}

} // namespace engine
