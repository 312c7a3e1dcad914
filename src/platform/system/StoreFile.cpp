#include "platform/system/StoreFile.h"

#include "platform/system/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{
/// A larger file would hold up the launch; damage in it is noticed where it is met.
constexpr std::uintmax_t LARGEST_FILE_TO_VERIFY = 1 << 20;
constexpr int CHECKS_BEFORE_DAMAGE = 2;
constexpr int READ_BLOCK = 1 << 16;

std::string columnText(sqlite3_stmt* statement, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : std::string();
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}
} // namespace

StoreFile::StoreFile(std::filesystem::path path) : path(std::move(path))
{
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(this->path.c_str(), &handle);
    database.reset(handle);
    check(result);

    std::error_code unknownSize;
    if (std::filesystem::file_size(this->path, unknownSize) <= LARGEST_FILE_TO_VERIFY)
        verify();
    execute("PRAGMA journal_mode = WAL");
    // With the write-ahead log a commit then survives a kill, yet does not make the frame wait for the disk.
    execute("PRAGMA synchronous = NORMAL");
    execute("CREATE TABLE IF NOT EXISTS texts (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID");
    execute("CREATE TABLE IF NOT EXISTS recent (key TEXT PRIMARY KEY, text TEXT NOT NULL) WITHOUT ROWID");
    lookUp = prepare("SELECT text FROM texts WHERE key = ?");
}

void StoreFile::verify()
{
    // Closing would otherwise fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The check reports a page that the disk would not give up as a fault in it, so a fault counts only if it is
    // found again (and check() then asks the disk for every byte).
    bool isSound = false;
    for (int round = 0; round < CHECKS_BEFORE_DAMAGE && !isSound; ++round)
    {
        const Statement verdict = prepare("PRAGMA quick_check(1)");
        isSound = step(verdict) && columnText(verdict.get(), 0) == "ok";
    }
    if (!isSound)
        check(SQLITE_CORRUPT);
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

bool StoreFile::readsEveryByte() const
{
    std::vector<char> block(READ_BLOCK);
    for (const int pointer : {SQLITE_FCNTL_FILE_POINTER, SQLITE_FCNTL_JOURNAL_POINTER})
    {
        // The main file, then its write-ahead log if the check has opened it, each through SQLite's own handle.
        sqlite3_file* file = nullptr;
        if (sqlite3_file_control(database.get(), "main", pointer, static_cast<void*>(&file)) != SQLITE_OK || !file ||
            !file->pMethods)
            continue;
        sqlite3_int64 size = 0;
        if (file->pMethods->xFileSize(file, &size) != SQLITE_OK)
            return false;
        for (sqlite3_int64 at = 0; at < size; at += READ_BLOCK)
        {
            const auto amount = static_cast<int>(std::min<sqlite3_int64>(READ_BLOCK, size - at));
            if (file->pMethods->xRead(file, block.data(), amount, at) != SQLITE_OK)
                return false;
        }
    }
    return true;
}

std::filesystem::path StoreFile::setAside(const std::filesystem::path& path)
{
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = path.string() + ".damaged-" + std::to_string(number);

    for (const char* suffix : {"-wal", "-shm", ""})
        if (std::filesystem::exists(path.string() + suffix))
            std::filesystem::rename(path.string() + suffix, aside + suffix);
    return aside;
}

StoreFile::Texts StoreFile::readRecent()
{
    Texts texts;
    const Statement rows = prepare("SELECT key, text FROM recent");
    while (step(rows))
        texts.emplace(columnText(rows.get(), 0), columnText(rows.get(), 1));
    return texts;
}

std::string StoreFile::readArchived(const std::string& key)
{
    check(bindText(lookUp.get(), 1, key));
    std::string text;
    while (step(lookUp))
        text = columnText(lookUp.get(), 0);
    return text;
}

void StoreFile::write(const Texts& texts, const std::unordered_set<std::string>& keys)
{
    inTransaction(
        [&]
        {
            const Statement put = prepare("REPLACE INTO recent (key, text) VALUES (?, ?)");
            for (const std::string& key : keys)
            {
                check(bindText(put.get(), 1, key));
                check(bindText(put.get(), 2, texts.at(key)));
                step(put);
            }
        });
}

void StoreFile::archive()
{
    try
    {
        const bool hasRecent = step(prepare("SELECT 1 FROM recent"));
        if (hasRecent)
            inTransaction([this] { execute("REPLACE INTO texts SELECT key, text FROM recent; DELETE FROM recent"); });
    }
    catch (const Damaged&)
    {
        throw;
    }
    catch (const std::runtime_error& error)
    {
        log(error.what());
    }
}

void StoreFile::inTransaction(const std::function<void()>& work)
{
    try
    {
        execute("BEGIN IMMEDIATE");
        work();
        execute("COMMIT");
    }
    catch (const std::runtime_error&)
    {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

StoreFile::Statement StoreFile::prepare(const char* sql)
{
    sqlite3_stmt* handle = nullptr;
    check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    return Statement(handle);
}

void StoreFile::execute(const char* sql)
{
    ++queries;
    check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

bool StoreFile::step(const Statement& statement)
{
    if (!sqlite3_stmt_busy(statement.get()))
        ++queries;
    if (sqlite3_step(statement.get()) == SQLITE_ROW)
        return true;
    check(sqlite3_reset(statement.get()));
    return false;
}

void StoreFile::check(int result) const
{
    if (result == SQLITE_OK)
        return;
    // The statements are fixed, so a plain SQL error means that the file's header or table is not ours. A disk that
    // is busy or runs out of memory gives other codes. One that fails to read gives an I/O error, or, for EIO,
    // SQLITE_CORRUPT: that is damage only if every byte of the file can be read.
    const bool isDamage = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    if (isDamage && readsEveryByte())
        throw Damaged("Cannot use the saved game " + path.string() + ": " + sqlite3_errstr(result));
    throw std::runtime_error("Cannot use the saved game " + path.string() + ": " +
                             sqlite3_errstr(isDamage ? SQLITE_IOERR_READ : result));
}

void StoreFile::Close::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

void StoreFile::Close::operator()(sqlite3_stmt* handle) const
{
    sqlite3_finalize(handle);
}
} // namespace engine
