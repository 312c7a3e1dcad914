/*
 * Lists the labels and sprites in view, with boxes in the same fractions that the driver takes for
 * touches, so a script can tap what it finds here.
 */
#include "hosts/drive/ScreenContents.h"

#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

namespace
{
engine::Rect inFractions(const engine::Rect& box)
{
    const engine::Rect& area = engine::visibleArea();
    // Two opposite corners are converted: a box that fills the area goes from (0, 0) to (1, 1).
    return engine::Rect::between(area.fractionOf(box.at(0, 0)), area.fractionOf(box.at(1, 1)));
}

ScreenContents::Item itemOf(const std::string& name, const engine::Appearance& appearance)
{
    return {name, inFractions(appearance.box), inFractions(appearance.box.intersection(appearance.clip))};
}
} // namespace

ScreenContents ScreenContents::look()
{
    ScreenContents contents{.tag = engine::director().getRunningScene()->getTag()};
    for (const engine::Appearance& appearance : engine::director().look())
    {
        // An empty label gives no text, and nodes that are neither label nor sprite are left out.
        if (const auto* label = dynamic_cast<engine::Label*>(appearance.node); label && !label->getText().empty())
            contents.texts.push_back(itemOf(label->getText(), appearance));
        else if (const auto* sprite = dynamic_cast<engine::Sprite*>(appearance.node))
            contents.images.push_back(itemOf(sprite->getImage(), appearance));
    }
    return contents;
}
