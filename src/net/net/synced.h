#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "net/codec.h"

namespace net {

class Behaviour;

/// What a behaviour knows of its synchronised fields. The order of their declaration gives the change bits.
class SyncedField {
public:
    /// Few fields have a hook, so their owner keeps them: a field without one is the smaller for it.
    using ErasedHook = std::function<void(const void* before, const void* now)>;

    SyncedField(const SyncedField&) = delete;

    virtual void Write(Writer& writer) const = 0;
    virtual void Read(Reader& reader) = 0;
    /// The value as a change from the one that went out last, which it becomes. Every receiver must have had that.
    virtual void WriteChange(Writer& writer, ChangeFrame frame) = 0;
    virtual void ReadChange(Reader& reader, ChangeFrame frame) = 0;
    /// The value has gone out in full.
    virtual void Settle() = 0;
    /// A newcomer has the value in full: the next change is told from the value alone, on every peer.
    virtual void ForgetPace() = 0;

protected:
    explicit SyncedField(Behaviour* owner);
    ~SyncedField() = default;

    /// Raises the change bit. False until the object is spawned on this peer.
    bool NoteChange();
    void SetHook(ErasedHook hook);
    bool HasHook() const;
    void RunHook(const void* before, const void* now) const;

private:
    Behaviour& owner;
    /// Its place among the owner's fields, and so its change bit. Small, like the rest: a record's fields are read in
    /// every frame, and each that shares a cache line with the next is one miss fewer after a sleep.
    std::uint8_t index;
};

/// A field that the host writes and every client receives. Assign to it and read it like a `T`; `*field` and `->`
/// reach the value where no conversion applies, as in `fmt::format` or GLM's operators.
template <class T>
class Synced final : public SyncedField {
public:
    explicit Synced(Behaviour* owner, T initial = {}) : SyncedField(owner), value(std::move(initial)) {}
    /// `onChange` runs on each peer after the value of a spawned object has changed there.
    template <class Owner, class Method>
    Synced(Owner* owner, T initial, Method onChange) : SyncedField(owner), value(std::move(initial)) {
        SetHook([owner, onChange](const void* before, const void* now) {
            (owner->*onChange)(*static_cast<const T*>(before), *static_cast<const T*>(now));
        });
    }

    const T& Get() const { return value; }
    operator const T&() const { return value; }
    const T& operator*() const { return value; }
    const T* operator->() const { return &value; }
    bool operator==(const T& other) const requires std::is_class_v<T> { return value == other; }

    Synced& operator=(const T& next) {
        if (value == next) return *this;
        const T before = std::exchange(value, next);
        if (NoteChange() && HasHook()) RunHook(&before, &value);
        return *this;
    }
    Synced& operator=(const Synced& other) { return *this = other.value; }
    Synced& operator+=(const T& step) { return *this = value + step; }
    Synced& operator-=(const T& step) { return *this = value - step; }

private:
    void Write(Writer& writer) const override { writer.Write(value); }
    void Read(Reader& reader) override {
        *this = reader.Read<T>();
        Settle();
    }
    void WriteChange(Writer& writer, ChangeFrame frame) override {
        if constexpr (Delta<T>) {
            writer.WriteDelta(value, Likely(frame));
            Passed(frame);
            sent = value;
        } else {
            Write(writer);
        }
    }
    void ReadChange(Reader& reader, ChangeFrame frame) override {
        if constexpr (Delta<T>) {
            T next;
            reader.ReadDelta(next, Likely(frame));
            Passed(frame);
            sent = next;
            *this = next;
        } else {
            *this = reader.Read<T>();
        }
    }
    void Settle() override {
        if constexpr (Delta<T>) sent = value;
        ForgetPace();
    }
    void ForgetPace() override {
        if constexpr (kPaced) pace.Forget();
    }

    /// Positions, which move on from frame to frame, are told from where they were going.
    static constexpr bool kPaced = std::same_as<T, Vector3>;

    T Likely(ChangeFrame frame) const {
        if constexpr (kPaced) return pace.Likely(sent, frame);
        return sent;
    }
    void Passed(ChangeFrame frame) {
        if constexpr (kPaced) pace.Passed(sent, frame);
    }

    struct Nothing {};

    T value;
    /// What the receivers have: the value that went out last, which on a client may differ from its own.
    [[no_unique_address]] std::conditional_t<Delta<T>, T, Nothing> sent{};
    [[no_unique_address]] std::conditional_t<kPaced, Pace<Vector3>, Nothing> pace{};
};

}  // namespace net
