#pragma once

#include <memory>
#include <utility>

/// A member for objects that wait for answers from outside: a callback it guards does nothing once the owner is gone.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Callback>
    auto guard(Callback a_callback) const {
        return [alive = std::weak_ptr(m_ptrAlive), callback = std::move(a_callback)](const auto&... a_arguments) {
            if (!alive.expired()) callback(a_arguments...);
        };
    }

    /// Drops the answers to everything asked so far.
    void cancelPending() { m_ptrAlive = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> m_ptrAlive = std::make_shared<bool>();
};
