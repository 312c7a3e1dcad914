/*
 * Keeps the players in one SQLite database; apart from the set-up and the rollback, statements
 * pass through run, which binds values and throws on failure. save and link both work inside a
 * transaction and share store, which decides whether the sender may write the player, and tie,
 * which moves a Facebook id. The handovers table carries state from a link to a later save: an id
 * that is still tied to another player waits there until it is confirmed.
 */
#include "services/PlayerTable.h"

#include <sqlite3.h>

#include <stdexcept>

namespace services
{
namespace
{
// The last SELECT reads the profiles, so that damage in the table can show while the file is being
// opened, when it can still be set aside.
constexpr const char* SET_UP = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, facebook_id TEXT UNIQUE, country TEXT, trophies INTEGER, profile TEXT,
        installation_key TEXT);
    CREATE TABLE IF NOT EXISTS handovers (player_id TEXT PRIMARY KEY, facebook_id TEXT);
    SELECT count(profile) FROM players;
)";

constexpr int FIRST_USER_ID = 100001;

std::string boardQuery(const std::string& condition)
{
    // Equal trophies fall back to rowid, which keeps the order of a board stable.
    return "SELECT profile FROM players WHERE " + condition + " ORDER BY trophies DESC, rowid";
}

[[noreturn]] void fail(sqlite3* database)
{
    throw std::runtime_error(std::string("The local backend's database failed: ") + sqlite3_errmsg(database));
}
} // namespace

void PlayerTable::Close::operator()(sqlite3* handle) const
{
    sqlite3_close(handle);
}

PlayerTable::PlayerTable(const std::filesystem::path& file)
{
    if (open(file))
        return;

    database.reset();
    std::filesystem::rename(file, file.string() + ".damaged");
    if (!open(file))
        fail(database.get());
}

bool PlayerTable::open(const std::filesystem::path& file)
{
    sqlite3* handle = nullptr;
    int result = sqlite3_open(file.c_str(), &handle);
    // Ownership is taken before the result is checked, because SQLite usually hands out a handle
    // even when opening fails, and it must be closed.
    database.reset(handle);
    if (result == SQLITE_OK)
        result = sqlite3_exec(handle, SET_UP, nullptr, nullptr, nullptr);
    // Only these two results count as damage; others, such as a locked file, throw, so that an
    // intact file is not set aside.
    if (result != SQLITE_OK && result != SQLITE_NOTADB && result != SQLITE_CORRUPT)
        fail(handle);
    if (result == SQLITE_OK)
        addInstallationColumn();
    return result == SQLITE_OK;
}

void PlayerTable::addInstallationColumn()
{
    // A file from before players were bound keeps them all, and each is bound by its next save.
    if (run("SELECT count(*) FROM pragma_table_info('players') WHERE name = 'installation_key'").front() == "0")
        run("ALTER TABLE players ADD COLUMN installation_key TEXT");
}

std::string PlayerTable::createUser(const std::string& installationKey)
{
    // A saved profile may have brought along the id that would be next.
    for (int id = FIRST_USER_ID + std::stoi(run("SELECT count(*) FROM players").front());; ++id)
    {
        // With 3 players the first id tried is 100004. If it is taken, the insert is ignored and
        // returns no row, and the loop goes on to 100005.
        const auto created = run("INSERT OR IGNORE INTO players (id, installation_key) VALUES (?, nullif(?, '')) "
                                 "RETURNING id",
                                 {std::to_string(id), installationKey});
        if (!created.empty())
            return created.front();
    }
}

bool PlayerTable::save(const Profile& profile)
{
    bool isStored = false;
    inTransaction(
        [&]
        {
            isStored = store(profile);
            if (!isStored)
                return;
            const auto handover = run("SELECT player_id FROM handovers WHERE player_id = ? AND facebook_id = ?",
                                      {profile.userId, profile.facebookId});
            if (!handover.empty())
                tie(profile.facebookId, profile.userId);
        });
    return isStored;
}

