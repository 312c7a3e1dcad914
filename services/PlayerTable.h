#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace services
{
/// What the local backend knows of its players, in an SQLite file. Boards are lists of profile JSON texts, with the
/// most trophies first. Every failure throws std::runtime_error and changes nothing.
class PlayerTable
{
public:
    struct Profile
    {
        std::string userId;
        std::string country;
        int trophies = 0;
        std::string json;
    };

    using Board = std::vector<std::string>;

    /// A damaged file is set aside: every game sends its whole profile again before long.
    explicit PlayerTable(const std::filesystem::path& file);

    /// Returns the new user's id.
    std::string createUser();
    void save(const Profile& profile);

    /// Saves the profile and ties the Facebook id to its user alone. Returns the profile that the id was tied to
    /// before, which is the user's own the first time and on any repeat.
    std::string link(const Profile& profile, const std::string& facebookId);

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
    /// Runs one statement with its parameters bound, and returns the first column of its rows.
    std::vector<std::string> run(const std::string& sql, const std::vector<std::string>& parameters = {});

    std::unique_ptr<sqlite3, Close> database;
};
} // namespace services
