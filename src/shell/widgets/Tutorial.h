#pragma once

/// The guide of the first-run tutorial: a character with a tip beside it, and on request a hand that glides to the
/// button to press. It takes no touches; its screen decides what still responds.

#include "platform/scene/Sprite.h"

class Tutorial : public engine::Node
{
public:
    /// Which side of the character the tip is on.
    enum class Side
    {
        Left,
        Right
    };

    [[nodiscard]] static std::unique_ptr<Tutorial> getTutorial(const std::string& character, const std::string& tip,
                                                               Side tipSide);
    Tutorial(const std::string& characterImage, const std::string& tip, Side tipSide);

    /// Sends the hand from one point of the parent to another, where it pulses. The dimmer covers what the parent
    /// holds up to the guide's own z.
    void runFingerScaleAnim(engine::Vec2 from, engine::Vec2 to, bool withDimmer);

    /// The same, starting from the guide.
    void pointAt(engine::Vec2 target, bool withDimmer) { runFingerScaleAnim(getPosition(), target, withDimmer); }

    void chageCharacter(const std::string& image) { character.setImage(image); }

    /// The hand and the dimmer stay.
    void disappear() { setVisible(false); }

private:
    engine::Sprite& character;
};
