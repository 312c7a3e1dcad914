#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine
{
class DirectoryLock;
class StoreFile;

/// The texts that the game keeps from one launch to the next. Each is read from the disk once; writes are
/// gathered and reach the disk together on commit(), so a kill leaves all of a frame's changes or none of them.
/// A read that the disk refuses is tried again. One that goes on failing stops the game, since going on would put a
/// default in the place of what could not be read: that is no damage, and the file stays as it is.
class Store
{
public:
    /// The saved game cannot be read now. Its message is for the player.
    struct Unreadable : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    /// Opens the store in `directory`, creating both if need be. A damaged file is set aside and a new one begun.
    /// Throws std::runtime_error, with a message for the player, if another game has the directory or it is unusable,
    /// and Unreadable if the file cannot be read.
    explicit Store(const std::filesystem::path& directory);
    /// Saves what has changed, but only whole frames once a read has failed.
    ~Store();

    /// The text stored under `key`; empty when there is none. Throws Unreadable if it cannot be read, and for every
    /// text not yet read after that.
    std::string get(const std::string& key) const;
    void set(const std::string& key, std::string text);

    /// Writes what has changed as one transaction. On failure the changes are kept for the next commit. Once a read
    /// has failed, throws Unreadable instead: the frame that met it is left unfinished and is not saved.
    bool commit();

    /// How many SQL statements have been run since the store was opened.
    std::uint64_t queryCount() const;

private:
    /// Sets the file aside and begins a new one with the texts that are known.
    void replaceDamagedFile() const;
    [[noreturn]] void stop(const std::runtime_error& failure) const;
    void saveWholeFrames();

    std::filesystem::path path;
    std::unique_ptr<DirectoryLock> lock;
    // Reading fills the texts, and replaces a file that turns out to be damaged.
    mutable std::unique_ptr<StoreFile> file; ///< Null if a damaged one could not be replaced.
    mutable std::unordered_map<std::string, std::string> texts;
    mutable std::unordered_set<std::string> changedKeys;
    /// The changed texts as the last commit that failed left them: whole frames, which are safe to save.
    std::unordered_map<std::string, std::string> unsavedFrames;
    /// Why the game stops, once a read has failed for good.
    mutable std::optional<std::string> stopReason;
    bool isFailing = false;
};

Store& store();
} // namespace engine
