#pragma once

/// What a race has brought the player, over the dimmed course: the position on a medal, won or lost with its sound, a
/// box for each reward, and the button that leads on.

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

class OutcomeDialog : public engine::Node
{
public:
    struct Setup
    {
        std::string heading;
        /// 1 is a win; 0 stands for no runner of the player's.
        int position = 0;
        std::string coins;
        std::string experience;
        /// A third box between the two, with this picture in its socket. Both are empty for none.
        std::string trophies{};
        std::string trophyIcon{};
        engine::Button::Callback onNext;
    };

    explicit OutcomeDialog(const Setup& setup);

    /// In the screen's coordinates.
    [[nodiscard]] engine::Vec2 nextButtonPosition() const { return nextButton.getSceneBox().centre(); }

protected:
    void onEnter() override;

private:
    void addPosition(int position);
    Node& addReward(const char* boxImage, double y, const std::string& amount);
    engine::Label& addText(const engine::Place& place, const std::string& words, double fontSize);

    bool isWon;
    engine::Sprite& panel;
    engine::Button& nextButton;
};
