/*
 * Composes the reply from the account that runs the game: the id comes from a hash of user id and
 * host name, the first name from the login name.
 */
#include "hosts/desktop/DesktopIdentity.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>

namespace
{
constexpr std::size_t SMALLEST_ID = 100'000'000'000'000;

/// The account's name, capitalised, up to the first character that is not a plain letter.
std::string firstName()
{
    const passwd* account = getpwuid(getuid());
    std::string name = account ? account->pw_name : "";
    name.erase(std::ranges::find_if_not(name, [](unsigned char c) { return std::isalpha(c) != 0; }), name.end());
    // The login "jo3smith" gives "Jo". One that starts with a digit, or an account that is not
    // found, leaves nothing.
    if (name.empty())
        return "Player";
    name.front() = static_cast<char>(std::toupper(name.front()));
    return name;
}

std::size_t accountId()
{
    std::array<char, HOST_NAME_MAX + 1> host{};
    // The array is zeroed and one longer than the limit passed, so the name stays terminated.
    gethostname(host.data(), HOST_NAME_MAX);
    // The remainder is below SMALLEST_ID, so the sum has 15 digits whatever the hash.
    return SMALLEST_ID + std::hash<std::string>()(fmt::format("{}@{}", getuid(), host.data())) % SMALLEST_ID;
}
} // namespace

std::string desktopIdentity()
{
    return fmt::format(R"({{"id":"{}","first_name":"{}","picture":{{"data":{{"url":""}}}},"friends":{{"data":[]}}}})",
                       accountId(), firstName());
}
