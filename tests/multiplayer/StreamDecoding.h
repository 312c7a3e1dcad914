#pragma once

#include "multiplayer/Dispatch.h"
#include "tests/multiplayer/CallLog.h"

namespace RoomService
{

/// The listener calls that `bytes` lead to when they arrive in reads of `readSize`.
inline Names decodeStream(std::string_view bytes, std::size_t readSize)
{
    CallLog log;
    FrameStream stream;
    for (std::size_t at = 0; at < bytes.size() && !stream.isCorrupt(); at += readSize)
    {
        stream.append(bytes.substr(at, readSize));
        while (const auto frame = stream.next())
        {
            if (const auto* response = std::get_if<response_struct>(&*frame))
                deliverResponse(log.everywhere(), *response);
            else
                handleNotify(log.everywhere(), std::get<notify_struct>(*frame), false);
        }
    }
    if (stream.isCorrupt())
        log.calls.emplace_back("corrupt");
    return log.take();
}

} // namespace RoomService
