#pragma once

#include <memory>

namespace engine
{
/// Keeps a callback registered. Destroying, overwriting or cancelling it stops the calls at once, which is safe
/// from inside any callback and after whatever made the calls has gone.
class Subscription
{
public:
    Subscription() = default;
    /// Takes the only lasting reference to a registration; whoever makes the calls holds it weakly.
    explicit Subscription(std::shared_ptr<void> registration) : registration(std::move(registration)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept = default;

    void cancel() { registration.reset(); }
    bool isActive() const { return registration != nullptr; }

private:
    std::shared_ptr<void> registration;
};
} // namespace engine
