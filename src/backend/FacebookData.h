#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The player's Facebook identity as it is stored. A copy can wait for the outcome of a link, and be saved then.
struct FacebookData
{
    std::string id;
    std::string firstName;
    /// Percent-encoded.
    std::string picture;
    /// The fields of the request for the friends board.
    std::string friends;

    static FacebookData stored();
    /// Nothing if the id, the name or the picture is missing. A reply without friends keeps the stored ones.
    static std::optional<FacebookData> fromGraphReply(std::string_view reply);

    void save() const;

    bool operator==(const FacebookData&) const = default;
};

namespace Utils
{
/// Whether the profile has a Facebook id, which says nothing of a login being active on this device.
bool isLoggedIn();
} // namespace Utils
