#pragma once

#include "multiplayer/Records.h"

#include <memory>
#include <string_view>

struct cJSON;

/// Reading and writing the JSON payloads of the room protocol. Reading never fails: whatever is missing or of the wrong
/// kind gives a default.
namespace RoomService
{

/// A parsed JSON value, or nothing when the text did not parse.
class Json
{
public:
    Json() = default;
    explicit Json(std::string_view text);

    bool isObject() const;
    bool isArray() const;
    /// The first member of exactly that name.
    Json member(std::string_view name) const;
    /// The members of an object or the elements of an array, in the order they were written.
    std::vector<Json> children() const;
    /// The name under which the enclosing object holds this value.
    std::string name() const;

    std::string asText() const;
    int asInt(int fallback) const;
    bool isTrue() const;
    std::string printed() const;

private:
    std::shared_ptr<cJSON> node;
};

/// Builds one flat object, with its members in the order they are added.
class JsonWriter
{
public:
    JsonWriter();

    JsonWriter& text(const std::string& name, const std::string& value);
    JsonWriter& number(const std::string& name, int value);
    JsonWriter& flag(const std::string& name, bool value);
    /// A property map travels as the text of an object, inside a string member.
    JsonWriter& properties(const std::string& name, const Properties& value);
    std::string printed() const;

private:
    std::shared_ptr<cJSON> object;
};

/// "" when absent or not a text.
std::string getJSONString(const Json& payload, std::string_view name);
/// The member written back as JSON text; "" when absent.
std::string getJSONObjectAsString(const Json& payload, std::string_view name);
/// -1 when absent.
int getJSONInt(const Json& payload, std::string_view name);
bool getJSONBool(const Json& payload, std::string_view name);
/// The map that JsonWriter::properties wrote; empty when absent or unparsable.
Properties getJSONProperties(const Json& payload, std::string_view name);

std::string printProperties(const Properties& properties);

} // namespace RoomService
