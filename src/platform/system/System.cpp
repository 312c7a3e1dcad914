/*
 * Keeps the engine's services in one object and lets free functions such as store() and
 * scheduler() reach them through a file-local pointer. The System constructor sets that pointer
 * and the destructor clears it; outside that span the accessors log a message and abort. A frame
 * is bracketed by beginFrame(), which brings in time, HTTP replies and timers, and endFrame(),
 * which commits the store.
 */
#include "platform/system/System.h"

#include "platform/host/FacebookPlugin.h"
#include "platform/host/Phone.h"
#include "platform/system/Audio.h"
#include "platform/system/Clock.h"
#include "platform/system/Files.h"
#include "platform/system/HttpClient.h"
#include "platform/system/Log.h"
#include "platform/system/NetworkActivity.h"
#include "platform/system/Random.h"
#include "platform/system/Scheduler.h"
#include "platform/system/Store.h"

#include <cstdlib>
#include <random>

namespace engine
{
struct System::Services
{
    Services(System& owner, const SystemOptions& options)
        : owner(owner), phone(options.phone), facebook(options.facebook), settings(options.settings),
          clock(options.virtualUtcStart), store(options.dataDirectory),
          files(options.resourceDirectory.empty() ? Files::programResources() : options.resourceDirectory),
          audio(files, options.isSilent), http(networkActivity, clock)
    {
        // The optional is tested for presence, so a seed of 0 counts too. Without a seed the
        // generator stays empty and randomNumber() uses arc4random().
        if (options.seed)
            seededNumbers.emplace(*options.seed);
    }

    // Members are built in the order declared here: files must stay above audio, and clock and
    // networkActivity above http, because the later ones are constructed from them.
    System& owner;
    Phone* phone;
    FacebookPlugin* facebook;
    BuildSettings settings;
    Clock clock;
    std::optional<std::mt19937> seededNumbers;
    Store store;
    Files files;
    Audio audio;
    Scheduler scheduler;
    NetworkActivity networkActivity;
    HttpClient http;
    std::vector<std::function<void()>> releases;
};

namespace
{
System::Services* livingServices = nullptr;

template <typename Service>
Service& required(Service* service, const char* name)
{
    if (!service)
    {
        log(std::string("The host has not provided ") + name);
        std::abort();
    }
    return *service;
}

System::Services& living()
{
    return required(livingServices, "an engine::System");
}
} // namespace

System::System(const SystemOptions& options)
{
    // Checked before anything is built, so a refused second System leaves the living one
    // untouched.
    if (exists())
        throw std::logic_error("Only one engine::System can exist at a time");
    services = std::make_unique<Services>(*this, options);
    // Set only once all services are built. If one of them throws, the pointer stays null and
    // another System can still be made.
    livingServices = services.get();
}

System::~System()
{
    // The releases run in the order they were registered, while the pointer is still set, so they
    // can still use store() and the other accessors.
    for (const auto& release : services->releases)
        release();
    services.reset();
    livingServices = nullptr;
}

System& System::current()
{
    return living().owner;
}

bool System::exists()
{
    return livingServices != nullptr;
}

void System::beginFrame(double dt)
{
    // Virtual time moves first, so that HTTP callbacks and timers read the time of this frame and
    // not of the last one.
    passTime(dt);
    services->http.deliver();
    services->scheduler.tick(dt);
}

void System::endFrame()
{
    services->store.commit();
}

void System::passTime(double seconds)
{
    services->clock.advance(seconds);
}

void System::atShutdown(std::function<void()> release)
{
    services->releases.push_back(std::move(release));
}

Phone& phone()
{
    return required(living().phone, "an engine::Phone");
}

FacebookPlugin& facebook()
{
    return required(living().facebook, "an engine::FacebookPlugin");
}

Audio& audio()
{
    return living().audio;
}

BuildSettings& buildSettings()
{
    return living().settings;
}

Files& files()
{
    return living().files;
}

HttpClient& http()
{
    return living().http;
}

NetworkActivity& networkActivity()
{
    return living().networkActivity;
}

Scheduler& scheduler()
{
    return living().scheduler;
}

Store& store()
{
    return living().store;
}

double monotonicSeconds()
{
    return living().clock.monotonicSeconds();
}

std::int64_t utcSeconds()
{
    return living().clock.utcSeconds();
}

std::uint32_t randomNumber()
{
    // The result type of mt19937 may be wider than 32 bits, but its values fit into 32, so the
    // cast loses nothing.
    auto& seeded = living().seededNumbers;
    return seeded ? static_cast<std::uint32_t>((*seeded)()) : arc4random();
}
} // namespace engine
