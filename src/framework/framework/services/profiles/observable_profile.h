#pragma once

#include <set>

#include "framework/core/transport/peer.h"
#include "framework/services/profiles/observable_property.h"

namespace Lattice::MasterServer {

/// A player's properties, and which of them changed. Profiles travel as codes and bytes, so the master, game servers
/// and clients must build theirs with the same properties.
class ObservableProfile : public Trackable {
public:
    ObservableProfile() = default;
    ObservableProfile(const ObservableProfile&) = delete;
    ObservableProfile& operator=(const ObservableProfile&) = delete;
    virtual ~ObservableProfile() = default;

    /// Throws when the code is taken.
    template <class Property, class... Initial>
    Property& Add(std::int16_t key, Initial&&... initial) {
        return static_cast<Property&>(AddProperty(std::make_unique<Property>(key, std::forward<Initial>(initial)...)));
    }
    IObservableProperty& AddProperty(std::unique_ptr<IObservableProperty> property);
    /// Null when there is none of that code and kind.
    template <class Property = IObservableProperty>
    Property* GetProperty(std::int16_t key) const {
        const auto* found = properties.Find(key);
        return found ? dynamic_cast<Property*>(found->get()) : nullptr;
    }
    std::int32_t PropertyCount() const { return static_cast<std::int32_t>(properties.size()); }
    auto begin() const { return properties.begin(); }
    auto end() const { return properties.end(); }

    Bytes ToBytes() const;
    /// Stops at the first code that the profile lacks.
    void FromBytes(ByteView data);

    bool HasDirtyProperties() const { return !notBroadcastedProperties.empty(); }
    /// What changed since `ClearUpdates`.
    Bytes GetUpdates() const;
    void ClearUpdates();
    /// Skips codes that the profile lacks, and all but the first entry of a code.
    void ApplyUpdates(ByteView data) { Distribute(data, &IObservableProperty::ApplyUpdates); }
    /// The same for the master, which passes them on: `GetUpdates` then also holds what changed in maps.
    void RelayUpdates(ByteView data) { Distribute(data, &IObservableProperty::RelayUpdates); }

    Dictionary<std::int16_t, std::string> ToStringsDictionary() const;
    void FromStrings(const Dictionary<std::int16_t, std::string>& texts);

    /// The codes that changed since the owner last emptied this.
    std::set<std::int16_t> UnsavedProperties;
    Event<ObservableProfile&> Modified;
    Event<std::int16_t, IObservableProperty&> PropertyUpdated;

protected:
    virtual void OnDirtyProperty(IObservableProperty& property);

private:
    void Distribute(ByteView updates, void (IObservableProperty::*take)(ByteView));

    Dictionary<std::int16_t, std::unique_ptr<IObservableProperty>> properties;
    Dictionary<std::int16_t, IObservableProperty*> notBroadcastedProperties;
};

/// One user's profile, as the master and game servers hold it.
class ObservableServerProfile : public ObservableProfile, public std::enable_shared_from_this<ObservableServerProfile> {
public:
    explicit ObservableServerProfile(std::string username, Ref<IPeer> clientPeer = {})
        : Username(std::move(username)), ClientPeer(clientPeer) {}

    /// Ends its reporting, and forgets what had changed.
    void Dispose();

    const std::string Username;
    Ref<IPeer> ClientPeer;
    bool ShouldBeSavedToDatabase = true;
    Event<ObservableServerProfile&> ModifiedInServer;
    Event<ObservableServerProfile&> Disposed;

protected:
    void OnDirtyProperty(IObservableProperty& property) override;
};

/// One entry of a game server's report of changed profiles.
struct ProfileUpdatePacket {
    std::string Username;
    Bytes Updates;

    auto Fields() { return std::tie(Username, Updates); }
};

}  // namespace Lattice::MasterServer
