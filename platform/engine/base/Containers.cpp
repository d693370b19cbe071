/*
 * Converts texts to numbers and flags, edits and searches the lists and maps, and frees large
 * trees in slices. The maps search their entries one by one, so a lookup costs time in proportion
 * to their size. `freeOverFrames` puts a tree on one shared stack; `freeSomeWaiting` pops nodes
 * from it and pushes their children back, and `freeAllWaiting` repeats that until the stack is
 * empty.
 */
#include "engine/base/Containers.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace engine {

int String::asInt() const {
    // The parse is 64 bits wide, so "5000000000" arrives intact and is clamped to 2147483647
    // rather than wrapped.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), INT_MIN, INT_MAX));
}

std::int64_t String::asInt64() const {
    return std::strtoll(text_.c_str(), nullptr, 10);
}

double String::asDouble() const {
    const double value = std::strtod(text_.c_str(), nullptr);
    // `strtod` accepts "nan" and "inf". A NaN would pass through the clamp unchanged, so it is
    // tested for first.
    return std::isnan(value) ? 0 : std::clamp(value, -DBL_MAX, DBL_MAX);
}

float String::asFloat() const {
    return static_cast<float>(std::clamp<double>(asDouble(), -FLT_MAX, FLT_MAX));
}

bool String::asBool() const {
    return !text_.empty() && text_ != "0" && text_ != "false";
}

std::string textOf(const Object* object) {
    const auto* string = cast<String>(object);
    return string ? string->text() : std::string();
}

int Array::indexOf(const Object* item) const {
    const auto found = std::ranges::find(items_, item, &Ref<Object>::get);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void Array::addText(std::string text) {
    items_.emplace_back(new String(std::move(text)));
}

void Array::insert(int index, Object* item) {
    // An index out of range goes to the nearer end: in a list of four, -3 inserts at the front and
    // 9 appends.
    if (item) items_.emplace(items_.begin() + std::clamp(index, 0, size()), item);
}

// `at` gives null for a bad index, and then nothing happens. `remove` relies on this when
// `indexOf` returns -1.
void Array::removeAt(int index) {
    // Held until the list is whole again, since its destructor may look at the list.
    if (const Ref<Object> removed = at(index)) items_.erase(items_.begin() + index);
}

Object* Dictionary::find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    return found == entries_.end() ? nullptr : found->second.get();
}

std::string Dictionary::text(std::string_view key, std::string_view fallback) const {
    const auto* string = get<String>(key);
    return string ? string->text() : std::string(fallback);
}

int Dictionary::integer(std::string_view key, int fallback) const {
    // A boxed float gives the fallback here, while `number` reads both boxed kinds.
    const Object* member = find(key);
    const auto* string = cast<String>(member);
    return string ? string->asInt() : unbox(member, fallback);
}

double Dictionary::number(std::string_view key, double fallback) const {
    const Object* member = find(key);
    if (const auto* string = cast<String>(member)) return string->asDouble();
    if (const auto* whole = cast<Integer>(member)) return whole->value();
    if (const auto* fraction = cast<Float>(member)) return fraction->value();
    return fallback;
}

bool Dictionary::flag(std::string_view key, bool fallback) const {
    const Object* member = find(key);
    const auto* string = cast<String>(member);
    return string ? string->asBool() : unbox(member, fallback);
}

void Dictionary::set(std::string_view key, Object* value) {
    // Both may belong to the entry that is replaced.
    Entry entry{std::string(key), value};
    // Removing first keeps keys unique and moves the key to the end; with a null value the work
    // stops here.
    remove(entry.first);
    if (value) entries_.push_back(std::move(entry));
}

void Dictionary::setText(std::string_view key, std::string text) {
    set(key, new String(std::move(text)));
}

void Dictionary::remove(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &Entry::first);
    if (found == entries_.end()) return;
    // Keeps the value alive past the erase, so its destructor runs when the entries are consistent
    // again.
    const Ref<Object> removed = found->second;
    entries_.erase(found);
}

namespace {

std::vector<Ref<const Object>>& waitingToBeFreed() {
    static auto* waiting = new std::vector<Ref<const Object>>;
    return *waiting;
}

/// Moves the children of a node that nothing else holds onto the stack, so that dropping it frees it alone.
void takeApart(const Object& node, std::vector<Ref<const Object>>& stack) {
    // Nothing else holds it, so it is the stack's to change.
    if (auto* dictionary = const_cast<Dictionary*>(cast<Dictionary>(&node))) {
        // Each child gets its second hold here before `clear` drops the first; the other way
        // round, `clear` would free whole subtrees at once.
        for (const auto& [key, value] : *dictionary) stack.emplace_back(value.get());
        dictionary->clear();
    } else if (auto* array = const_cast<Array*>(cast<Array>(&node))) {
        for (const auto& item : *array) stack.emplace_back(item.get());
        array->clear();
    }
}

} // namespace

void freeOverFrames(Ref<const Object> tree) {
    if (tree) waitingToBeFreed().push_back(std::move(tree));
}

int freeSomeWaiting(int budget) {
    auto& stack = waitingToBeFreed();
    int taken = 0;
    for (; taken < budget && !stack.empty(); ++taken) {
        // Moved out and popped first, because `takeApart` pushes onto this same stack. For an
        // array of three strings and a budget of 2, the array and one string go, and two strings
        // wait.
        Ref<const Object> node = std::move(stack.back());
        stack.pop_back();
        if (!node->isShared()) takeApart(*node, stack);
    }
    return taken;
}

void freeAllWaiting() {
    while (isFreeingWaiting()) freeSomeWaiting();
}

bool isFreeingWaiting() {
    return !waitingToBeFreed().empty();
}

} // namespace engine
