/*
 * Keeps, for each event name, a list of listeners sorted by priority. `listen` hands back a
 * `Subscription` that shares ownership of the listener, and resetting or destroying it takes the
 * listener off its list. `dispatch` walks a copy of the list.
 */
#include "engine/base/Events.h"

#include <algorithm>

namespace engine {

struct Subscription::Listener {
    EventHandler handler;
    int priority;
    /// The list that holds it; null once removed.
    std::vector<std::shared_ptr<Listener>>* list;
};

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        listener_ = std::move(other.listener_);
    }
    return *this;
}

void Subscription::reset() {
    // `list` becomes null before the erase, which is how a dispatch still walking its copy knows
    // to skip this listener.
    if (const auto listener = std::move(listener_)) std::erase(*std::exchange(listener->list, nullptr), listener);
}

Subscription Events::listen(std::string_view name, EventHandler handler, int priority) {
    auto& list = listeners_[std::string(name)];
    Subscription subscription;
    subscription.listener_ = std::make_shared<Subscription::Listener>(std::move(handler), priority, &list);
    // Stops at the first strictly greater priority: a new 0 among 0, 0, 5 lands just before the 5.
    const auto later = std::ranges::find_if(list, [&](const auto& other) { return other->priority > priority; });
    list.insert(later, subscription.listener_);
    return subscription;
}

void Events::dispatch(std::string_view name, Object* data) {
    const auto found = listeners_.find(name);
    if (found == listeners_.end()) return;
    // A listener may drop the sender's last hold on the data, or change the list.
    const Ref<Object> held = data && data->isOwned() ? data : nullptr;
    const auto listeners = found->second;
    for (const auto& listener : listeners)
        if (listener->list && listener->handler) listener->handler(data);
}

Events& events() {
    static auto* instance = new Events;
    return *instance;
}

} // namespace engine
