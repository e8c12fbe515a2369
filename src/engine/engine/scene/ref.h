#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Something that weak references can point at: objects, components, and any class that owns listeners.
/// Main thread only.
class Trackable {
public:
    Trackable();
    /// A copy is a thing of its own: references to the original do not follow it.
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable();

private:
    friend class Lifeline;
    std::uint32_t* generation;
};

/// Tells whether a `Trackable` still exists. Safe to keep for ever, also in a static.
class Lifeline {
public:
    constexpr Lifeline() = default;
    explicit Lifeline(const Trackable& subject) : cell(subject.generation), generation(*cell) {}

    bool Alive() const { return cell != nullptr && *cell == generation; }
    bool operator==(const Lifeline&) const = default;

private:
    const std::uint32_t* cell = nullptr;
    std::uint32_t generation = 0;
};

[[noreturn]] void ThrowEmptyRef();

/// A weak reference. It tests false when empty or once its subject is destroyed, and using it then throws.
/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& subject) : pointer(&subject), life(subject) {}
    Ref(T* subject) : pointer(subject), life(subject ? Lifeline(*subject) : Lifeline()) {}
    /// Points at `part`, which lives as long as `owner`: one of its interfaces, say.
    Ref(T* part, const Trackable& owner) : pointer(part), life(owner) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), life(other.Life()) {}

    /// The subject, or null.
    T* Get() const { return life.Alive() ? pointer : nullptr; }
    Lifeline Life() const { return life; }
    explicit operator bool() const { return life.Alive(); }

    T* operator->() const {
        if (!life.Alive()) ThrowEmptyRef();
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// All empty and dead references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* pointer = nullptr;
    Lifeline life;
};

/// A copy to walk while the loop's body may change the list.
template <class T>
std::vector<T> Snapshot(const std::vector<T>& list) {
    return list;
}
