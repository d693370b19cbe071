#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

/// A text, which is also how every parsed number and flag arrives.
class String final : public Object {
public:
    explicit String(std::string text) : text_(std::move(text)) {}
    static String* create(std::string text) { return make<String>(std::move(text)); }

    const std::string& text() const { return text_; }
    /// The leading number, clamped to the type's range; 0 when there is none. "1.500000" reads as 1.
    int asInt() const;
    std::int64_t asInt64() const;
    /// Always finite.
    double asDouble() const;
    float asFloat() const;
    /// False for "", "0" and "false".
    bool asBool() const;

private:
    std::string text_;
};

/// Any plain value, wrapped to travel as event data, a payload or user data.
template <class T>
class Boxed : public Object {
public:
    explicit Boxed(T value) : value_(std::move(value)) {}
    static Boxed* create(T value) { return make<Boxed>(std::move(value)); }
    const T& value() const { return value_; }

private:
    T value_;
};
using Integer = Boxed<int>;
using Bool = Boxed<bool>;
using Float = Boxed<float>;

/// The value in a `Boxed<T>`, or `fallback` for null and any other kind.
template <class T>
T unbox(const Object* object, T fallback = {}) {
    const auto* boxed = cast<Boxed<T>>(object);
    return boxed ? boxed->value() : fallback;
}
/// The text of a `String`; empty for null and any other kind.
std::string textOf(const Object* object);

/// A shared list of objects. Null is never stored.
class Array final : public Object {
public:
    static Array* create() { return make<Array>(); }

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    /// Null out of range.
    Object* at(int index) const { return index >= 0 && index < size() ? items_[index].get() : nullptr; }
    template <class T>
    T* get(int index) const {
        return cast<T>(at(index));
    }
    /// The items of kind `T`, in order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (const auto& item : items_)
            if (T* match = cast<T>(item)) found.push_back(match);
        return found;
    }
    /// -1 when absent.
    int indexOf(const Object* item) const;

    void add(Object* item) { insert(size(), item); }
    void addText(std::string text);
    void insert(int index, Object* item);
    void removeAt(int index);
    void remove(const Object* item) { removeAt(indexOf(item)); }
    void clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Ref<Object>> items_;
};

/// A shared map in insertion order; a key set again moves last. An integer key is its decimal text.
class Dictionary final : public Object {
public:
    using Entry = std::pair<std::string, Ref<Object>>;

    static Dictionary* create() { return make<Dictionary>(); }

    int size() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    Object* find(std::string_view key) const;
    Object* find(int key) const { return find(std::to_string(key)); }
    /// Null when the member is missing or of another kind.
    template <class T, class Key>
    T* get(const Key& key) const {
        return cast<T>(find(key));
    }
    Dictionary* dictionary(std::string_view key) const { return get<Dictionary>(key); }
    Array* array(std::string_view key) const { return get<Array>(key); }

    /// Readers of a `String` (or boxed) member, with a fallback for one that is missing or of another kind.
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    int integer(std::string_view key, int fallback = 0) const;
    double number(std::string_view key, double fallback = 0) const;
    bool flag(std::string_view key, bool fallback = false) const;

    /// Null removes the key.
    void set(std::string_view key, Object* value);
    void set(int key, Object* value) { set(std::to_string(key), value); }
    void setText(std::string_view key, std::string text);
    void remove(std::string_view key);
    void clear() { entries_.clear(); }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

/// How many nodes a frame takes off the trees that wait to be freed. A thousand of a league file's take about a tenth
/// of a millisecond, a third at most on a busy machine, and its whole tree (some 50,000) is gone in about a second.
inline constexpr int kNodesFreedPerFrame = 1000;
/// Lets go of a large tree of dictionaries and arrays over the coming frames instead of at once. A node that
/// something else still holds is only let go of, and stays whole. Main thread only, as are the counts.
void freeOverFrames(Ref<const Object> tree);
/// Takes up to `budget` nodes off the trees that wait: each one that nothing else holds is taken apart, its children
/// left to wait in its place, so that no node frees a whole tree under it. How many it took. The director calls it
/// every frame.
int freeSomeWaiting(int budget = kNodesFreedPerFrame);
/// Frees at once all that waits: on going to the background or quitting, and when the engine is cleared.
void freeAllWaiting();
/// Whether a tree waits to be freed.
bool isFreeingWaiting();

} // namespace engine
