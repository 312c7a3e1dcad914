#pragma once

#include "platform/system/HttpMessages.h"

#include <cstddef>
#include <stop_token>

namespace engine
{
constexpr std::size_t MAX_HTTP_REPLY_BYTES = std::size_t{4} << 20;

/// Performs one request on the calling thread, which should not be the main one. It verifies certificates, and
/// returns at once, without a reply, when `stop` is requested. It needs no System.
HttpResponse performHttp(HttpRequest request, const std::stop_token& stop);
} // namespace engine
