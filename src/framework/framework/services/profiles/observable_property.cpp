/*
 * Holds the text forms of numbers and maps, and the way maps change. A map keeps its current
 * entries beside an ordered list of changes; SetValue and RelayUpdates add to both, while
 * ApplyUpdates and text loading touch just the entries. The updating calls raise OnDirty once at
 * their end; text loading raises none.
 */
#include "framework/services/profiles/observable_property.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Lattice::MasterServer {
namespace {

constexpr std::uint8_t kSetOperation = 0;
constexpr std::uint8_t kRemoveOperation = 1;

template <class T>
T Parse(const std::string& text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else {
        T value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
        // would otherwise pass as 12. Empty or out-of-range text also throws.
        if (error != std::errc() || end != text.data() + text.size())
            throw std::invalid_argument("Not a number: " + text);
        return value;
    }
}

}  // namespace

template <class Number>
std::string ObservableNumber<Number>::SerializeToString() const {
    return fmt::to_string(value);
}

template <class Number>
void ObservableNumber<Number>::DeserializeFromString(const std::string& text) {
    value = Parse<Number>(text);
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::SetValue(const MapKey& key, std::optional<Value> value) {
    // Setting a key to 1 and then to 2 leaves two changes, replayed in that order by the receiver,
    // which ends at 2.
    Apply(changes.emplace_back(key, std::move(value)));
    MarkDirty();
}

template <class MapKey, class Value>
std::string ObservableMap<MapKey, Value>::SerializeToString() const {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) object[fmt::to_string(key)] = value;
    return object.dump();
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::DeserializeFromString(const std::string& text) {
    const auto object = nlohmann::ordered_json::parse(text);
    // Keys that the text lacks keep their values. A name or value that does not convert throws,
    // with the earlier ones already set.
    for (const auto& [name, value] : object.items()) entries[Parse<MapKey>(name)] = value.template get<Value>();
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::ApplyUpdates(ByteView data) {
    for (const auto& change : Networking::FromBytes<std::vector<Change>>(data)) Apply(change);
    MarkDirty();
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::RelayUpdates(ByteView data) {
    for (const auto& change : Networking::FromBytes<std::vector<Change>>(data)) Apply(changes.emplace_back(change));
    MarkDirty();
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::Apply(const Change& change) {
    if (change.value) {
        entries[change.key] = *change.value;
    } else {
        entries.Remove(change.key);
    }
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::Change::ToBinaryWriter(EndianBinaryWriter& writer) const {
    writer.Write(value ? kSetOperation : kRemoveOperation);
    Write(writer, key);
    if (value) Write(writer, *value);
}

template <class MapKey, class Value>
void ObservableMap<MapKey, Value>::Change::FromBinaryReader(EndianBinaryReader& reader) {
    const auto operation = reader.Read<std::uint8_t>();
    Read(reader, key);
    // An operation byte other than 1 is read as a set, with a value expected after the key.
    if (operation != kRemoveOperation) Read(reader, value.emplace());
}

// The member bodies above are compiled only for these types; a further combination needs its own
// line here to link.
template class ObservableNumber<std::int32_t>;
template class ObservableNumber<float>;
template class ObservableMap<std::string, std::string>;
template class ObservableMap<std::int32_t, std::int32_t>;
template class ObservableMap<std::string, float>;
template class ObservableMap<std::string, std::int32_t>;

}  // namespace Lattice::MasterServer
