/*
 * Answers every HTTP request, whatever its path, with the time source's current time as a JSON
 * object in UTC.
 */
#include "services/LocalTimeService.h"

#include <fmt/core.h>

#include <ctime>

namespace services
{
namespace
{
HttpServer::Reply timeReply(std::time_t seconds)
{
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // tm counts years from 1900 and months from 0, so second 0 gives year 1970, month 1, day 1.
    return {.body = fmt::format(R"({{"year":{},"month":{},"day":{},"hours":{},"minutes":{},"seconds":{}}})",
                                utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec)};
}
} // namespace

LocalTimeService::LocalTimeService(TimeSource now)
    : server([now = std::move(now)](const HttpServer::Request&) { return timeReply(now()); })
{
}
} // namespace services
