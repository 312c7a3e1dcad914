#pragma once

/// A picture that fills from the left, from 0 to 100 per cent.

#include "platform/scene/Sprite.h"

namespace engine
{

class ProgressBar : public Sprite
{
public:
    ProgressBar(const std::string& image, double percent) : Sprite(image) { setPercent(percent); }

    [[nodiscard]] double getPercent() const { return getShownWidth() * 100; }
    void setPercent(double percent) { setShownWidth(percent > 0 ? std::min(percent / 100, 1.0) : 0); }
};

} // namespace engine
