#pragma once

#include <functional>
#include <utility>

namespace engine {

/// The game's controllers and managers are made on first use and live to the end of the process. Each says here how it
/// ends, so that the process can be made as good as new: a test leaves nothing of itself to the next.
void endOnReset(std::function<void()> end);

/// Ends `instance`, which a first use has just set, on the next reset. It is null again afterwards.
template <class T>
T* endOnReset(T*& instance) {
    endOnReset([&instance] { delete std::exchange(instance, nullptr); });
    return instance;
}

/// Ends every one of them, the newest first, so that the next use makes it afresh.
void resetSingletons();

} // namespace engine
