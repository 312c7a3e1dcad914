#pragma once

#include <filesystem>

namespace engine
{
/// Keeps a data directory to one game. The operating system lets go of it if the game is killed.
class DirectoryLock
{
public:
    /// Creates the directory if need be. Throws std::runtime_error if it is taken or cannot be opened.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor = -1;
};
} // namespace engine
