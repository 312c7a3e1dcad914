#include "platform/system/Store.h"

#include "platform/system/DirectoryLock.h"
#include "platform/system/Log.h"
#include "platform/system/StoreFile.h"

#include <chrono>
#include <exception>
#include <thread>

namespace engine
{
namespace
{
constexpr auto FILE_NAME = "store.db";
/// A read is given up after this many tries, with a longer pause before each: a busy or faltering disk often
/// answers a moment later, and the frame waits a tenth of a second at most.
constexpr int READ_ATTEMPTS = 5;
constexpr std::chrono::milliseconds RETRY_PAUSE{10};

/// What `read` gives, tried again while it fails. Damage stays, but a read that fails for a moment can look like it.
template <typename Read>
auto retried(const Read& read)
{
    for (int attempt = 1;; ++attempt)
    {
        try
        {
            return read();
        }
        catch (const std::runtime_error&)
        {
            if (attempt == READ_ATTEMPTS)
                throw;
            std::this_thread::sleep_for(RETRY_PAUSE * attempt);
        }
    }
}
} // namespace

Store::Store(const std::filesystem::path& directory)
    : path(directory / FILE_NAME), lock(std::make_unique<DirectoryLock>(directory))
{
    try
    {
        retried(
            [this]
            {
                file.reset();
                file = std::make_unique<StoreFile>(path);
                texts = file->readRecent();
            });
        retried([this] { file->archive(); });
    }
    catch (const StoreFile::Damaged&)
    {
        replaceDamagedFile();
    }
    catch (const std::runtime_error& error)
    {
        stop(error);
    }
}

Store::~Store()
{
    if (stopReason)
    {
        saveWholeFrames();
        return;
    }
    if (!commit())
        log("The latest changes to the game could not be saved.");
    try
    {
        if (file)
            file->archive();
    }
    catch (const StoreFile::Damaged& error)
    {
        log(error.what());
    }
}

void Store::replaceDamagedFile() const
{
    file.reset();
    log("The saved game is damaged. It has been kept as " + StoreFile::setAside(path).string() +
        " and a new one has been started.");
    file = std::make_unique<StoreFile>(path);
    for (const auto& [key, text] : texts)
        changedKeys.insert(key);
}

void Store::stop(const std::runtime_error& failure) const
{
    stopReason = std::string(failure.what()) +
                 ". The game stops here and leaves its saved game as it was, so that nothing in it is lost.";
    throw Unreadable(*stopReason);
}

void Store::saveWholeFrames()
{
    if (unsavedFrames.empty() || !file)
        return;
    std::unordered_set<std::string> keys;
    for (const auto& [key, text] : unsavedFrames)
        keys.insert(key);
    try
    {
        file->write(unsavedFrames, keys);
    }
    catch (const std::runtime_error&)
    {
        log("The latest changes to the game could not be saved.");
    }
}

std::string Store::get(const std::string& key) const
{
    if (const auto known = texts.find(key); known != texts.end())
        return known->second;
    if (stopReason)
    {
        // What goes while the game unwinds may still ask, and nothing it does is saved any more.
        if (std::uncaught_exceptions() > 0)
            return {};
        throw Unreadable(*stopReason);
    }
    if (!file)
        return {};

    try
    {
        return texts[key] = retried([this, &key] { return file->readArchived(key); });
    }
    catch (const StoreFile::Damaged&)
    {
        // Going on with this file would let a default overwrite what could not be read.
        replaceDamagedFile();
        return {};
    }
    catch (const std::runtime_error& error)
    {
        stop(error);
    }
}

void Store::set(const std::string& key, std::string text)
{
    const auto [entry, isNew] = texts.try_emplace(key);
    if (!isNew && entry->second == text)
        return;
    entry->second = std::move(text);
    changedKeys.insert(key);
}

bool Store::commit()
{
    if (stopReason)
        throw Unreadable(*stopReason);
    if (changedKeys.empty())
        return true;
    if (!file)
        return false;

    try
    {
        file->write(texts, changedKeys);
    }
    catch (const std::runtime_error& error)
    {
        if (!isFailing)
            log(std::string(error.what()) + ". Saving will be tried again.");
        isFailing = true;
        unsavedFrames.clear();
        for (const std::string& key : changedKeys)
            unsavedFrames[key] = texts.at(key);
        return false;
    }

    if (isFailing)
        log("The game has been saved.");
    isFailing = false;
    unsavedFrames.clear();
    changedKeys.clear();
    return true;
}

std::uint64_t Store::queryCount() const
{
    return file->queryCount();
}
} // namespace engine
