/*
 * Keeps the table of spawned objects by id, and carries state, changes and remote calls between
 * the wire and an object's behaviours. `Attach` gathers the behaviours and `Enter` makes the
 * object findable. On the wire a behaviour is known only by its place in that list, so both peers
 * need the same behaviours in the same order.
 */
#include "net/identity.h"

#include "engine/platform/log.h"
#include "net/session/server.h"

namespace net {
namespace {

Identity::Table spawned;

}  // namespace

Identity& Identity::Attach(SceneObject& object, Origin origin) {
    // Attaching again reuses the component but gathers the behaviours anew; one added later is not
    // in the list until then.
    const Ref<Identity> earlier = object.Get<Identity>();
    Identity& identity = earlier ? *earlier : object.Add<Identity>();
    identity.origin = origin;
    identity.behaviours = object.GetAll<Behaviour>();
    for (const auto& behaviour : identity.behaviours) behaviour->identity = identity;
    return identity;
}

void Identity::Enter(std::uint32_t assignedId) {
    id = assignedId;
    spawned[id] = this;
}

Ref<Identity> Identity::Find(std::uint32_t id) {
    const auto found = spawned.find(id);
    return found == spawned.end() ? nullptr : found->second;
}

const Identity::Table& Identity::All() { return spawned; }

void Identity::ClearAll() {
    // The exchange empties the table first, so nothing that runs during the loop can erase from
    // the map being walked.
    for (const auto& [id, identity] : std::exchange(spawned, {})) {
        // With id 0, `OnDestroy` no longer asks the server to despawn the object.
        identity->id = 0;
        identity->origin.placedInScene ? identity->Object().SetActive(false) : identity->Object().Destroy();
    }
}

void Identity::OnDestroy() {
    if (id != 0 && IsServer()) Server::Current()->Despawn(*this);
}

Identity::~Identity() {
    // Erases only an entry that still names this object, since `Enter` overwrites whatever stood
    // under the same id.
    if (Find(id) == this) spawned.erase(id);
}

void Identity::WriteFullState(Writer& writer) const {
    for (const auto& behaviour : behaviours) behaviour->WriteFullState(writer);
}

void Identity::ReadFullState(Reader& reader) {
    for (const auto& behaviour : behaviours) behaviour->ReadFullState(reader);
}

bool Identity::HasChanges() const {
    return std::ranges::any_of(behaviours, [](const auto& behaviour) { return behaviour->HasChanges(); });
}

void Identity::WriteChanges(Writer& compact, Writer* plain, ChangeFrame frame) {
    for (std::uint32_t index = 0; index < behaviours.size(); ++index) {
        if (!behaviours[index]->HasChanges()) continue;
        // If only the third of three behaviours has changed, the plain form starts with index 2.
        // The compact form gets its index from `WriteChangeState`, which is why that takes `index`
        // too.
        if (plain) plain->WriteCompact(index);
        behaviours[index]->WriteChangeState(compact, plain, index, frame);
    }
}

void Identity::ReadChanges(Reader& reader, Framing framing, Writer* told, ChangeFrame frame) {
    // No count is sent, so the reader must hold this object's changes and nothing after them.
    while (!reader.AtEnd()) {
        std::uint32_t index = 0;
        std::uint64_t mask = 0;
        if (framing == Framing::Plain) {
            index = reader.ReadCompact();
            mask = reader.Read<std::uint64_t>();
        } else {
            std::tie(index, mask) = reader.ReadIndexAndMask();
        }
        // The index comes from the wire: with two behaviours, 2 is already out of range.
        if (index >= behaviours.size()) throw WireError("the object has no such behaviour");
        if (told) told->WriteCompact(index);
        behaviours[index]->ReadChangeState(reader, mask, framing, told, frame);
    }
}

void Identity::ForgetPaces() {
    for (const auto& behaviour : behaviours) behaviour->ForgetPaces();
}

void Identity::ForgetChanges() {
    for (const auto& behaviour : behaviours) {
        behaviour->changed = 0;
        behaviour->SettleFields();
    }
}

void Identity::Run(const RemoteCall& call, Reader& arguments) {
    try {
        for (const auto& behaviour : behaviours) {
            // `run` returns false for a behaviour of another class. The first one that accepts
            // ends the search, so a second behaviour of the same class never gets the call.
            if (call.run(*behaviour, arguments)) return;
        }
    } catch (const WireError&) {
        // Malformed arguments are the sender's doing and go on to the caller; whatever else the
        // call throws is logged and ends here.
        throw;
    } catch (...) {
        Log::CurrentException(call.className + "::" + call.name);
        return;
    }
    throw WireError(Object().name + " has no " + call.name);
}

void Identity::Notify(void (Behaviour::*hook)()) {
    for (const auto& behaviour : behaviours) {
        // Caught one by one, so that a hook that throws does not keep the later behaviours from
        // theirs.
        try {
            ((*behaviour).*hook)();
        } catch (...) {
            Log::CurrentException("the network start of " + Object().name);
        }
    }
}

}  // namespace net
