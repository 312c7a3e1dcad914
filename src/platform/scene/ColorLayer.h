#pragma once

/// A rectangle filled with the node's colour, anchored at its centre.

#include "platform/scene/Node.h"

namespace engine
{

class ColorLayer : public Node
{
public:
    ColorLayer() { setAnchor(Anchor::CENTRE); }

protected:
    void draw(Renderer& renderer, const Appearance& appearance) override;
};

} // namespace engine
