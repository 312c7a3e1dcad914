/*
 * Looks up resources in the search folder first and in the root second, and remembers the names
 * that failed. The mutex guards only that set of names; the two paths are read without it, so they
 * must be settled before other threads join in.
 */
#include "platform/system/Files.h"

#include "generated/Configured.h"
#include "platform/system/Log.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine
{
// Reads the member and not the parameter, which has been moved from; this works because root is
// declared before searchPath.
Files::Files(std::filesystem::path root) : root(std::move(root)), searchPath(this->root) {}

std::filesystem::path Files::programResources()
{
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Goes two levels up: /opt/game/bin/app leads to /opt/game, to which the resource folder is
    // added.
    return program.parent_path().parent_path() / configured::RESOURCE_DIR;
}

void Files::setSearchPath(const std::string& folder)
{
    searchPath = root / folder;
}

std::filesystem::path Files::resolve(const std::string& relative) const
{
    for (const auto* folder : {&searchPath, &root})
    {
        std::error_code error;
        if (auto path = *folder / relative; std::filesystem::is_regular_file(path, error))
            return path;
    }
    return {};
}

std::vector<std::string> Files::list(const std::string& folder) const
{
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    for (const auto& entry : std::filesystem::directory_iterator(searchPath / folder, noSuchFolder))
        names.push_back(folder + '/' + entry.path().filename().string());
    // Directory iteration has no defined order.
    std::ranges::sort(names);
    return names;
}

std::string Files::readText(const std::string& relative)
{
    // An unresolved name gives an empty path, which fails to open, so missing and unreadable files
    // share one branch.
    const std::ifstream file(resolve(relative), std::ios::binary);
    if (!file)
    {
        reportMissing(relative);
        return {};
    }
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Files::reportMissing(const std::string& name)
{
    const std::scoped_lock lock(missingMutex);
    if (missingNames.insert(name).second)
        log("Missing resource: " + name);
}

std::set<std::string> Files::missing() const
{
    const std::scoped_lock lock(missingMutex);
    return missingNames;
}
} // namespace engine
