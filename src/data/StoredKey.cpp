/*
 * Turns typed keys into calls on the encoded store. A key first builds its text with
 * `KeyName::text`, then passes it with its value or default to the store's getter or setter for
 * that type. Nothing is kept between calls, so `add` and `raiseTo` read the store, work out the
 * new value and write it back.
 */
#include "data/StoredKey.h"

#include "data/UserDefaultEnc.h"

#include <algorithm>
#include <cmath>

std::string KeyName::text() const
{
    // Base "a", number 7 and field "b" give "a7b"; without a number they give "ab".
    std::string key(base);
    if (number)
        key += std::to_string(*number);
    return key += field;
}

bool KeyName::isStored() const
{
    return !UserDefaultEnc::getInstance()->getStringForKey(text(), {}).empty();
}

void KeyName::forget() const
{
    UserDefaultEnc::getInstance()->setStringForKey(text(), {});
}

bool BoolKey::get() const
{
    return UserDefaultEnc::getInstance()->getBoolForKey(name.text(), fallback);
}

void BoolKey::set(bool value) const
{
    UserDefaultEnc::getInstance()->setBoolForKey(name.text(), value);
}

std::int32_t IntKey::getOr(std::int32_t whenAbsent) const
{
    const std::int32_t value = UserDefaultEnc::getInstance()->getLongForKey(name.text(), whenAbsent);
    // An out-of-range `whenAbsent` also ends as `fallback`: with a range of 1 to 5, 0 is not
    // returned.
    return value >= lowest && value <= highest ? value : fallback;
}

void IntKey::set(std::int32_t value) const
{
    UserDefaultEnc::getInstance()->setLongForKey(name.text(), value);
}

// The sum is made in 64 bits, so it can't overflow before it is clamped.
void IntKey::add(std::int32_t amount) const
{
    set(static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{get()} + amount, lowest, highest)));
}

double DoubleKey::get() const
{
    return UserDefaultEnc::getInstance()->getDoubleForKey(name.text(), fallback);
}

void DoubleKey::set(double value) const
{
    if (std::isfinite(value))
        UserDefaultEnc::getInstance()->setDoubleForKey(name.text(), value);
}

void DoubleKey::raiseTo(double value) const
{
    set(std::max(get(), value));
}

std::string TextKey::getOr(std::string_view whenAbsent) const
{
    return UserDefaultEnc::getInstance()->getStringForKey(name.text(), whenAbsent);
}

void TextKey::set(std::string_view value) const
{
    UserDefaultEnc::getInstance()->setStringForKey(name.text(), value);
}
