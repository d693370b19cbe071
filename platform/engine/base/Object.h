#pragma once

#include <concepts>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Base of everything that is shared by reference. Counted by `Ref`; main thread only.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;

    /// False for an object that lives on the stack or as a member.
    bool isOwned() const { return owners_ > 0; }
    /// Whether a `Ref` or the release pool holds it besides the caller's one `Ref`.
    bool isShared() const { return owners_ > 1; }
    /// Whether its destructor is running.
    bool isDying() const;

protected:
    /// A copy is a new object with no owners yet.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    template <class T>
    friend class Ref;

    void retain() const { ++owners_; }
    void release() const;

    mutable int owners_ = 0;
};

/// The one owning handle. Converts to and from a plain pointer, which merely borrows. A member `Ref<T>` may name a
/// forward-declared `T`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), counted_(object) { retain(); }
    Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { retain(); }
    Ref(Ref&& other) noexcept
        : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }

private:
    void retain() const {
        if (counted_) counted_->retain();
    }

    T* object_ = nullptr;
    const Object* counted_ = nullptr;
};

/// Keeps `object` alive until the end of the frame.
void keepUntilFrameEnd(const Object* object);
/// Lets go of everything kept for this frame. The director calls it; tests and benchmarks may too.
void drainReleasePool();

/// A new object that lives to the end of the frame, or for as long as a `Ref` or a parent node holds it.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    keepUntilFrameEnd(object);
    return object;
}

/// `make`, then `init(args...)`; null when that fails.
template <class T, class... Args>
T* makeInitialised(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

/// The checked cast for event data, payloads and children: null, or the wrong kind, reads as null. An object of a
/// final class, such as a parsed file's texts, dictionaries and lists, is told by its type alone, which costs a small
/// part of a search of its bases: reading the records of a career casts every leaf of its files.
template <class T>
T* cast(Object* object) {
    if constexpr (std::is_final_v<T>)
        return object && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
    else
        return dynamic_cast<T*>(object);
}
template <class T>
const T* cast(const Object* object) {
    if constexpr (std::is_final_v<T>)
        return object && typeid(*object) == typeid(T) ? static_cast<const T*>(object) : nullptr;
    else
        return dynamic_cast<const T*>(object);
}
template <class T, class U>
T* cast(const Ref<U>& object) {
    return dynamic_cast<T*>(object.get());
}

} // namespace engine
