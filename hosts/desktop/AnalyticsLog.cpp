#include "hosts/desktop/AnalyticsLog.h"

#include "platform/system/Clock.h"

#include <fmt/chrono.h>

void AnalyticsLog::add(const std::string& line)
{
    // Not opened earlier, because until the launch the directory may be another game's.
    if (!file.is_open())
        file.open(path);
    file << fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(engine::utcSeconds()), line);

    if (const double now = engine::monotonicSeconds(); now - lastDispatch >= dispatchSeconds)
    {
        file.flush();
        lastDispatch = now;
    }
}
