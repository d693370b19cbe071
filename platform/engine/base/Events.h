#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// A function that may take its one argument or ignore it, so that `[this] { ... }` serves as well as
/// `[this](Arg) { ... }`.
template <class Arg>
class Callback : public std::function<void(Arg)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_v<F&, Arg> && !std::is_same_v<F, Callback>) Callback(F function)
        : std::function<void(Arg)>(std::move(function)) {}
    template <class F>
    requires(std::is_invocable_v<F&> && !std::is_invocable_v<F&, Arg>) Callback(F function)
        : std::function<void(Arg)>([function = std::move(function)](Arg) mutable { function(); }) {}
};

using EventHandler = Callback<Object*>;

/// Keeps a listener registered for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }

    void reset();
    explicit operator bool() const { return listener_ != nullptr; }

private:
    friend class Events;
    struct Listener;
    std::shared_ptr<Listener> listener_;
};

/// Named events: synchronous, re-entrant, lower priority first and equal priority in order of arrival. A listener
/// added in mid-dispatch hears the next event; one removed in mid-dispatch hears no more.
class Events {
public:
    Subscription listen(std::string_view name, EventHandler handler, int priority = 0);
    void dispatch(std::string_view name, Object* data = nullptr);

private:
    friend class Subscription;
    std::map<std::string, std::vector<std::shared_ptr<Subscription::Listener>>, std::less<>> listeners_;
};

Events& events();

} // namespace engine
