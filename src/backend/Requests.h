#pragma once

#include "backend/RequestFields.h"
#include "data/Keys.h"

#include <functional>
#include <string>

/// How a request ended.
struct Reply
{
    enum Outcome
    {
        /// No answer, or an HTTP status other than 200.
        FAILED,
        /// An answer whose "status" is not true.
        REFUSED,
        ACCEPTED
    };

    Outcome outcome = FAILED;
    /// For the readers of `backend/Replies.h`.
    std::string body;

    bool isAccepted() const { return outcome == ACCEPTED; }
};

/// Runs on the main thread, and only for the latest request of its kind. A screen wraps its handler in `whileOnStage`.
using ReplyHandler = std::function<void(const Reply&)>;

/// A kind of backend request. Its fields are read from the store when it is sent.
struct BackendRequest
{
    const char* name;
    /// Holds the tag of the latest request of this kind; its own text is the base of that tag.
    TextKey tagKey;
    std::string (*fields)() = nullptr;
};

inline constexpr BackendRequest REQ_CHECK_SERVER{"CheckServerIsOn", KEY_REQ_CHECK_SERVER};
inline constexpr BackendRequest REQ_RECENT_VERSION{"GetRecentVersion2", KEY_REQ_RECENT_VERSION};
inline constexpr BackendRequest REQ_CREATE_USER{"CreateNewUser", KEY_REQ_CREATE_USER, RequestFields::userName};
inline constexpr BackendRequest REQ_SAVE_USER_DATA{"SaveUserData", KEY_REQ_SAVE_USER_DATA, RequestFields::profile};
inline constexpr BackendRequest REQ_SAVE_USER_DATA_FB{"SaveUserData", KEY_REQ_SAVE_USER_DATA_FB,
                                                      RequestFields::profile};
inline constexpr BackendRequest REQ_GLOBAL_BOARD{"GetTopGlobalPlayers", KEY_REQ_GLOBAL_BOARD,
                                                 RequestFields::globalBoard};
/// The backend knows this request by its misspelt name.
inline constexpr BackendRequest REQ_COUNTRY_BOARD{"GetTopCountryPalyers", KEY_REQ_COUNTRY_BOARD,
                                                  RequestFields::countryBoard};
inline constexpr BackendRequest REQ_FRIENDS_BOARD{"GetTopFacebookFriends", KEY_REQ_FRIENDS_BOARD,
                                                  RequestFields::friendsBoard};
inline constexpr BackendRequest REQ_LINK_FACEBOOK{"LinkFaceBookWithUser", KEY_REQ_LINK_FACEBOOK,
                                                  RequestFields::facebookLink};
inline constexpr BackendRequest REQ_LINK_FACEBOOK_SETTINGS{"LinkFaceBookWithUser", KEY_REQ_LINK_FACEBOOK_SETTINGS,
                                                           RequestFields::facebookLink};

/// The one request that goes to the time service instead.
struct TimeRequest
{
    const char* tagBase;
    TextKey tagKey;
};

inline constexpr TimeRequest REQ_GLOBAL_UTC_TIME{"TAG_GLOBAL_UTC_TIME", KEY_LAST_REQUEST_TAG};

namespace Utils
{
void sendRequest(const BackendRequest& request, ReplyHandler onReply);

/// The reply is accepted if it holds a usable time, for `anchorClock`, and failed otherwise.
void sendRequest(const TimeRequest& request, ReplyHandler onReply);

/// Sends the profile and ignores the reply: the next occasion sends all of it again.
void saveUserData();
} // namespace Utils
