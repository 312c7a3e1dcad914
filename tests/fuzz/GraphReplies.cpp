// Takes any bytes for a Facebook Graph reply, and sends on what was stored of them.

#include "backend/FacebookData.h"
#include "backend/Json.h"
#include "backend/Player.h"
#include "tests/fuzz/Require.h"
#include "tests/support/TestSystem.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TestSystem system;
    // The system outlives each input, so what the previous one stored is cleared before the check
    // that an unusable reply stores nothing.
    FacebookData().save();

    const bool isUsable = Player::fillInFBDataFromJSON(std::string(data, data + size));
    const FacebookData stored = FacebookData::stored();
    if (!isUsable)
    {
        require(stored == FacebookData(), "an unusable reply stores nothing");
        return 0;
    }

    // Each stored friend contributes one "&" and one "[", so a name that smuggled in either
    // character would make the counts differ.
    const auto fieldCount = std::ranges::count(stored.friends, '&');
    require(fieldCount <= 99 && fieldCount == std::ranges::count(stored.friends, '['), "a friend is one field");

    const std::string profile = Player().getThisPlayerJSON();
    rapidjson::Document strict;
    // By default RapidJSON doesn't check the encoding inside strings; this flag makes bad UTF-8 a
    // parse error.
    strict.Parse<rapidjson::kParseValidateEncodingFlag>(profile);
    require(!strict.HasParseError() && Player::isWholeProfile(strict), "the profile is valid JSON");
    require(profile.find('\\') == std::string::npos, "the profile needs no escapes");
    return 0;
}
