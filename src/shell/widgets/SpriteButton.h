#pragma once

/// The face of a button: a picture with a caption in its middle, which fades with the picture and stays a little
/// fainter than it. It takes no touches itself; see `Buttons.h`.

#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"

class SpriteButton : public engine::Sprite
{
public:
    [[nodiscard]] static std::unique_ptr<SpriteButton>
    buttonWithAnimFrame(const std::string& image, const std::string& caption = {}, double fontSize = 0);
    SpriteButton(const std::string& image, const std::string& caption, double fontSize);

    void setSize(engine::Size value) override;
    void setOpacity(int value) override;

    void changeLabel(const std::string& caption) { label.setText(caption); }
    void changeLabelOpacity(int value) { label.setOpacity(value); }

private:
    engine::Label& label;
};
