/*
 * Turns a property list into frame names and pixel regions. Keys and values are siblings there, so
 * a lookup finds the key and steps to the element after it.
 */
#include "platform/render/SpriteSheet.h"

#include <pugixml.hpp>

#include <sstream>

namespace engine
{
namespace
{

pugi::xml_node valueOf(pugi::xml_node dictionary, std::string_view name)
{
    // A missing key gives a null node, whose sibling and text are empty as well, so lookups chain
    // without checks.
    return dictionary.find_child([&](pugi::xml_node key) { return key.child_value() == name; }).next_sibling();
}

/// Reads "{{x,y},{width,height}}".
std::optional<PixelRect> parseRegion(std::string text)
{
    // "{{2,4},{30,40}}" becomes four numbers parted by spaces; a missing one fails the stream and
    // gives nullopt.
    std::ranges::replace_if(
        text, [](char c) { return c == '{' || c == '}' || c == ','; }, ' ');
    PixelRect region;
    std::istringstream numbers(text);
    numbers >> region.x >> region.y >> region.width >> region.height;
    return numbers ? std::optional(region) : std::nullopt;
}

} // namespace

SpriteSheet SpriteSheet::parse(const std::string& plist)
{
    pugi::xml_document document;
    document.load_string(plist.c_str());
    const pugi::xml_node root = document.child("plist").child("dict");

    SpriteSheet sheet;
    sheet.imageName = valueOf(valueOf(root, "metadata"), "textureFileName").child_value();
    for (const pugi::xml_node key : valueOf(root, "frames").children("key"))
    {
        if (const auto region = parseRegion(valueOf(key.next_sibling(), "frame").child_value()))
        {
            // Both lists grow together, so an index means the same frame in each.
            sheet.frameNames.emplace_back(key.child_value());
            sheet.regions.push_back(*region);
        }
    }
    return sheet;
}

} // namespace engine
