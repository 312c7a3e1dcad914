#pragma once

#include <string>
#include <string_view>

namespace engine
{
/// Where the outside services are and what identifies the game to them. The values come from the build; a host
/// fills in those of its local stand-ins, so read them when they are needed and keep no copy.
struct BuildSettings
{
    std::string apiBaseUrl;
    std::string apiToken;
    std::string timeServiceUrl;
    std::string roomServiceLookupUrl;
    std::string roomServiceApiKey;
    std::string roomServiceSecretKey;
    std::string roomServiceClientVersion;

    /// The values of the CMake variables QUINDLE_<NAME>.
    static BuildSettings configured();

    /// Sets one by its name, such as "API_BASE_URL". False if there is no such setting.
    bool set(std::string_view name, std::string value);
};

BuildSettings& buildSettings();

/// The version of this build, such as "1.16".
std::string_view buildVersion();
} // namespace engine
