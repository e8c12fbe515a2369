#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "net/behaviour.h"
#include "net/origin.h"

namespace net {

/// Marks an object as spawned on this peer, and speaks for all of its behaviours on the wire.
class Identity final : public Component {
public:
    /// In the order of spawning, since ids only grow.
    using Table = std::map<std::uint32_t, Ref<Identity>>;

    static Identity& Attach(SceneObject& object, Origin origin);
    static Ref<Identity> Find(std::uint32_t id);
    static const Table& All();
    /// Removes what an earlier session has left: spawned objects go, placed ones wait for the next host.
    static void ClearAll();

    ~Identity() override;

    /// From here on the object counts as spawned: it is found by its id, and its fields' hooks run.
    void Enter(std::uint32_t assignedId);

    void WriteFullState(Writer& writer) const;
    void ReadFullState(Reader& reader);
    bool HasChanges() const;
    /// The index and the change state of each behaviour that has changed.
    void WriteChanges(Writer& compact, Writer* plain, ChangeFrame frame = {});
    void ReadChanges(Reader& reader, Framing framing, Writer* told = nullptr, ChangeFrame frame = {});
    /// Host: the object has just gone out in full to every client.
    void ForgetChanges();
    /// A newcomer has the object in full: the next change of each field is told from its value alone, on every peer.
    void ForgetPaces();

    /// Runs a received call on the behaviour of its class.
    void Run(const RemoteCall& call, Reader& arguments);
    void Notify(void (Behaviour::*hook)());

    std::uint32_t id = 0;
    Origin origin;
    Connection owner;
    bool isLocalPlayer = false;

private:
    void OnDestroy() override;

    std::vector<Ref<Behaviour>> behaviours;
};

}  // namespace net
