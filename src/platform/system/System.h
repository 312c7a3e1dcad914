#pragma once

#include "platform/system/BuildSettings.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace engine
{
class FacebookPlugin;
class Phone;

struct SystemOptions
{
    std::filesystem::path dataDirectory;
    /// Empty for the resources that came with the program.
    std::filesystem::path resourceDirectory;
    BuildSettings settings = BuildSettings::configured();
    /// Makes the random numbers the same in every run.
    std::optional<std::uint32_t> seed;
    /// Makes time virtual: it starts here (seconds since 1970, UTC) and moves only with the frames.
    std::optional<std::int64_t> virtualUtcStart;
    bool isSilent = false;
    /// The host's own services, which must outlive the System.
    Phone* phone = nullptr;
    FacebookPlugin* facebook = nullptr;
};

/// Owns what the game needs of the operating system: the store, files, timers, HTTP, audio, clocks and random
/// numbers. A host or a test makes one, and while it lives store(), files(), scheduler() and the rest reach its
/// services. Only one lives at a time; making another afterwards is a new launch.
class System
{
public:
    /// Throws std::runtime_error, with a message for the player, if the data directory cannot be used.
    explicit System(const SystemOptions& options);
    ~System();

    /// The living System.
    static System& current();
    static bool exists();

    /// Advances virtual time, delivers the HTTP replies that have come and runs the timers.
    void beginFrame(double dt);
    /// Commits what the frame has stored.
    void endFrame();

    /// Advances virtual time alone, as while the game is in the background.
    void passTime(double seconds);

    /// For a process-wide object that must not outlive this launch: `release` runs before the services go.
    void atShutdown(std::function<void()> release);

    struct Services;

private:
    std::unique_ptr<Services> services;
};
} // namespace engine
