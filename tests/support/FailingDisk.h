#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <string>

/// A disk that falters where a test says. While one lives, SQLite opens every database through it, and chosen reads
/// or locks of one database fail: its file and its logs, named by the file's path. Other databases, such as those of
/// the local services, are used as usual. Every database opened through it must be closed before it goes.
class FailingDisk
{
public:
    static constexpr int FOR_GOOD = std::numeric_limits<int>::max();

    explicit FailingDisk(const std::filesystem::path& database = {});
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// Watches this database from the next time it is opened, and stops failing.
    void watch(const std::filesystem::path& database);
    /// After `readsToPass` more reads succeed, the next `times` reads fail with `code`.
    void failReads(int readsToPass, int times = 1, int code = SQLITE_IOERR_READ);
    /// The next `times` attempts to lock a file find it busy, as when another program holds it.
    void failLocks(int times);

    /// Reads of the database since the disk was made.
    int reads() const { return readCount; }
    /// Reads and locks that have been made to fail.
    int failures() const { return failureCount; }

private:
    struct File;
    static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset);
    static int lock(sqlite3_file* file, int level);
    static sqlite3_vfs* usualOf(sqlite3_vfs* vfs);
    bool isWatched(const char* name) const;
    bool failsRead();

    std::string database;
    sqlite3_vfs* usual = nullptr;
    sqlite3_vfs vfs{};
    sqlite3_io_methods methods{};
    // Only the game's thread uses the watched database.
    int readCount = 0;
    int failureCount = 0;
    int readsToPass = 0;
    int readsToFail = 0;
    int failingCode = SQLITE_IOERR_READ;
    int locksToFail = 0;
};
