#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "net/connection.h"
#include "net/remote_call.h"
#include "net/synced.h"

namespace net {

class Identity;

/// Whether this process runs a server, and whether it runs a client. A host runs both.
bool IsServer();
bool IsClient();

/// Makes a template known by its name, so that the host can spawn it and a client can build it. Every peer must have
/// done so before the first spawn, which it has if the scene's builder does. Returns the template.
Template Spawnable(Template recipe);

/// Host: makes a fresh copy of a spawnable template appear on all peers, with its pose and its synchronised fields as
/// they are now. Whatever is set later in this frame follows in the same packet, so it is there when a client's copy
/// starts. Destroying the object on the host removes it everywhere.
SceneObject& Spawn(SceneObject& copy);
/// Instantiates and spawns.
SceneObject& Spawn(const Template& recipe, Vector3 position = {}, Quaternion rotation = kNoRotation);

/// The spawned object with that id on this peer, if any.
Ref<SceneObject> FindSpawned(std::uint32_t netId);

/// A component on the root of a networked object: it may have synchronised fields and remote calls.
///
/// A remote call is a method named Cmd... (owner to host), Rpc... (host to all) or Target... (host to one), whose
/// parameters have a byte form. The method is the *body*; `ToHost`, `ToAll` and `ToOne` *send* it. The host is a
/// client too, and runs its own calls later in the frame, never inside the sending call. The calls and the field
/// changes of one object arrive in the order they were made, as do all spawns and calls.
///
/// An object with a behaviour that stands in a scene is networked as well. It stays inactive until the host has
/// started or, on a client, has said that it exists.
class Behaviour : public Component {
public:
    template <class T>
    using Synced = net::Synced<T>;

    /// The same on all peers; 0 until the object is spawned.
    std::uint32_t NetId() const;
    static bool IsServer() { return net::IsServer(); }
    static bool IsClient() { return net::IsClient(); }
    /// This is the player object of this peer's client.
    bool IsLocalPlayer() const;
    /// Host: the client whose player object this is; none for any other object.
    Connection Owner() const;

    template <auto Method, class... Args>
    void ToHost(const Args&... arguments) {
        static_assert(detail::NameBegins<Method>("::Cmd"), "A command's name begins with Cmd");
        Encode<Method>({}, arguments...);
    }
    template <auto Method, class... Args>
    void ToAll(const Args&... arguments) {
        static_assert(detail::NameBegins<Method>("::Rpc"), "The name of a call to all begins with Rpc");
        Encode<Method>({}, arguments...);
    }
    /// Nothing is sent to a connection that has closed.
    template <auto Method, class... Args>
    void ToOne(Connection receiver, const Args&... arguments) {
        static_assert(detail::NameBegins<Method>("::Target"), "The name of a call to one begins with Target");
        Encode<Method>(receiver, arguments...);
    }
    /// Sends a call whose arguments are in their byte form already.
    void Send(const RemoteCall& call, Connection receiver, ByteView arguments);

    /// Every synchronised field, in order.
    void WriteFullState(Writer& writer) const;
    void ReadFullState(Reader& reader);
    /// A mask of the fields changed since the last time, then those fields: compact, and plain where asked for. The
    /// compact mask carries the behaviour's `index` on its object.
    void WriteChangeState(Writer& compact, Writer* plain, std::uint32_t index = 0, ChangeFrame frame = {});
    /// The fields that follow a mask. `told`, if given, gets each field that arrived: its index and its plain value.
    void ReadChangeState(Reader& reader, std::uint64_t mask, Framing framing, Writer* told = nullptr,
                         ChangeFrame frame = {});
    bool HasChanges() const { return changed != 0; }
    /// Every field has gone out in full, so the next change is told from there.
    void SettleFields();
    /// The next change of each field is told from its value alone.
    void ForgetPaces();

    /// On the host, inside `Spawn`.
    virtual void OnStartServer() {}
    /// On every client, the host's own included, once it has the object. Either before or after `OnStart`.
    virtual void OnStartClient() {}
    /// After `OnStartClient`, on the client whose player object this is.
    virtual void OnStartLocalPlayer() {}

private:
    friend class Identity;
    friend class SyncedField;

    template <auto Method, class... Args>
    void Encode(Connection receiver, const Args&... arguments) {
        const RemoteCall& call = detail::Call<Method>::registered;
        try {
            Writer writer;
            writer.Reserve(kUsualArgumentBytes);
            detail::Call<Method>::Encode(writer, arguments...);
            Send(call, receiver, writer.View());
        } catch (const WireError& refusal) {
            ReportUnsent(call, refusal);
        }
    }
    static void ReportUnsent(const RemoteCall& call, const WireError& refusal);

    /// Enough for the arguments of most calls, which are then written without growing their buffer.
    static constexpr std::size_t kUsualArgumentBytes = 64;

    Ref<Identity> identity;
    std::vector<SyncedField*> fields;
    std::uint64_t changed = 0;
    /// The fields that have a hook, one bit each, and their hooks.
    std::uint64_t hooked = 0;
    std::vector<std::pair<std::uint8_t, SyncedField::ErasedHook>> hooks;
};

}  // namespace net
