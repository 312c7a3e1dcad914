#include "backend/Json.h"

#include "data/Numbers.h"
#include "data/Strings.h"

#include <rapidjson/memorystream.h>

namespace
{
/// Converts the numbers itself: rapidjson 1.1 reads outside its tables for one like 0.0000000000001e-2147483639.
struct DocumentBuilder : rapidjson::Document
{
    bool RawNumber(const char* digits, rapidjson::SizeType length, bool /*copy*/)
    {
        const std::string number(digits, length);
        const std::optional<std::int32_t> whole = Utils::parseInt(number);
        return whole ? Int(*whole) : Double(Utils::leadingDouble(number.c_str()));
    }
};

std::string normalised(std::string text)
{
    Utils::replaceAll(text, "\"{", "{");
    Utils::replaceAll(text, "}\"", "}");
    std::erase(text, '\\');
    return text;
}
} // namespace

namespace Json
{
rapidjson::Document parseObject(const std::string& text)
{
    // Without recursion, so that no depth of nesting can overflow the stack.
    constexpr unsigned FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag;

    DocumentBuilder builder;
    rapidjson::StringStream stream(text.c_str());
    const auto parse = [&](rapidjson::Document&)
    { return !rapidjson::Reader().Parse<FLAGS>(stream, builder).IsError(); };
    builder.Populate(parse);
    if (!builder.IsObject())
        return rapidjson::Document();
    return {std::move(builder)};
}

rapidjson::Document parseReply(std::string_view text)
{
    const std::string reply(text);
    rapidjson::Document document = parseObject(reply);
    if (document.IsNull())
        return parseObject(normalised(reply));
    return document;
}

const rapidjson::Value& member(const rapidjson::Value& object, const char* name)
{
    static const rapidjson::Value NOTHING;
    return object.IsObject() && object.HasMember(name) ? object[name] : NOTHING;
}

std::optional<std::string> textOf(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value& value = member(object, name);
    return value.IsString() ? std::optional<std::string>(value.GetString()) : std::nullopt;
}

const rapidjson::Value& unwrap(const rapidjson::Value& value, rapidjson::Document& storage)
{
    if (!value.IsString())
        return value;
    storage = parseReply(value.GetString());
    return storage;
}

std::string validUtf8(std::string_view text, std::string_view replacement)
{
    std::string valid;
    while (!text.empty())
    {
        rapidjson::MemoryStream stream(text.data(), text.size());
        unsigned character = 0;
        const bool isValid = rapidjson::UTF8<>::Decode(stream, &character);
        const std::size_t length = isValid ? stream.Tell() : 1;
        valid += isValid ? text.substr(0, length) : replacement;
        text.remove_prefix(length);
    }
    return valid;
}
} // namespace Json
