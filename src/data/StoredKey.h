#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Keys of the encoded store that know their type and default: `KEY_TROPHIES.get()`, `KEY_MUSIC_ON.set(false)`.
/// The keys of a record take its number first: `KEY_SOLO_SEED[raceId].get()`.

/// A key's text: a base and, for a record, its number and the literal of the field.
struct KeyName
{
    std::string_view base;
    std::string_view field = {};
    std::optional<std::int32_t> number = {};

    std::string text() const;
    /// Whether anything is stored under the key, whatever its type.
    bool isStored() const;
    /// Leaves the key as if it had never been written.
    void forget() const;
};

struct BoolKey
{
    KeyName name;
    bool fallback = false;

    bool get() const;
    void set(bool value) const;
};

/// A stored value outside `lowest`..`highest` reads as the fallback, so what `get` returns is safe as an index.
struct IntKey
{
    KeyName name;
    std::int32_t fallback = 0;
    std::int32_t lowest = 0;
    std::int32_t highest = INT32_MAX;

    std::int32_t get() const { return getOr(fallback); }
    std::int32_t getOr(std::int32_t whenAbsent) const;
    void set(std::int32_t value) const;
    /// Stops at the ends of the key's range.
    void add(std::int32_t amount) const;
};

/// Never holds an infinity or a NaN: storing one changes nothing.
struct DoubleKey
{
    KeyName name;
    double fallback = 0;

    double get() const;
    void set(double value) const;
    void add(double amount) const { set(get() + amount); }
    /// Keeps the greater of the stored value and this one.
    void raiseTo(double value) const;
};

struct TextKey
{
    KeyName name;
    std::string_view fallback = {};

    std::string get() const { return getOr(fallback); }
    std::string getOr(std::string_view whenAbsent) const;
    void set(std::string_view value) const;
};

/// One key for each race, event or team.
template <typename Key>
struct NumberedKey
{
    Key pattern;

    constexpr Key operator[](std::int32_t number) const
    {
        Key key = pattern;
        key.name.number = number;
        return key;
    }
};
