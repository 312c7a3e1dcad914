/*
 * Builds a character with a tip box hinged at its middle and starts both growing in by timed
 * actions. The hand and its dimmer are made only on request and are added to the parent, so the
 * guide must already have one by then. They are therefore separate from the guide's own
 * visibility.
 */
#include "shell/widgets/Tutorial.h"

#include "platform/scene/Label.h"
#include "shell/Animations.h"
#include "shell/Layout.h"
#include "shell/Style.h"
#include "shell/Tags.h"

using namespace engine;

namespace
{
ActionPtr growIn(double seconds)
{
    // Expects a node that starts at opacity 0 and a smaller scale; it ends at scale 1 on both
    // axes.
    return together(fadeIn(seconds), scaleTo(seconds, 1, Ease::BackOut));
}

/// In the largest letters with which the tip's lines stay inside `room`.
std::unique_ptr<Label> fittedText(const std::string& tip, Size room)
{
    const double largest = Layout::fit(11);
    // A trial label, without a width limit, measures the tip's height in the largest letters. If
    // it is 50 high and the room 40, the letters shrink to 0.8; a shorter tip is not enlarged.
    const double height = Label(tip, Fonts::REGULAR, largest).getSize().height;
    auto label = std::make_unique<Label>(tip, Fonts::REGULAR, largest * std::min(1.0, room.height / height));
    label->setMaxWidth(room.width);
    return label;
}
} // namespace

std::unique_ptr<Tutorial> Tutorial::getTutorial(const std::string& character, const std::string& tip, Side tipSide)
{
    return std::make_unique<Tutorial>(character, tip, tipSide);
}

Tutorial::Tutorial(const std::string& characterImage, const std::string& tip, Side tipSide)
    : character(add<Sprite>({.height = 0.132 * Layout::screen().height(), .z = 1, .opacity = 0}, characterImage))
{
    setGlobalZ(Layer::GUIDE);
    character.setTag(TAG_TUTORIAL_CHARACTER);
    character.setScale(0);
    character.run(sequence(delay(0.5), growIn(1.5)));

    const bool onRight = tipSide == Side::Right;
    // The box is held by the edge at the character, so growing from no width makes it unfold
    // outwards from there.
    const Vec2 hinge = onRight ? Anchor::LEFT : Anchor::RIGHT;
    auto& box = add<Sprite>({.anchor = hinge, .size = Layout::screen().part(0.53, 0.13), .opacity = 0}, Art::TIP_BOX);
    // Half of the character covers the box's near end, and the rest is a gap: at 50 wide it hides
    // 25, and the text starts at 31.
    const double inset = 0.62 * character.getSize().width;
    const Size room{0.95 * box.getSize().width - inset, 0.76 * box.getSize().height};
    box.adopt(
           {.anchor = hinge, .at = box.at(hinge.x, 0.51) + Vec2{onRight ? inset : -inset, 0}, .tag = TAG_TUTORIAL_TEXT},
           fittedText(tip, room))
        .setAlignment(onRight ? Align::Left : Align::Right);
    box.setTag(TAG_TUTORIAL_TIP);
    box.setCascading(true);
    box.setScale({0, 1});
    box.run(sequence(delay(1), growIn(1.5)));
}

void Tutorial::runFingerScaleAnim(Vec2 from, Vec2 to, bool withDimmer)
{
    Node& screen = *getParent();
    if (withDimmer)
        Layout::addDimmer(screen, 120, getZ()).setTag(TAG_TUTORIAL_DIMMER);

    auto& hand = screen.add<Sprite>(
        {.anchor = Anchor::TOP, .at = from, .height = 0.115 * Layout::screen().height(), .z = getZ() + 1, .opacity = 0},
        "Tutorial/ico_tutorial_hand@2x.png");
    hand.setTag(TAG_TUTORIAL_HAND);
    hand.setScale(0);
    // Started together with the guide, the hand arrives at 2.5 seconds, just as the tip has
    // finished growing, and pulses from then on.
    hand.run(sequence(delay(1.5), together(growIn(1), moveTo(1, to)), Utils::getPulse()));
}
