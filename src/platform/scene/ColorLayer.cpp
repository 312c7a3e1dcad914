/*
 * Fills the layer's box with its tint, both from the computed appearance.
 */
#include "platform/scene/ColorLayer.h"

#include "platform/render/Renderer.h"

namespace engine
{

void ColorLayer::draw(Renderer& renderer, const Appearance& appearance)
{
    renderer.fill(appearance.box, appearance.tint);
}

} // namespace engine
