#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{
/// The SQLite file behind the Store: one table of keys and texts. Every failure throws std::runtime_error.
class StoreFile
{
public:
    using Texts = std::unordered_map<std::string, std::string>;

    /// Thrown when the fault is in the file's contents rather than in the disk or its permissions.
    struct Damaged : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    explicit StoreFile(std::filesystem::path path);

    /// Renames a closed file and its write-ahead log to a name not yet taken, which it returns.
    static std::filesystem::path setAside(const std::filesystem::path& path);

    Texts readAll();
    /// Writes the texts of `keys`: all of them or none.
    void write(const Texts& texts, const std::unordered_set<std::string>& keys);
    std::uint64_t queryCount() const { return queries; }

private:
    struct Close
    {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    void verify();
    Statement prepare(const char* sql);
    void execute(const char* sql);
    /// Runs a statement to its next row; false when it has finished.
    bool step(const Statement& statement);
    void check(int result) const;

    std::filesystem::path path;
    std::unique_ptr<sqlite3, Close> database;
    std::uint64_t queries = 0;
};
} // namespace engine
