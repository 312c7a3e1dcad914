/*
 * Holds an advisory lock on the directory itself through an open descriptor, for as long as the
 * object lives.
 */
#include "platform/system/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine
{
DirectoryLock::DirectoryLock(const std::filesystem::path& directory)
{
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error)
        throw std::system_error(error, "Cannot create the data directory " + directory.string());

    descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot open the data directory " + directory.string());

    // Fails at once instead of waiting for the other holder.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(descriptor);
        throw std::runtime_error("Another game is already running on the data directory " + directory.string());
    }
}

DirectoryLock::~DirectoryLock()
{
    close(descriptor);
}
} // namespace engine
