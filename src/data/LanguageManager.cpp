/*
 * Loads the screen texts from a JSON object into a map and looks them up by key, through one
 * shared instance that is built on first use.
 */
#include "data/LanguageManager.h"

#include "platform/system/Files.h"
#include "platform/system/Log.h"

#include <rapidjson/document.h>

LanguageManager* LanguageManager::getInstance()
{
    static LanguageManager instance(engine::files().readText("strings/en.json"));
    return &instance;
}

LanguageManager::LanguageManager(std::string_view json)
{
    // Whatever follows the first brace is dropped. Without a brace the text is empty, which fails
    // to parse and leaves the table empty.
    const std::size_t closingBrace = json.find('}');
    const std::string object(closingBrace == std::string_view::npos ? "" : json.substr(0, closingBrace + 1));

    rapidjson::Document document;
    if (document.Parse(object.c_str()).HasParseError() || !document.IsObject())
    {
        engine::log("Language file parsing errors");
        return;
    }
    // Of duplicate keys the first one stays, since emplace doesn't overwrite.
    for (auto member = document.MemberBegin(); member < document.MemberEnd(); ++member)
        if (member->value.IsString())
            texts.emplace(member->name.GetString(), member->value.GetString());
}

const char* LanguageManager::getStringForKey(std::string_view key)
{
    const auto found = texts.find(key);
    // Set entries never move, so the returned pointer outlasts later insertions, and asking again
    // finds the same entry.
    return found != texts.end() ? found->second.c_str() : missing.emplace(key).first->c_str();
}
