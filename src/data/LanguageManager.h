#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

/// The texts that the screens show, by key, read once from "strings/en.json". Screens use it through `data/Text.h`.
class LanguageManager
{
public:
    static LanguageManager* getInstance();

    /// Reads a flat JSON object up to the first "}". If that fails, it says so in the log and holds no texts.
    explicit LanguageManager(std::string_view json);

    /// Lives as long as the table. A key that the table lacks stands in for its own text.
    const char* getStringForKey(std::string_view key);

    /// The keys that were asked for in vain.
    const std::set<std::string>& missingKeys() const { return missing; }

private:
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string> missing;
};
