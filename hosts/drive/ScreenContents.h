#pragma once

#include "platform/render/Geometry.h"

#include <string>
#include <vector>

/// What can be seen, in drawing order. Boxes are in fractions of the visible area, from its bottom left corner.
struct ScreenContents
{
    struct Item
    {
        std::string name; ///< A label's text or a sprite's image.
        engine::Rect box;
        engine::Rect shownBox; ///< What is left of the box after clipping.
    };

    /// Of the living Director.
    static ScreenContents look();

    int tag = 0;
    std::vector<Item> texts;
    std::vector<Item> images;
};
