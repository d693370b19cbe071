/*
 * Holds the one pointer through which the game reaches its cloud, without owning it, and judges
 * whether text can serve as a step of a path.
 */
#include "cloud/Cloud.h"

#include <algorithm>
#include <cctype>

namespace cloud {
namespace {

constexpr std::size_t kLongestKey = 128;

Service* installedService = nullptr;

} // namespace

Service* service() {
    return installedService;
}

void install(Service* service) {
    installedService = service;
}

bool isPlainKey(const std::string& text) {
    // Takes an unsigned char because std::isalnum is undefined for negative values, which bytes
    // outside ASCII can be in a plain char.
    const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    return !text.empty() && text.size() <= kLongestKey && std::ranges::all_of(text, isPlain);
}

} // namespace cloud
