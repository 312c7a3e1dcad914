/*
 * Gathers what the game wants to know about its device, taking the country from the locale and the
 * hash from the store, and passes it to AppActivity.
 */
#include "hosts/common/DeviceFacts.h"

#include "app/AppActivity.h"
#include "data/Keys.h"
#include "platform/system/BuildSettings.h"
#include "platform/system/Random.h"
#include "platform/system/Store.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr auto STORE_NAME = "Desktop";
constexpr auto DEFAULT_COUNTRY = "US";
constexpr std::size_t HASH_DIGITS = 32;

// A stored hash is returned unchanged. Otherwise each round adds at least eight hexadecimal
// digits, so four rounds reach 32.
std::string installationHash()
{
    std::string hash = engine::store().get(KEY_SYSTEM_HASH);
    if (hash.empty())
        while (hash.size() < HASH_DIGITS)
            hash += fmt::format("{:08x}", engine::randomNumber());
    return hash;
}
} // namespace

std::string countryOfLocale(std::string_view locale)
{
    // Without an underscore rfind gives npos, and adding 1 wraps to 0, so the whole name is
    // tested: "C" and "de" are not two capitals and fall back on the default.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view territory = name.substr(name.rfind('_') + 1);
    const bool isCountry =
        territory.size() == 2 && std::ranges::all_of(territory, [](char c) { return c >= 'A' && c <= 'Z'; });
    return std::string(isCountry ? territory : DEFAULT_COUNTRY);
}

std::string localCountry()
{
    // The first variable that is set and not empty decides, even if it names no country: LC_ALL=C
    // gives "US" whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_ADDRESS", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale != '\0')
            return countryOfLocale(locale);
    return DEFAULT_COUNTRY;
}

void reportDeviceFacts(const std::string& countryCode)
{
    AppActivity::updateCountryCode(countryCode);
    AppActivity::saveSystemHash(installationHash());
    AppActivity::saveUserStore(STORE_NAME);
    AppActivity::saveAppVersionString(std::string(engine::buildVersion()));
}
