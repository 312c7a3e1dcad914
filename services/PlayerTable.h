#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace services
{
/// What the local backend knows of its players, in an SQLite file. Boards are lists of profile JSON texts, with the
/// most trophies first. Every failure throws std::runtime_error and changes nothing.
///
/// A player belongs to the installation whose key created it, or else to the first that saved it with a key: only
/// that one may save it again. A request without a key of its own binds no player.
class PlayerTable
{
public:
    struct Profile
    {
        std::string userId;
        std::string country;
        int trophies = 0;
        /// Empty unless the player's game counts itself as linked.
        std::string facebookId;
        std::string json;
        /// The key of the installation that sends it; empty when it has none to show.
        std::string installationKey;
    };

    using Board = std::vector<std::string>;

    /// A damaged file is set aside: every game sends its whole profile again before long.
    explicit PlayerTable(const std::filesystem::path& file);

    /// Returns the new user's id, which belongs to the installation of that key unless the key is empty.
    std::string createUser(const std::string& installationKey);
    /// False, and nothing changes, when the player belongs to another installation.
    bool save(const Profile& profile);

    /// Saves the profile and returns the one that the Facebook id is tied to; a free id is tied to this user at once.
    /// Another user's id moves only when a later `save` bears it, which shows that the reply has reached the game.
    /// Until then a new link brings the same profile again. Nothing, and no change, when `save` would refuse it.
    std::optional<std::string> link(const Profile& profile, const std::string& facebookId);

    Board topPlayers(int limit);
    Board topPlayersOf(const std::string& country, int limit);
    Board playersLinkedTo(const std::vector<std::string>& facebookIds);

private:
    struct Close
    {
        void operator()(sqlite3* handle) const;
    };

    /// False if the file is damaged.
    bool open(const std::filesystem::path& file);
    void addInstallationColumn();
    /// False when the player belongs to another installation.
    bool store(const Profile& profile);
    void tie(const std::string& facebookId, const std::string& userId);
    void inTransaction(const std::function<void()>& work);
    /// Runs one statement with its parameters bound, and returns the first column of its rows.
    std::vector<std::string> run(const std::string& sql, const std::vector<std::string>& parameters = {});

    std::unique_ptr<sqlite3, Close> database;
};
} // namespace services
