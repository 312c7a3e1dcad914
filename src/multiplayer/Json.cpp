#include "multiplayer/Json.h"

#include <cjson/cJSON.h>

namespace RoomService
{
namespace
{

std::string print(const cJSON* node)
{
    const std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(node), cJSON_free);
    return text ? text.get() : "";
}

} // namespace

Json::Json(std::string_view text) : node(cJSON_Parse(std::string(text).c_str()), cJSON_Delete) {}

bool Json::isObject() const
{
    return cJSON_IsObject(node.get()) != 0;
}

bool Json::isArray() const
{
    return cJSON_IsArray(node.get()) != 0;
}

Json Json::member(std::string_view name) const
{
    Json found;
    if (isObject())
        found.node = {node, cJSON_GetObjectItemCaseSensitive(node.get(), std::string(name).c_str())};
    return found;
}

std::vector<Json> Json::children() const
{
    std::vector<Json> all;
    for (cJSON* child = node ? node->child : nullptr; child; child = child->next)
        all.emplace_back().node = {node, child};
    return all;
}

std::string Json::name() const
{
    return node && node->string ? node->string : "";
}

std::string Json::asText() const
{
    const char* text = cJSON_GetStringValue(node.get());
    return text ? text : "";
}

int Json::asInt(int fallback) const
{
    return node && cJSON_IsNumber(node.get()) ? node->valueint : fallback;
}

bool Json::isTrue() const
{
    return cJSON_IsTrue(node.get()) != 0;
}

std::string Json::printed() const
{
    return node ? print(node.get()) : "";
}

JsonWriter::JsonWriter() : object(cJSON_CreateObject(), cJSON_Delete) {}

JsonWriter& JsonWriter::text(const std::string& name, const std::string& value)
{
    cJSON_AddStringToObject(object.get(), name.c_str(), value.c_str());
    return *this;
}

JsonWriter& JsonWriter::number(const std::string& name, int value)
{
    cJSON_AddNumberToObject(object.get(), name.c_str(), value);
    return *this;
}

JsonWriter& JsonWriter::flag(const std::string& name, bool value)
{
    cJSON_AddBoolToObject(object.get(), name.c_str(), value);
    return *this;
}

JsonWriter& JsonWriter::properties(const std::string& name, const Properties& value)
{
    return text(name, printProperties(value));
}

std::string JsonWriter::printed() const
{
    return print(object.get());
}

std::string getJSONString(const Json& payload, std::string_view name)
{
    return payload.member(name).asText();
}

std::string getJSONObjectAsString(const Json& payload, std::string_view name)
{
    return payload.member(name).printed();
}

int getJSONInt(const Json& payload, std::string_view name)
{
    return payload.member(name).asInt(-1);
}

bool getJSONBool(const Json& payload, std::string_view name)
{
    return payload.member(name).isTrue();
}

Properties getJSONProperties(const Json& payload, std::string_view name)
{
    Properties properties;
    if (const Json map(getJSONString(payload, name)); map.isObject())
        for (const Json& entry : map.children())
            properties.emplace(entry.name(), entry.asText());
    return properties;
}

std::string printProperties(const Properties& properties)
{
    JsonWriter writer;
    for (const auto& [key, value] : properties)
        writer.text(key, value);
    return writer.printed();
}

} // namespace RoomService
