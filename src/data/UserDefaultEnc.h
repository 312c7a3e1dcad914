#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The one persistent store of the game. A value is printed, encoded as base64 and kept in the engine's text store,
/// so a number written as one type reads back as another, and an empty text is the same as none.
/// Most code reaches it through the typed keys of `data/Keys.h`.
class UserDefaultEnc
{
public:
    static UserDefaultEnc* getInstance();

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setLongForKey(const std::string& key, std::int32_t value);
    void setDoubleForKey(const std::string& key, double value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, std::string_view value);

    /// Whole numbers stop at the 32-bit limits; a stored infinity or NaN reads as the fallback.
    bool getBoolForKey(const std::string& key, bool fallback) const;
    int getIntegerForKey(const std::string& key, int fallback) const;
    std::int32_t getLongForKey(const std::string& key, std::int32_t fallback) const;
    double getDoubleForKey(const std::string& key, double fallback) const;
    float getFloatForKey(const std::string& key, float fallback) const;
    std::string getStringForKey(const std::string& key, std::string_view fallback) const;

    static std::string encrypteData(std::string_view text) { return base64_encode(text); }
    static std::string decrypteData(std::string_view stored) { return base64_decode(stored); }

    static std::string base64_encode(std::string_view text);
    /// Decodes up to the first character outside the alphabet.
    static std::string base64_decode(std::string_view encoded);
    static bool to_bool(std::string_view text) { return text != "0"; }

private:
    UserDefaultEnc() = default;
};
