/*
 * Parses keyed values from text and works out the value at a given time. The constructor cuts the
 * text at spaces and colons and keeps the keys in order of time, which the binary search in at
 * relies on. PlacementKeys::apply puts the values of each channel on top of a setup placement, and
 * Placement::blended mixes two placements.
 */
#include "skeleton/Keys.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Starts at 0 and ends at 1 but goes past the target on the way: at t = 0.5 it gives 1 + 0.25 *
// 0.35 = 1.0875, and its peak is about 1.1.
float overshoot(float t) {
    constexpr float kSwing = 1.7F;
    const float left = t - 1;
    return 1 + left * left * ((kSwing + 1) * left + kSwing);
}

// The curve of a key shapes the way towards it from the key before. "step" therefore holds the old
// value until the new key's time is reached.
constexpr std::array<std::pair<std::string_view, float (*)(float)>, 6> kCurves{{
    {"linear", [](float t) { return t; }},
    {"step", [](float) { return 0.0F; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"back", overshoot},
}};

/// Removes and returns what precedes the first `separator`, or all that is left.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    // Without a separator everything was taken, and the limit keeps the extra 1 from going past
    // the end.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

float toNumber(std::string_view text) {
    float number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole field must be a number, so "12px" fails, as does the empty field that a double
    // space leaves. from_chars also accepts "inf" and "nan", hence the last test.
    if (error != std::errc{} || end != text.end() || !std::isfinite(number))
        throw std::runtime_error("\"" + std::string(text) + "\" is not a number");
    return number;
}

} // namespace

Keys::Keys(std::string_view text) {
    while (!text.empty()) {
        std::string_view fields = takeUntil(text, ' ');
        const float time = toNumber(takeUntil(fields, ':'));
        const float value = toNumber(takeUntil(fields, ':'));
        const auto* curve =
            std::ranges::find(kCurves, fields.empty() ? "linear" : fields, &decltype(kCurves)::value_type::first);
        if (curve == kCurves.end()) throw std::runtime_error("no curve \"" + std::string(fields) + "\"");
        // Equal times are allowed and make a jump: with "0:0 1:5 1:9" the value nears 5 and is 9
        // from time 1 on.
        if (!keys_.empty() && time < keys_.back().time) throw std::runtime_error("keys are out of order");
        keys_.push_back({time, value, curve->second});
    }
}

float Keys::at(double time) const {
    const auto now = static_cast<float>(time);
    const auto next = std::ranges::upper_bound(keys_, now, {}, &Key::time);
    // Before the first key its value holds, as the last one's does after the end. With no keys
    // there is nothing to point at, so callers test empty() first.
    if (next == keys_.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys_.end()) return last.value;
    // The search puts now at or after last and before next, so the divisor is above zero. For "0:0
    // 0.25:12:out 1:0" at 0.125 the share is 0.5, "out" makes it 0.75, and the value is 9.
    return std::lerp(last.value, next->value, next->curve((now - last.time) / (next->time - last.time)));
}

Placement Placement::blended(const Placement& other, float share) const {
    constexpr float kFullTurn = 360;
    return {std::lerp(x, other.x, share),
            std::lerp(y, other.y, share),
            rotation + std::remainder(other.rotation - rotation, kFullTurn) * share,
            std::lerp(scaleX, other.scaleX, share),
            std::lerp(scaleY, other.scaleY, share),
            std::lerp(opacity, other.opacity, share)};
}

void PlacementKeys::apply(double time, const Placement& setup, Placement& pose) const {
    // Members without keys keep what the pose already holds, not the setup's value, so the caller
    // has to fill the pose beforehand.
    if (!x.empty()) pose.x = setup.x + x.at(time);
    if (!y.empty()) pose.y = setup.y + y.at(time);
    if (!rotation.empty()) pose.rotation = setup.rotation + rotation.at(time);
    if (!scaleX.empty()) pose.scaleX = setup.scaleX * scaleX.at(time);
    if (!scaleY.empty()) pose.scaleY = setup.scaleY * scaleY.at(time);
    if (!opacity.empty()) pose.opacity = opacity.at(time);
}

} // namespace engine
