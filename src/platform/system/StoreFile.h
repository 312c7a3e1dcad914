#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{
/// The SQLite file behind the Store. Writes go to a small table of recent texts, which is moved into the main one
/// between launches, so neither opening nor writing slows down as a saved game grows.
/// Every failure throws std::runtime_error: Damaged for a fault in the file, the plain kind for one of the disk, which
/// may pass.
class StoreFile
{
public:
    using Texts = std::unordered_map<std::string, std::string>;

    /// Thrown when the fault is in the file's contents rather than in the disk or its permissions. A disk that
    /// falters can still make a sound file look damaged for a moment, so a caller tries again before believing it.
    struct Damaged : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    explicit StoreFile(std::filesystem::path path);

    /// Renames a closed file and its write-ahead log to a name not yet taken, which it returns.
    static std::filesystem::path setAside(const std::filesystem::path& path);

    /// What has been written since the last archive(). It overrides what readArchived() gives.
    Texts readRecent();
    /// Empty when there is none.
    std::string readArchived(const std::string& key);
    /// Writes the texts of `keys`: all of them or none.
    void write(const Texts& texts, const std::unordered_set<std::string>& keys);
    /// Moves the recent texts into the main table. They stay where they are if the disk doesn't allow it.
    void archive();
    std::uint64_t queryCount() const { return queries; }

private:
    struct Close
    {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    void verify();
    /// Whether the disk gives up every byte of the file and of its write-ahead log.
    bool readsEveryByte() const;
    void inTransaction(const std::function<void()>& work);
    Statement prepare(const char* sql);
    void execute(const char* sql);
    /// Runs a statement to its next row; false when it has finished.
    bool step(const Statement& statement);
    void check(int result) const;

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Close> database;
    Statement lookUp;
    std::uint64_t queries = 0;
};
} // namespace engine
