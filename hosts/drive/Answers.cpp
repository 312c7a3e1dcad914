/*
 * Writes each kind of answer as a JSON object on a single line. The templates are filled with
 * pieces that are JSON already: strings are quoted and escaped by toJson(), lists are joined by
 * listOf(), and boxes become four numbers. A value put into a template without toJson() must need
 * no escaping, as the fixed key names do.
 */
#include "hosts/drive/Answers.h"

#include "backend/Json.h"

#include <fmt/format.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace Answers
{
namespace
{
std::string toJson(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    // The Writer adds the quotes and escapes but does not check the encoding by default, so the
    // text goes through validUtf8() first.
    rapidjson::Writer(buffer).String(Json::validUtf8(text, "\uFFFD"));
    return buffer.GetString();
}

// A bool counts as integral too and comes out as true or false, which is also JSON.
std::string toJson(std::integral auto value)
{
    return fmt::to_string(value);
}

// An empty list gives "[]".
std::string listOf(const auto& elements, const auto& write)
{
    std::vector<std::string> written;
    written.reserve(elements.size());
    for (const auto& element : elements)
        written.push_back(write(element));
    return fmt::format("[{}]", fmt::join(written, ", "));
}

/// To four decimals, and never "-0.0000".
double rounded(double fraction)
{
    // 0.123456 becomes 0.1235. -0.00003 rounds to negative zero, and adding 0.0 turns that into
    // plain zero.
    return std::round(fraction * 1e4) / 1e4 + 0.0;
}

std::string boxToJson(const engine::Rect& box)
{
    // The order is left, bottom, right, top: two corners, not a corner and a size.
    return fmt::format("[{:.4f}, {:.4f}, {:.4f}, {:.4f}]", rounded(box.left()), rounded(box.bottom()),
                       rounded(box.right()), rounded(box.top()));
}

std::string itemsToJson(const std::vector<ScreenContents::Item>& items, const char* nameKey)
{
    return listOf(items,
                  [nameKey](const ScreenContents::Item& item) {
                      return fmt::format(R"({{"{}": {}, "box": {}}})", nameKey, toJson(item.name), boxToJson(item.box));
                  });
}

std::string argumentToJson(const Event::Argument& argument)
{
    // The overload is picked by the type the argument holds, so a new type in the variant needs a
    // toJson() of its own.
    return std::visit([](const auto& value) { return toJson(value); }, argument);
}

std::string eventToJson(const Event& event)
{
    return fmt::format(R"({{"call": {}, "args": {}}})", toJson(event.call), listOf(event.args, argumentToJson));
}
} // namespace

std::string error(const std::string& message)
{
    return fmt::format(R"({{"error": {}}})", toJson(message));
}

std::string text(const std::string& text)
{
    return fmt::format(R"({{"text": {}}})", toJson(text));
}

std::string screen(const ScreenContents& contents)
{
    return fmt::format(R"({{"tag": {}, "texts": {}, "images": {}}})", contents.tag, itemsToJson(contents.texts, "text"),
                       itemsToJson(contents.images, "name"));
}

std::string events(const std::vector<Event>& events)
{
    return fmt::format(R"({{"events": {}}})", listOf(events, eventToJson));
}
} // namespace Answers
