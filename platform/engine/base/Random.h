#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace engine {

/// The one source of chance. Differently seeded at each launch unless `seed` is called.
class Random {
public:
    explicit Random(std::uint32_t seed) : generator_(seed) {}
    void seed(std::uint32_t seed) { generator_.seed(seed); }

    /// 0 to `count` - 1; 0 when `count` is not positive.
    int below(int count);
    /// `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high) { return low + below(high - low + 1); }
    /// From 0 up to, but not including, 1.
    double unit();
    /// True in `chance` draws of a hundred.
    bool percent(int chance) { return below(100) < chance; }

    /// `items` must not be empty.
    const auto& pick(const auto& items) { return items[below(static_cast<int>(items.size()))]; }
    void shuffle(auto& items) {
        for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
            std::swap(items[last], items[below(last + 1)]);
    }

private:
    std::mt19937 generator_;
};

/// Write `engine::random()` in full: the C library has a `random` too.
Random& random();

} // namespace engine
