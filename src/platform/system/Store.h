#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine
{
class DirectoryLock;
class StoreFile;

/// The texts that the game keeps from one launch to the next. Each is read from the disk once; writes are
/// gathered and reach the disk together on commit(), so a kill leaves all of a frame's changes or none of them.
class Store
{
public:
    /// Opens the store in `directory`, creating both if need be. A damaged file is set aside and a new one begun.
    /// Throws std::runtime_error, with a message for the player, if another game has the directory or it is unusable.
    explicit Store(const std::filesystem::path& directory);
    ~Store();

    /// The text stored under `key`; empty when there is none.
    std::string get(const std::string& key) const;
    void set(const std::string& key, std::string text);

    /// Writes what has changed as one transaction. On failure the changes are kept for the next commit.
    bool commit();

    /// How many SQL statements have been run since the store was opened.
    std::uint64_t queryCount() const;

private:
    /// Sets the file aside and begins a new one with the texts that are known.
    void replaceDamagedFile() const;

    std::filesystem::path path;
    std::unique_ptr<DirectoryLock> lock;
    // Reading fills the texts, and replaces a file that turns out to be damaged.
    mutable std::unique_ptr<StoreFile> file; ///< Null if a damaged one could not be replaced.
    mutable std::unordered_map<std::string, std::string> texts;
    mutable std::unordered_set<std::string> changedKeys;
    bool isFailing = false;
};

Store& store();
} // namespace engine
