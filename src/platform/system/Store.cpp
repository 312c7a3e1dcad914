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

Store::Store(const std::filesystem::path& directory) : lock(std::make_unique<DirectoryLock>(directory))
{
    const auto path = directory / FILE_NAME;
    try
    {
        open(path);
    }
    catch (const StoreFile::Damaged&)
    {
        file.reset();
        log("The saved game is damaged. It has been kept as " + StoreFile::setAside(path).string() +
            " and a new one has been started.");
        open(path);
    }
}

Store::~Store()
{
    if (!commit())
        log("The latest changes to the game could not be saved.");
}

void Store::open(const std::filesystem::path& path)
{
    file = std::make_unique<StoreFile>(path);
    texts = file->readAll();
}

std::string Store::get(const std::string& key) const
{
    const auto found = texts.find(key);
    return found == texts.end() ? std::string() : found->second;
}

void Store::set(const std::string& key, std::string text)
{
    std::string& stored = texts[key];
    if (stored == text)
        return;
    stored = std::move(text);
    changedKeys.insert(key);
}

bool Store::commit()
{
    if (changedKeys.empty())
        return true;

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
