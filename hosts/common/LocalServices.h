#pragma once

#include <filesystem>
#include <memory>

namespace services
{
class LocalBackend;
class LocalRoomService;
class LocalTimeService;
} // namespace services

/// Starts a local stand-in for each outside service whose address is empty in the living System's build settings,
/// and fills in its address. A token or key that is not set is drawn for this launch.
class LocalServices
{
public:
    /// Throws std::runtime_error if one cannot be started.
    explicit LocalServices(const std::filesystem::path& dataDirectory);
    ~LocalServices();

private:
    std::unique_ptr<services::LocalBackend> backend;
    std::unique_ptr<services::LocalTimeService> time;
    std::unique_ptr<services::LocalRoomService> rooms;
};
