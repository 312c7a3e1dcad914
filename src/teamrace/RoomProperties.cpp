/*
 * Writes a team race room as flat text properties and reads it back. Writers and readers share the
 * key names below, and the slot keys are formed from patterns, so slot 3 uses horseNum_3. A new
 * room is built by claiming each slot for an empty team, and a later claim gives new values for
 * the same three keys.
 */
#include "teamrace/RoomProperties.h"

#include "data/Numbers.h"
#include "data/PackedNumbers.h"
#include "data/Strings.h"
#include "data/Text.h"

namespace
{

constexpr const char* TRACK = "trackNum";
constexpr const char* START_TIME = "startTime";
constexpr const char* CLOSED = "isGameStarted";
constexpr const char* HORSE_OF_SLOT = "horseNum_%d";
constexpr const char* JOCKEY_OF_SLOT = "jockeyNum_%d";
constexpr const char* NAME_OF_SLOT = "playerName_%d";

/// The longest name that a player can type, in the widest UTF-8 characters.
constexpr std::size_t MAX_NAME_BYTES = std::size_t{4} * GameConstants::NAME_LENGTH;

// The result points into the map's own text, so it holds only while the properties live and that
// entry is unchanged.
const char* valueOf(const RoomService::Properties& properties, const std::string& key)
{
    const auto found = properties.find(key);
    return found == properties.end() ? "" : found->second.c_str();
}

} // namespace

// A negative number on either side drops both, so horse 12 with jockey -1 runs as no pair. The
// name is cut by bytes, at a limit that a name of the permitted length cannot exceed.
Horse NamedTeam::asRunner(std::int32_t trackNumber, int lane, int league) const
{
    const TeamNumbers pair = numbers.horse >= 0 && numbers.jockey >= 0 ? numbers : TeamNumbers{};
    Horse runner = Utils::getRaceHorse(pair.horse, pair.jockey, trackNumber, lane, league);
    runner.horseNumber = pair.horse;
    runner.jockeyNumber = pair.jockey;
    runner.name = Utils::cutToBytes(name, MAX_NAME_BYTES);
    return runner;
}

namespace RoomProperties
{

Properties initial(std::int32_t trackNumber, double startTime)
{
    // Six decimals of the start time survive: 12.3456789 is read back as 12.345679.
    Properties properties{
        {TRACK, std::to_string(trackNumber)}, {CLOSED, "false"}, {START_TIME, printed("%f", startTime)}};
    for (int slot = 1; slot <= LANE_COUNT; ++slot)
        properties.merge(claim(slot, {}));
    return properties;
}

Properties claim(int slot, const NamedTeam& team)
{
    return {{printed(HORSE_OF_SLOT, slot), std::to_string(team.numbers.horse)},
            {printed(JOCKEY_OF_SLOT, slot), std::to_string(team.numbers.jockey)},
            {printed(NAME_OF_SLOT, slot), team.name}};
}

Properties closing(Properties properties)
{
    properties[CLOSED] = "true";
    return properties;
}

NamedTeam teamIn(const Properties& properties, int slot)
{
    return {.numbers = {Utils::leadingInt(valueOf(properties, printed(HORSE_OF_SLOT, slot))),
                        Utils::leadingInt(valueOf(properties, printed(JOCKEY_OF_SLOT, slot)))},
            .name = valueOf(properties, printed(NAME_OF_SLOT, slot))};
}

std::int32_t trackNumber(const Properties& properties)
{
    return Utils::leadingInt(valueOf(properties, TRACK));
}

double startTime(const Properties& properties)
{
    return Utils::leadingDouble(valueOf(properties, START_TIME));
}

bool isClosed(const Properties& properties)
{
    // The view makes this a comparison of characters, not of pointers. A missing key, or any text
    // but exactly "true", reads as open.
    return valueOf(properties, CLOSED) == std::string_view("true");
}

} // namespace RoomProperties
