#pragma once

#include <filesystem>
#include <fstream>
#include <string>

/// Analytics that stay on the machine: a text file of what the latest launch reported.
class AnalyticsLog
{
public:
    explicit AnalyticsLog(std::filesystem::path path) : path(std::move(path)) {}

    /// Lines are gathered for at least this long before they are written out.
    void setDispatchInterval(int seconds) { dispatchSeconds = seconds; }
    void add(const std::string& line);

private:
    std::filesystem::path path;
    std::ofstream file;
    int dispatchSeconds = 0;
    double lastDispatch = 0;
};
