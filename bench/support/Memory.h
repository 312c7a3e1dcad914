#pragma once

/// What the kernel says of this process's memory, in megabytes.

#include <fstream>
#include <string>

inline double megabytesOf(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (double kilobytes = 0; word == field && status >> kilobytes)
            return kilobytes / 1024;
    return 0;
}

inline double peakMegabytes()
{
    return megabytesOf("VmHWM:");
}

inline double residentMegabytes()
{
    return megabytesOf("VmRSS:");
}
