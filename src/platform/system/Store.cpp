#include "platform/system/Store.h"

#include "platform/system/DirectoryLock.h"
#include "platform/system/Log.h"
#include "platform/system/StoreFile.h"

namespace engine
{
namespace
{
constexpr auto FILE_NAME = "store.db";
} // namespace

Store::Store(const std::filesystem::path& directory)
    : path(directory / FILE_NAME), lock(std::make_unique<DirectoryLock>(directory))
{
    try
    {
        file = std::make_unique<StoreFile>(path);
        texts = file->readRecent();
        file->archive();
    }
    catch (const StoreFile::Damaged&)
    {
        replaceDamagedFile();
    }
}

Store::~Store()
{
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

std::string Store::get(const std::string& key) const
{
    if (const auto known = texts.find(key); known != texts.end())
        return known->second;
    if (!file)
        return {};

    try
    {
        return texts[key] = file->readArchived(key);
    }
    catch (const std::runtime_error&)
    {
        // Going on with this file would let a default overwrite what could not be read.
        replaceDamagedFile();
        return {};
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
        return false;
    }

    if (isFailing)
        log("The game has been saved.");
    isFailing = false;
    changedKeys.clear();
    return true;
}

std::uint64_t Store::queryCount() const
{
    return file->queryCount();
}
} // namespace engine
