#pragma once

#include "engine/scene/event.h"
#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

/// One value of a profile, under a 16-bit code. It has a full byte form, an update form (what changed) and a text form.
class IObservableProperty {
public:
    explicit IObservableProperty(std::int16_t key) : Key(key) {}
    virtual ~IObservableProperty() = default;

    virtual Bytes ToBytes() const = 0;
    virtual void FromBytes(ByteView data) = 0;
    virtual std::string SerializeToString() const = 0;
    virtual void DeserializeFromString(const std::string& text) = 0;
    virtual Bytes GetUpdates() const { return ToBytes(); }
    /// Raises `OnDirty` once.
    virtual void ApplyUpdates(ByteView data) = 0;
    /// Applies them so that they are part of this property's own updates, for passing on.
    virtual void RelayUpdates(ByteView data) { ApplyUpdates(data); }
    virtual void ClearUpdates() {}

    void MarkDirty() { OnDirty.Raise(*this); }

    const std::int16_t Key;
    /// At every changing call, also one that leaves the value as it was.
    Event<IObservableProperty&> OnDirty;
};

/// A number that changes by whole amounts.
template <class Number>
class ObservableNumber final : public IObservableProperty {
public:
    explicit ObservableNumber(std::int16_t key, Number initial = 0) : IObservableProperty(key), value(initial) {}

    Number Value() const { return value; }
    void Set(std::int32_t amount) { Store(static_cast<Number>(amount)); }
    void Add(std::int32_t amount) { Store(static_cast<Number>(Wide(value) + amount)); }
    /// Subtracts the amount if there is that much.
    bool TryTake(std::int32_t amount) {
        if (value < static_cast<Number>(amount)) return false;
        Store(static_cast<Number>(Wide(value) - amount));
        return true;
    }

    Bytes ToBytes() const override { return Networking::ToBytes(value); }
    void FromBytes(ByteView data) override { value = Networking::FromBytes<Number>(data); }
    std::string SerializeToString() const override;
    void DeserializeFromString(const std::string& text) override;
    void ApplyUpdates(ByteView data) override { Store(Networking::FromBytes<Number>(data)); }

private:
    /// Sums are taken in this type, so that an overflow wraps.
    using Wide = std::conditional_t<std::is_integral_v<Number>, std::int64_t, double>;

    void Store(Number newValue) {
        value = newValue;
        MarkDirty();
    }

    Number value;
};

using ObservableInt = ObservableNumber<std::int32_t>;
using ObservableFloat = ObservableNumber<float>;

class ObservableString final : public IObservableProperty {
public:
    explicit ObservableString(std::int16_t key, std::string initial = {})
        : IObservableProperty(key), value(std::move(initial)) {}

    const std::string& Value() const { return value; }
    void Set(std::string text) {
        value = std::move(text);
        MarkDirty();
    }

    Bytes ToBytes() const override { return {value.begin(), value.end()}; }
    /// Unlike the other kinds', this raises `OnDirty`.
    void FromBytes(ByteView data) override { Set(DecodeText(data)); }
    std::string SerializeToString() const override { return value; }
    void DeserializeFromString(const std::string& text) override { value = text; }
    void ApplyUpdates(ByteView data) override { FromBytes(data); }

private:
    std::string value;
};

/// A map whose update form lists each set and removal since `ClearUpdates`. Loading merges into what it holds.
template <class MapKey, class Value>
class ObservableMap final : public IObservableProperty {
public:
    using Map = Dictionary<MapKey, Value>;

    explicit ObservableMap(std::int16_t key, Map initial = {})
        : IObservableProperty(key), entries(std::move(initial)) {}

    std::vector<typename Map::Entry> Pairs() const { return {entries.begin(), entries.end()}; }
    /// No value removes the key.
    void SetValue(const MapKey& key, std::optional<Value> value);
    void Remove(const MapKey& key) { SetValue(key, std::nullopt); }

    Bytes ToBytes() const override { return Networking::ToBytes(entries); }
    void FromBytes(ByteView data) override { entries = Networking::FromBytes(data, entries); }
    /// A JSON object.
    std::string SerializeToString() const override;
    void DeserializeFromString(const std::string& text) override;
    Bytes GetUpdates() const override { return Networking::ToBytes(changes); }
    void ApplyUpdates(ByteView data) override;
    void RelayUpdates(ByteView data) override;
    void ClearUpdates() override { changes.clear(); }

    // Part of the framework's interface for its callers; nothing in this program calls these.
    /// Empty or 0 when absent.
    Value GetValue(const MapKey& key) const { return entries.GetOr(key); }
    std::vector<Value> Values() const { return entries.Values(); }
    const Map& UnderlyingDictionary() const { return entries; }

private:
    struct Change {
        MapKey key{};
        std::optional<Value> value;

        void ToBinaryWriter(EndianBinaryWriter& writer) const;
        void FromBinaryReader(EndianBinaryReader& reader);
    };
    void Apply(const Change& change);

    Map entries;
    std::vector<Change> changes;
};

using ObservableDictionary = ObservableMap<std::string, std::string>;
using ObservableDictionaryInt = ObservableMap<std::int32_t, std::int32_t>;
using ObservableDictStringFloat = ObservableMap<std::string, float>;
using ObservableDictStringInt = ObservableMap<std::string, std::int32_t>;

}  // namespace Lattice::MasterServer
