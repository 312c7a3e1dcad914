/*
 * Turns one line of input into a call on the driver or the store, and the outcome into JSON.
 * runCommand() finds a function by the first word, hands it the remaining words, commits the store
 * and checks whether the game has quit. The functions take and check their arguments before they
 * act, and throw for bad ones. runCommand() makes such an exception an error answer, so a script
 * can go on with its next line.
 */
#include "hosts/drive/Commands.h"

#include "hosts/drive/Answers.h"
#include "hosts/drive/CommandWords.h"
#include "hosts/drive/Driver.h"
#include "platform/system/Store.h"

#include <map>

namespace
{
using Command = std::string (*)(Driver&, CommandWords&);

// 366 days are 31,622,400 seconds, so a leap year fits.
constexpr double LONGEST_WAIT_SECONDS = 366 * 24 * 3600;

std::string wait(Driver& driver, CommandWords& words)
{
    const double seconds = words.number();
    words.end();
    if (seconds < 0 || seconds > LONGEST_WAIT_SECONDS)
        throw std::invalid_argument("A wait lasts from no time to a year");
    driver.wait(seconds);
    return Answers::NOTHING;
}

std::string tap(Driver& driver, CommandWords& words)
{
    const engine::Vec2 point = words.point();
    words.end();
    driver.tap(point);
    return Answers::NOTHING;
}

std::string drag(Driver& driver, CommandWords& words)
{
    const engine::Vec2 from = words.point();
    const engine::Vec2 to = words.point();
    words.end();
    driver.drag(from, to);
    return Answers::NOTHING;
}

// The action is a template argument, so each instance is a plain function that fits Command and
// the table.
template <void (Driver::*action)()>
std::string withoutArguments(Driver& driver, CommandWords& words)
{
    words.end();
    (driver.*action)();
    return Answers::NOTHING;
}

std::string type(Driver& driver, CommandWords& words)
{
    // The text runs to the end of the line with its spaces, so nothing is left for end() to check.
    // It may be empty.
    driver.type(words.rest());
    return Answers::NOTHING;
}

std::string screen(Driver& driver, CommandWords& words)
{
    words.end();
    return Answers::screen(driver.screen());
}

std::string shot(Driver& driver, CommandWords& words)
{
    const std::string file = words.rest();
    if (file.empty())
        throw std::invalid_argument("shot takes the name of a file");
    driver.shot(file);
    return Answers::NOTHING;
}

// Like set, this uses the store alone, so it works before the game is launched and does not launch
// it.
std::string get(Driver& /*driver*/, CommandWords& words)
{
    const std::string key = words.word();
    words.end();
    return Answers::text(engine::store().get(key));
}

std::string set(Driver& /*driver*/, CommandWords& words)
{
    const std::string key = words.word();
    engine::store().set(key, words.rest());
    return Answers::NOTHING;
}

std::string events(Driver& driver, CommandWords& words)
{
    words.end();
    return Answers::events(driver.takeEvents());
}

std::string video(Driver& driver, CommandWords& words)
{
    const std::string outcome = words.word();
    words.end();
    if (outcome != "watched" && outcome != "skipped")
        throw std::invalid_argument("A video is either watched or skipped");
    driver.endVideo(outcome == "watched");
    return Answers::NOTHING;
}

std::string login(Driver& driver, CommandWords& words)
{
    // The reply is passed on unread, so that a script can try the game with a malformed one.
    const std::string reply = words.rest();
    if (reply.empty())
        throw std::invalid_argument("login takes a Graph reply, or cancel");
    // The word cancel clears the reply, so the next login is refused. A reply stays until a login
    // takes it or this command replaces it.
    driver.setNextLogin(reply == "cancel" ? std::nullopt : std::optional(reply));
    return Answers::NOTHING;
}

Command commandNamed(const std::string& name)
{
    static const std::map<std::string, Command> COMMANDS{
        {"wait", wait},
        {"tap", tap},
        {"drag", drag},
        {"back", withoutArguments<&Driver::back>},
        {"type", type},
        {"screen", screen},
        {"shot", shot},
        {"get", get},
        {"set", set},
        {"events", events},
        {"video", video},
        {"login", login},
        {"background", withoutArguments<&Driver::background>},
        {"foreground", withoutArguments<&Driver::foreground>},
    };
    const auto found = COMMANDS.find(name);
    if (found == COMMANDS.end())
        throw std::invalid_argument("Unknown command: " + name);
    return found->second;
}
} // namespace

std::string runCommand(Driver& driver, std::string_view line)
{
    // Once the game has quit, every line gets this answer, even an empty or unknown one.
    if (driver.hasQuit())
        return Answers::QUIT;
    // A line that ended in CRLF still has its carriage return, which would become part of the last
    // argument.
    if (line.ends_with('\r'))
        line.remove_suffix(1);

    try
    {
        CommandWords words(line);
        const Command command = commandNamed(words.word());
        const std::string answer = command(driver, words);
        // What an answer confirms is on disk, even if the command ran no frame.
        engine::store().commit();
        // The command itself may have ended the game, and then QUIT takes the place of its answer.
        return driver.hasQuit() ? Answers::QUIT : answer;
    }
    catch (const engine::Store::Unreadable&)
    {
        // The game cannot go on: the program ends, as the game in a window does.
        throw;
    }
    catch (const std::exception& error)
    {
        return Answers::error(error.what());
    }
}
