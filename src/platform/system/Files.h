#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace engine
{
/// Finds the game's resources by their relative names, and keeps the list of those that were asked for in vain.
/// Once the search path is set, any thread may use it.
class Files
{
public:
    explicit Files(std::filesystem::path root);

    /// The resources that belong to the running program, in the build tree or where it is installed.
    static std::filesystem::path programResources();

    /// Names a folder of the root that is tried before the root itself.
    void setSearchPath(const std::string& folder);

    /// The full path of a resource, or an empty path when there is none. An absolute path stands for itself.
    std::filesystem::path resolve(const std::string& relative) const;

    /// The relative names of what a folder under the search path holds, sorted.
    std::vector<std::string> list(const std::string& folder) const;

    /// The whole file. A missing one is reported and reads as empty.
    std::string readText(const std::string& relative);

    /// Logs that a resource is missing or unreadable, once for each name.
    void reportMissing(const std::string& name);
    std::set<std::string> missing() const;

private:
    std::filesystem::path root;
    std::filesystem::path searchPath;
    mutable std::mutex missingMutex;
    std::set<std::string> missingNames;
};

Files& files();
} // namespace engine
