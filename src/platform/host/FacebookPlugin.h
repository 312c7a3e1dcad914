#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine
{
/// The host's Facebook login. Results come on the main thread in a later frame, possibly after the screen that asked
/// has gone.
class FacebookPlugin
{
public:
    static constexpr int SUCCESS = 0;

    enum class Method
    {
        GET
    };

    using Parameters = std::map<std::string, std::string>;
    /// Given SUCCESS or an error code, and a message or the reply's text.
    using Handler = std::function<void(int result, const std::string& text)>;

    virtual ~FacebookPlugin() = default;

    /// A login lasts across launches, until logout().
    virtual bool isLoggedIn() const = 0;
    virtual void login(const std::string& permissions, Handler handler) = 0;
    virtual void requestGraph(const std::string& path, Method method, const Parameters& parameters,
                              Handler handler) = 0;
    virtual void logout() = 0;
};

/// The one that the host gave to the System.
FacebookPlugin& facebook();
} // namespace engine
