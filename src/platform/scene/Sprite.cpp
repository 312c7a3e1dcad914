/*
 * Draws one picture from the director's image store. The sprite keeps a pointer to the picture's
 * description and asks for the texture anew at each draw, for the size the box has in the
 * renderer's pixels.
 */
#include "platform/scene/Sprite.h"

#include "platform/render/Images.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace engine
{

Sprite::Sprite(const std::string& image) : picture(&director().getImages().get(image))
{
    setAnchor(Anchor::CENTRE);
    Node::setSize(picture->pixels * (1 / director().getView().getContentScale()));
}

void Sprite::setImage(const std::string& image)
{
    picture = &director().getImages().get(image);
}

const std::string& Sprite::getImage() const
{
    return picture->name;
}

void Sprite::draw(Renderer& renderer, const Appearance& appearance)
{
    const Vec2 density = renderer.getPixelsPerPoint();
    // Without a texture nothing is drawn this time.
    if (Texture* texture = director().getImages().textureFor(*picture, appearance.box.part(density.x, density.y)))
        renderer.draw(*texture, {appearance.box, appearance.tint, shownWidth, mirrored, appearance.isAtRest()});
}

} // namespace engine
