// Preloaded into a program that a test starts, this makes reads of its saved game fail with EIO, as a faltering disk
// does. QUINDLE_FAIL_READ counts the reads of files named store.db, or of their logs, to pass first;
// QUINDLE_FAIL_READS says how many fail then (one by default). Each failure is reported on the standard error stream.

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
std::atomic<long> readCount = 0;

long setting(const char* name, long otherwise)
{
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : otherwise;
}

bool fails(int descriptor)
{
    std::array<char, 64> link{};
    std::array<char, 4096> path{};
    std::snprintf(link.data(), link.size(), "/proc/self/fd/%d", descriptor);
    const ssize_t length = readlink(link.data(), path.data(), path.size() - 1);
    if (length <= 0 || !std::strstr(path.data(), "/store.db"))
        return false;

    const long read = readCount++;
    const long first = setting("QUINDLE_FAIL_READ", -1);
    if (first < 0 || read < first || read >= first + setting("QUINDLE_FAIL_READS", 1))
        return false;
    std::fprintf(stderr, "Read %ld of %s made to fail\n", read, path.data());
    errno = EIO;
    return true;
}

template <typename Read>
Read usual(const char* name)
{
    return reinterpret_cast<Read>(dlsym(RTLD_NEXT, name));
}
} // namespace

extern "C" ssize_t pread64(int descriptor, void* buffer, size_t size, off_t offset)
{
    static const auto read = usual<ssize_t (*)(int, void*, size_t, off_t)>("pread64");
    return fails(descriptor) ? -1 : read(descriptor, buffer, size, offset);
}

extern "C" ssize_t pread(int descriptor, void* buffer, size_t size, off_t offset)
{
    static const auto read = usual<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    return fails(descriptor) ? -1 : read(descriptor, buffer, size, offset);
}
