// Feeds arbitrary bytes to the room client's stream decoder. They must make the same calls however they are cut up.
//     scripts/build fuzz fuzz-RoomStream && build-fuzz/bin/fuzz-RoomStream -dict=tests/fuzz/RoomStream.dict

#include "tests/multiplayer/StreamDecoding.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (RoomService::decodeStream(bytes, 1) != RoomService::decodeStream(bytes, size))
        std::abort();
    return 0;
}
