/*
 * Turns a set of properties into lists of codes with bytes and back, in a full form and an update
 * form. A property that changes raises OnDirty, which OnDirtyProperty records in two places: one
 * for what is still to be sent, emptied by ClearUpdates, and one for what is still to be saved,
 * left to the owner. Senders call GetUpdates before ClearUpdates. The server profile adds its own
 * event and an orderly end.
 */
#include "framework/services/profiles/observable_profile.h"

namespace Lattice::MasterServer {
namespace {

/// Both the full form and the update form are a list of these.
struct Entry {
    std::int16_t key = 0;
    Bytes data;

    auto Fields() { return std::tie(key, data); }
};

}  // namespace

IObservableProperty& ObservableProfile::AddProperty(std::unique_ptr<IObservableProperty> property) {
    const auto key = property->Key;
    if (properties.Contains(key))
        throw std::invalid_argument(fmt::format("The profile already has a property {}", key));
    property->OnDirty.Add(*this, &ObservableProfile::OnDirtyProperty);
    return *(properties[key] = std::move(property));
}

Bytes ObservableProfile::ToBytes() const {
    std::vector<Entry> entries;
    for (const auto& [key, property] : properties) entries.push_back({key, property->ToBytes()});
    return Networking::ToBytes(entries);
}

void ObservableProfile::FromBytes(ByteView data) {
    for (const auto& entry : Networking::FromBytes<std::vector<Entry>>(data)) {
        auto* property = GetProperty(entry.key);
        // Entries ahead of the unknown code stay loaded: for codes 1, 9, 2 without a 9 here, 1 is
        // set and 2 is not.
        if (!property) return;
        property->FromBytes(entry.data);
    }
}

Bytes ObservableProfile::GetUpdates() const {
    std::vector<Entry> entries;
    for (const auto& [key, property] : notBroadcastedProperties) entries.push_back({key, property->GetUpdates()});
    return Networking::ToBytes(entries);
}

void ObservableProfile::ClearUpdates() {
    // A map records a change before it raises OnDirty, so visiting the dirty properties reaches
    // its list.
    for (const auto& [key, property] : notBroadcastedProperties) property->ClearUpdates();
    notBroadcastedProperties.Clear();
}

void ObservableProfile::Distribute(ByteView updates, void (IObservableProperty::*take)(ByteView)) {
    std::set<std::int16_t> seen;
    for (const auto& entry : Networking::FromBytes<std::vector<Entry>>(updates)) {
        auto* property = GetProperty(entry.key);
        if (property && seen.insert(entry.key).second) (property->*take)(entry.data);
    }
}

Dictionary<std::int16_t, std::string> ObservableProfile::ToStringsDictionary() const {
    Dictionary<std::int16_t, std::string> texts;
    for (const auto& [key, property] : properties) texts[key] = property->SerializeToString();
    return texts;
}

// The number, string and map kinds raise no OnDirty here, so loading text leaves nothing to send
// or save.
void ObservableProfile::FromStrings(const Dictionary<std::int16_t, std::string>& texts) {
    for (const auto& [key, text] : texts) {
        if (auto* property = GetProperty(key)) property->DeserializeFromString(text);
    }
}

void ObservableProfile::OnDirtyProperty(IObservableProperty& property) {
    notBroadcastedProperties[property.Key] = &property;
    UnsavedProperties.insert(property.Key);
    // Raised after both records, so that a listener can already read the change through
    // GetUpdates.
    Modified.Raise(*this);
    PropertyUpdated.Raise(property.Key, property);
}

void ObservableServerProfile::Dispose() {
    const auto alive = weak_from_this().lock();  // A listener may be its last owner.
    // Raised first, while the updates still exist, because a listener may read and send them.
    Disposed.Raise(*this);
    ModifiedInServer.Clear();
    Disposed.Clear();
    UnsavedProperties.clear();
    ClearUpdates();
}

void ObservableServerProfile::OnDirtyProperty(IObservableProperty& property) {
    ObservableProfile::OnDirtyProperty(property);
    ModifiedInServer.Raise(*this);
}

}  // namespace Lattice::MasterServer
