#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <string_view>

/// JSON to and from the outside, where a text may be anything at all.
namespace Json
{
/// The object that the text is, or null.
rapidjson::Document parseObject(const std::string& text);

/// The object that a reply holds, or null. A text that is no object as it stands gets a second try with the quotes
/// round its braces and all its backslashes dropped, for servers that escape their JSON once too often or too seldom.
rapidjson::Document parseReply(std::string_view text);

/// Null if the value is not an object or lacks the member.
const rapidjson::Value& member(const rapidjson::Value& object, const char* name);

/// Nothing unless the member is a string.
std::optional<std::string> textOf(const rapidjson::Value& object, const char* name);

/// The object that a value is, or holds as a JSON string; `storage` keeps the parsed string alive.
const rapidjson::Value& unwrap(const rapidjson::Value& value, rapidjson::Document& storage);

/// JSON can carry only UTF-8: this puts `replacement` in place of every byte that is not.
std::string validUtf8(std::string_view text, std::string_view replacement);
} // namespace Json
