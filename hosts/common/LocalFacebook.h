#pragma once

#include "platform/host/FacebookPlugin.h"
#include "platform/system/Subscription.h"

#include <optional>
#include <vector>

/// A Facebook plug-in that contacts nobody. A login yields a Graph reply, which it keeps in the store, so that the
/// login lasts across launches, and gives back for every Graph request.
class LocalFacebook : public engine::FacebookPlugin
{
public:
    /// Asked at each login for the Graph reply of whoever logs in; nothing stands for a refusal.
    using Identity = std::function<std::optional<std::string>()>;

    explicit LocalFacebook(Identity identity) : identity(std::move(identity)) {}

    bool isLoggedIn() const override;
    void login(const std::string& permissions, Handler handler) override;
    void requestGraph(const std::string& path, Method method, const Parameters& parameters, Handler handler) override;
    void logout() override;

private:
    void nextFrame(std::function<void()> work);
    void doPendingWork();

    Identity identity;
    std::vector<std::function<void()>> pendingWork;
    engine::Subscription update;
};
