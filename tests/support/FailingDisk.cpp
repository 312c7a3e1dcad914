/*
 * Registers an SQLite VFS that hands its work to the one that was the default before, except for
 * the reads and locks that a test wants to fail. For each file SQLite opens, open() fills in a
 * File header in front of the usual VFS's own file object, and the callbacks get from the header
 * to the disk and to that object. failReads() and failLocks() set counters that read() and lock()
 * use up, but only on files whose name matched the watched path when they were opened.
 */
#include "tests/support/FailingDisk.h"

#include <algorithm>
#include <stdexcept>

/// The file that SQLite is given, followed in memory by the usual one that does the work.
struct FailingDisk::File
{
    // This has to stay the first member: SQLite knows only the sqlite3_file, and of() takes its
    // address for that of the whole File.
    sqlite3_file base;
    FailingDisk* disk;
    // Settled once in open(), so a later watch() doesn't change files that are already open.
    bool isWatched;

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    // The usual file object begins right behind this struct, in the extra room that szOsFile asks
    // for.
    static sqlite3_file* usual(sqlite3_file* file) { return reinterpret_cast<sqlite3_file*>(&of(file) + 1); }
};

// The usual VFS is looked up before this one is registered as the default; afterwards the same
// lookup would find this disk, and its calls would go round in circles.
FailingDisk::FailingDisk(const std::filesystem::path& database) : usual(sqlite3_vfs_find(nullptr))
{
    watch(database);
    if (!usual)
        throw std::runtime_error("SQLite has no file system to wrap");

    // Starting from a copy keeps the usual values, such as the longest path name, for the fields
    // that aren't set below.
    vfs = *usual;
    // Version 3 would add system call methods, which aren't wrapped here. A usual VFS of version 1
    // stays at 1, so that SQLite doesn't ask it for xCurrentTimeInt64, which came with version 2.
    vfs.iVersion = std::min(usual->iVersion, 2);
    // SQLite sets aside this many bytes for each open file. With a File of 24 bytes and a usual
    // file of 120, it is 144.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + usual->szOsFile;
    vfs.zName = "failing-disk";
    // The callbacks are plain functions without a this, so open() and usualOf() find the disk
    // through this pointer.
    vfs.pAppData = this;
    vfs.xOpen = open;
    vfs.xDelete = [](sqlite3_vfs* self, const char* name, int syncDir)
    { return usualOf(self)->xDelete(usualOf(self), name, syncDir); };
    vfs.xAccess = [](sqlite3_vfs* self, const char* name, int flags, int* result)
    { return usualOf(self)->xAccess(usualOf(self), name, flags, result); };
    vfs.xFullPathname = [](sqlite3_vfs* self, const char* name, int size, char* out)
    { return usualOf(self)->xFullPathname(usualOf(self), name, size, out); };
    vfs.xRandomness = [](sqlite3_vfs* self, int size, char* out)
    { return usualOf(self)->xRandomness(usualOf(self), size, out); };
    vfs.xSleep = [](sqlite3_vfs* self, int microseconds) { return usualOf(self)->xSleep(usualOf(self), microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs* self, double* now) { return usualOf(self)->xCurrentTime(usualOf(self), now); };
    vfs.xGetLastError = [](sqlite3_vfs* self, int size, char* out)
    { return usualOf(self)->xGetLastError(usualOf(self), size, out); };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs* self, sqlite3_int64* now)
    { return usualOf(self)->xCurrentTimeInt64(usualOf(self), now); };

    methods.iVersion = 2; // Without memory-mapped reads, which would pass by xRead.
    methods.xClose = [](sqlite3_file* file)
    {
        sqlite3_file* inner = File::usual(file);
        return inner->pMethods->xClose(inner);
    };
    methods.xRead = read;
    methods.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
    { return File::usual(file)->pMethods->xWrite(File::usual(file), data, amount, offset); };
    methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size)
    { return File::usual(file)->pMethods->xTruncate(File::usual(file), size); };
    methods.xSync = [](sqlite3_file* file, int flags)
    { return File::usual(file)->pMethods->xSync(File::usual(file), flags); };
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size)
    { return File::usual(file)->pMethods->xFileSize(File::usual(file), size); };
    methods.xLock = lock;
    methods.xUnlock = [](sqlite3_file* file, int level)
    { return File::usual(file)->pMethods->xUnlock(File::usual(file), level); };
    methods.xCheckReservedLock = [](sqlite3_file* file, int* result)
    { return File::usual(file)->pMethods->xCheckReservedLock(File::usual(file), result); };
    methods.xFileControl = [](sqlite3_file* file, int operation, void* argument)
    { return File::usual(file)->pMethods->xFileControl(File::usual(file), operation, argument); };
    methods.xSectorSize = [](sqlite3_file* file)
    { return File::usual(file)->pMethods->xSectorSize(File::usual(file)); };
    methods.xDeviceCharacteristics = [](sqlite3_file* file)
    { return File::usual(file)->pMethods->xDeviceCharacteristics(File::usual(file)); };
    methods.xShmMap = [](sqlite3_file* file, int region, int size, int extend, void volatile** memory)
    { return File::usual(file)->pMethods->xShmMap(File::usual(file), region, size, extend, memory); };
    methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags)
    { return File::usual(file)->pMethods->xShmLock(File::usual(file), offset, count, flags); };
    methods.xShmBarrier = [](sqlite3_file* file) { File::usual(file)->pMethods->xShmBarrier(File::usual(file)); };
    methods.xShmUnmap = [](sqlite3_file* file, int deleteFlag)
    { return File::usual(file)->pMethods->xShmUnmap(File::usual(file), deleteFlag); };

    // Registering comes last, when both tables are filled in, since SQLite may use them from here
    // on.
    if (sqlite3_vfs_register(&vfs, /*makeDflt=*/1) != SQLITE_OK)
        throw std::runtime_error("Cannot put the failing disk in place");
}

