#include "backend/Json.h"

#include "data/Strings.h"

namespace
{
rapidjson::Document parseObject(const std::string& text)
{
    rapidjson::Document document;
    // Parsed without recursion, so that no depth of nesting can overflow the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(text.c_str()).HasParseError() || !document.IsObject())
        document.SetNull();
    return document;
}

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
    if (!object.IsObject())
        return NOTHING;
    const auto found = object.FindMember(name);
    return found != object.MemberEnd() ? found->value : NOTHING;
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
} // namespace Json
