#include "engine/base/Random.h"

namespace engine {

// The standard distributions differ between libraries; these give one game for one seed everywhere.
int Random::below(int count) {
    return count > 0 ? static_cast<int>(generator_() * static_cast<std::uint64_t>(count) >> 32) : 0;
}

double Random::unit() {
    return static_cast<double>(generator_()) * 0x1p-32;
}

Random& random() {
    static Random instance(std::random_device{}());
    return instance;
}

} // namespace engine
