#pragma once

/// A switch with one picture for on and one for off. A press flips it and reports the new state.

#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

namespace engine
{

class Toggle : public Button
{
public:
    Toggle(const std::string& onImage, const std::string& offImage, bool on, std::function<void(bool on)> onChange)
        : Button(on ? onImage : offImage, [this] { flip(); }), onImage(onImage), offImage(offImage), on(on),
          onChange(std::move(onChange))
    {
    }

private:
    void flip()
    {
        on = !on;
        static_cast<Sprite&>(getNormalFace()).setImage(on ? onImage : offImage);
        onChange(on);
    }

    std::string onImage;
    std::string offImage;
    bool on;
    std::function<void(bool)> onChange;
};

} // namespace engine
