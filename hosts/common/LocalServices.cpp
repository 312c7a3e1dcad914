/*
 * Fills the gaps in the build settings. For each of three service addresses that is empty, the
 * constructor makes a local object, keeps it in a member and writes that object's own address
 * back; where an address is already set, the member stays null. The settings are shared, so an
 * address must be read after this constructor has run.
 */
#include "hosts/common/LocalServices.h"

#include "platform/system/BuildSettings.h"
#include "platform/system/Clock.h"
#include "services/LocalBackend.h"
#include "services/LocalRoomService.h"
#include "services/LocalTimeService.h"

#include <fmt/core.h>

#include <cstdlib>

namespace
{
/// Not from the game's random numbers, which a seed makes predictable.
const std::string& drawnIfEmpty(std::string& secret)
{
    // Four draws of 32 bits, each padded to eight hex digits, make 32 characters. They are stored
    // through the reference, so the settings hold the same secret that the service is given.
    if (secret.empty())
        secret = fmt::format("{:08x}{:08x}{:08x}{:08x}", arc4random(), arc4random(), arc4random(), arc4random());
    return secret;
}
} // namespace

LocalServices::LocalServices(const std::filesystem::path& dataDirectory)
{
    engine::BuildSettings& settings = engine::buildSettings();
    if (settings.apiBaseUrl.empty())
    {
        backend = std::make_unique<services::LocalBackend>(dataDirectory, drawnIfEmpty(settings.apiToken));
        settings.apiBaseUrl = backend->baseUrl();
    }
    if (settings.timeServiceUrl.empty())
    {
        time = std::make_unique<services::LocalTimeService>(engine::utcSeconds);
        settings.timeServiceUrl = time->url();
    }
    if (settings.roomServiceLookupUrl.empty())
    {
        rooms = std::make_unique<services::LocalRoomService>(drawnIfEmpty(settings.roomServiceApiKey),
                                                             drawnIfEmpty(settings.roomServiceSecretKey));
        settings.roomServiceLookupUrl = rooms->lookupUrl();
    }
}

// Defaulted here rather than in the header, because unique_ptr needs the complete service types to
// delete them.
LocalServices::~LocalServices() = default;
