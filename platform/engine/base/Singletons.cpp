#include "engine/base/Singletons.h"

#include <vector>

namespace engine {

namespace {

std::vector<std::function<void()>>& ends() {
    static auto* const all = new std::vector<std::function<void()>>;
    return *all;
}

} // namespace

void endOnReset(std::function<void()> end) {
    ends().push_back(std::move(end));
}

void resetSingletons() {
    // An ending may use, and so make again, a singleton that has already ended: that one ends in the next round.
    while (!ends().empty()) {
        const std::function<void()> end = std::move(ends().back());
        ends().pop_back();
        end();
    }
}

} // namespace engine