std::optional<std::string> PlayerTable::link(const Profile& profile, const std::string& facebookId)
{
    bool isStored = false;
    std::vector<std::string> earlier;
    inTransaction(
        [&]
        {
            isStored = store(profile);
            if (!isStored)
                return;
            // Leaving out the player's own row lets a repeated link of the same id count as free.
            earlier =
                run("SELECT profile FROM players WHERE facebook_id = ? AND id != ?", {facebookId, profile.userId});
            if (earlier.empty())
                tie(facebookId, profile.userId);
            else
                run("REPLACE INTO handovers VALUES (?, ?)", {profile.userId, facebookId});
        });
    if (!isStored)
        return std::nullopt;
    return earlier.empty() ? profile.json : earlier.front();
}

PlayerTable::Board PlayerTable::topPlayers(int limit)
{
    return run(boardQuery("profile IS NOT NULL") + " LIMIT ?", {std::to_string(limit)});
}

PlayerTable::Board PlayerTable::topPlayersOf(const std::string& country, int limit)
{
    return run(boardQuery("country = ?") + " LIMIT ?", {country, std::to_string(limit)});
}

PlayerTable::Board PlayerTable::playersLinkedTo(const std::vector<std::string>& facebookIds)
{
    std::string placeholders;
    for (std::size_t i = 0; i < facebookIds.size(); ++i)
        placeholders += i == 0 ? "?" : ", ?";
    return run(boardQuery("facebook_id IN (" + placeholders + ")"), facebookIds);
}

// The WHERE clause skips a row bound to another key; RETURNING then yields nothing, which gives
// false. A row bound to key A takes saves with A, but not with B or an empty key. Trophies are
// bound as text, and the INTEGER column turns them back into numbers, so 1000 ranks above 900.
bool PlayerTable::store(const Profile& profile)
{
    // A player that is nobody's yet becomes that of the first installation that saves it with a key: that keeps the
    // players of an older file, and those whose records went with a damaged one.
    return !run("INSERT INTO players (id, country, trophies, profile, installation_key) "
                "VALUES (?1, ?2, ?3, ?4, nullif(?5, '')) "
                "ON CONFLICT (id) DO UPDATE SET country = ?2, trophies = ?3, profile = ?4, "
                "installation_key = coalesce(installation_key, nullif(?5, '')) "
                "WHERE installation_key IS NULL OR installation_key = ?5 RETURNING id",
                {profile.userId, profile.country, std::to_string(profile.trophies), profile.json,
                 profile.installationKey})
                .empty();
}

void PlayerTable::tie(const std::string& facebookId, const std::string& userId)
{
    // facebook_id is UNIQUE, so the earlier holder must let go before the next line can set it.
    run("UPDATE players SET facebook_id = NULL WHERE facebook_id = ?", {facebookId});
    run("UPDATE players SET facebook_id = ? WHERE id = ?", {facebookId, userId});
    run("DELETE FROM handovers WHERE facebook_id = ? AND player_id = ?", {facebookId, userId});
}

void PlayerTable::inTransaction(const std::function<void()>& work)
{
    // Takes the write lock at once, so that no other connection can write between the reads and
    // the writes of the work.
    run("BEGIN IMMEDIATE");
    try
    {
        work();
        run("COMMIT");
    }
    catch (const std::runtime_error&)
    {
        // Not through run, which would throw if the rollback failed and so hide the first error.
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::vector<std::string> PlayerTable::run(const std::string& sql, const std::vector<std::string>& parameters)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        fail(database.get());
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    // SQLITE_STATIC makes no copy; the caller's strings outlive the statement, which is finalized
    // on return. Positions count from 1.
    for (const std::string& parameter : parameters)
        sqlite3_bind_text(statement, ++index, parameter.data(), static_cast<int>(parameter.size()), SQLITE_STATIC);

    std::vector<std::string> rows;
    int result = sqlite3_step(statement);
    // Rows whose first column is NULL are left out, so there can be fewer results than rows.
    for (; result == SQLITE_ROW; result = sqlite3_step(statement))
        if (const unsigned char* text = sqlite3_column_text(statement, 0))
            rows.emplace_back(reinterpret_cast<const char*>(text));
    if (result != SQLITE_DONE)
        fail(database.get());
    return rows;
}
} // namespace services
