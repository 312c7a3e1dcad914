/*
 * Prepares the label unseen and enlarged, then leaves its arrival, stay and removal to one chain
 * of actions.
 */
#include "shell/widgets/Toast.h"

#include "platform/actions/Actions.h"
#include "shell/Layout.h"
#include "shell/Style.h"

using namespace engine;

namespace
{
constexpr double ARRIVAL_SECONDS = 0.8;
constexpr double STAY_SECONDS = 0.75;
} // namespace

Toast::Toast(const std::string& message, ToastStyle style) : Label(message, Fonts::BOLD, style.fontSize)
{
    setMaxWidth(0.94 * Layout::screen().width());
    setShadow(Vec2{0.04, -0.04} * style.fontSize);
    // Measured after the width limit, so the ribbon fits the text as shown.
    if (style.hasRibbon)
        add<Sprite>({.at = at(0.5, 0.5), .size = getSize().part(1.7, 1.35), .z = -1}, Art::RIBBON);
    // Lets the ribbon fade in with the text.
    setCascading(true);
    setGlobalZ(Layer::EFFECTS);
    setScale(style.startScale);
    Node::setOpacity(0);
    // In the default style it is gone after 0.3 + 0.8 + 0.75 = 1.85 seconds.
    run(sequence(delay(style.wait), together(fadeIn(ARRIVAL_SECONDS), scaleTo(ARRIVAL_SECONDS, 1, Ease::BackOut)),
                 delay(STAY_SECONDS), removeSelf()));
}
