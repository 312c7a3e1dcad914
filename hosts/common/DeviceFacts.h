#pragma once

#include <string>
#include <string_view>

/// What a phone's activity tells the game about the device, as a desktop knows it.

/// The territory of a locale's name, "GB" for "en_GB.UTF-8"; "US" when it names none.
std::string countryOfLocale(std::string_view locale);

/// The country of the locale that the environment sets.
std::string localCountry();

/// Reports the country, the store's name, the version and the installation's hash, which is drawn at the first launch.
void reportDeviceFacts(const std::string& countryCode);