FailingDisk::~FailingDisk()
{
    // Making the usual VFS the default again first settles what SQLite falls back on when this one
    // is taken out.
    sqlite3_vfs_register(usual, /*makeDflt=*/1);
    sqlite3_vfs_unregister(&vfs);
}

void FailingDisk::watch(const std::filesystem::path& database)
{
    // SQLite opens files by their full path and isWatched() compares plain text, so the path is
    // made absolute here. The weak form also accepts a database that doesn't exist yet. An empty
    // path matches no file.
    this->database = database.empty() ? std::string() : std::filesystem::weakly_canonical(database).string();
    // This also puts the error code back to its default. The totals of reads and failures go on
    // counting.
    failReads(0, 0);
    locksToFail = 0;
}

void FailingDisk::failReads(int readsToPass, int times, int code)
{
    this->readsToPass = readsToPass;
    readsToFail = times;
    failingCode = code;
}

void FailingDisk::failLocks(int times)
{
    locksToFail = times;
}

int FailingDisk::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto& disk = *static_cast<FailingDisk*>(vfs->pAppData);
    File& wrapper = File::of(file);
    wrapper.disk = &disk;
    wrapper.isWatched = disk.isWatched(name);
    sqlite3_file* inner = File::usual(file);
    const int result = disk.usual->xOpen(disk.usual, name, inner, flags, outFlags);
    if (result != SQLITE_OK)
    {
        // SQLite closes a file whose methods are set even if opening it failed. The usual file
        // gets that close here, and the null methods below tell SQLite that there is nothing left
        // to close.
        if (inner->pMethods)
            inner->pMethods->xClose(inner);
        wrapper.base.pMethods = nullptr;
        return result;
    }
    wrapper.base.pMethods = &disk.methods;
    return SQLITE_OK;
}

int FailingDisk::read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    File& wrapper = File::of(file);
    // The order matters: failsRead() counts, so it must not be called for a file that isn't
    // watched.
    if (wrapper.isWatched && wrapper.disk->failsRead())
        return wrapper.disk->failingCode;
    return File::usual(file)->pMethods->xRead(File::usual(file), buffer, amount, offset);
}

int FailingDisk::lock(sqlite3_file* file, int level)
{
    // A refused attempt never reaches the usual file, which keeps the lock level it had. Attempts
    // at any level count.
    if (File& wrapper = File::of(file); wrapper.isWatched && wrapper.disk->locksToFail > 0)
    {
        --wrapper.disk->locksToFail;
        ++wrapper.disk->failureCount;
        return SQLITE_BUSY;
    }
    return File::usual(file)->pMethods->xLock(File::usual(file), level);
}

sqlite3_vfs* FailingDisk::usualOf(sqlite3_vfs* vfs)
{
    return static_cast<FailingDisk*>(vfs->pAppData)->usual;
}

bool FailingDisk::isWatched(const char* name) const
{
    // Comparing only the beginning takes in the logs: for /tmp/a.db also /tmp/a.db-wal and
    // /tmp/a.db-journal. SQLite gives no name for some temporary files, and those aren't watched.
    return name && !database.empty() && std::string_view(name).starts_with(database);
}

// Decides the fate of one read and moves the counters on. After failReads(1, 2) the first read
// passes, the second and third fail, and the fourth passes again.
bool FailingDisk::failsRead()
{
    ++readCount;
    if (readsToFail == 0)
        return false;
    if (readsToPass > 0)
    {
        --readsToPass;
        return false;
    }
    // FOR_GOOD is never counted down, so the failures last until the next failReads() or watch().
    if (readsToFail != FOR_GOOD)
        --readsToFail;
    ++failureCount;
    return true;
}
