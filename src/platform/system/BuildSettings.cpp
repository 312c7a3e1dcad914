/*
 * Ties the name of each setting to its field and its built-in value in a single table.
 * configured() walks the table to fill a fresh object, and set() searches it to change one field
 * by name.
 */
#include "platform/system/BuildSettings.h"

#include "generated/Configured.h"

#include <array>

namespace engine
{
namespace
{
struct Setting
{
    std::string_view name;
    // A pointer to member, so that one constant table serves whichever object the loops apply it
    // to.
    std::string BuildSettings::*member;
    std::string_view configured;
};

// A new field needs a row here; without one it stays empty and set() returns false for its name.
constexpr std::array SETTINGS{
    Setting{"API_BASE_URL", &BuildSettings::apiBaseUrl, configured::API_BASE_URL},
    Setting{"API_TOKEN", &BuildSettings::apiToken, configured::API_TOKEN},
    Setting{"TIME_SERVICE_URL", &BuildSettings::timeServiceUrl, configured::TIME_SERVICE_URL},
    Setting{"ROOM_SERVICE_LOOKUP_URL", &BuildSettings::roomServiceLookupUrl, configured::ROOM_SERVICE_LOOKUP_URL},
    Setting{"ROOM_SERVICE_API_KEY", &BuildSettings::roomServiceApiKey, configured::ROOM_SERVICE_API_KEY},
    Setting{"ROOM_SERVICE_SECRET_KEY", &BuildSettings::roomServiceSecretKey, configured::ROOM_SERVICE_SECRET_KEY},
    Setting{"ROOM_SERVICE_CLIENT_VERSION", &BuildSettings::roomServiceClientVersion,
            configured::ROOM_SERVICE_CLIENT_VERSION},
};
} // namespace

BuildSettings BuildSettings::configured()
{
    BuildSettings settings;
    for (const Setting& setting : SETTINGS)
        settings.*setting.member = setting.configured;
    return settings;
}

bool BuildSettings::set(std::string_view name, std::string value)
{
    for (const Setting& setting : SETTINGS)
    {
        // The match is exact, including case, and the value is moved only once a row fits.
        if (setting.name == name)
        {
            this->*setting.member = std::move(value);
            return true;
        }
    }
    return false;
}

std::string_view buildVersion()
{
    return configured::VERSION;
}
} // namespace engine
