/*
 * Ties synchronised fields and remote calls to the running server or client. Each field enters its
 * behaviour's list as it is constructed, and its place there is its bit in the change mask and its
 * key to a hook. A change sets the bit; WriteChangeState sends the marked fields and clears the
 * mask, and ReadChangeState takes them in the same order. Calls leave through Send, which picks
 * the client or the server by the call's direction.
 */
#include "net/behaviour.h"

#include <limits>

#include "engine/platform/log.h"
#include "net/identity.h"
#include "net/manager.h"
#include "net/session/client.h"
#include "net/session/server.h"

namespace net {

// The index follows the order of construction, which for members is the order of declaration.
// Peers must agree on it, because full states carry no indices. The list keeps a plain pointer, so
// a field must stay at its address.
SyncedField::SyncedField(Behaviour* owner) : owner(*owner) {
    if (owner->fields.size() >= std::numeric_limits<std::uint64_t>::digits) {
        throw std::logic_error("A behaviour has more synchronised fields than change bits");
    }
    index = static_cast<std::uint8_t>(owner->fields.size());
    owner->fields.push_back(this);
}

// Marks the field even before the spawn; the result tells whether the object has a network id yet.
bool SyncedField::NoteChange() {
    owner.changed |= std::uint64_t{1} << index;
    return owner.NetId() != 0;
}

void SyncedField::SetHook(ErasedHook hook) {
    owner.hooked |= std::uint64_t{1} << index;
    owner.hooks.push_back({index, std::move(hook)});
}

bool SyncedField::HasHook() const { return (owner.hooked >> index & 1) != 0; }

// Runs the first hook that was set for this field and stops there.
void SyncedField::RunHook(const void* before, const void* now) const {
    for (const auto& [field, hook] : owner.hooks) {
        if (field == index) return hook(before, now);
    }
}

std::uint32_t Behaviour::NetId() const { return identity ? identity->id : 0; }

bool Behaviour::IsLocalPlayer() const { return identity && identity->isLocalPlayer; }

Connection Behaviour::Owner() const { return identity ? identity->owner : Connection(); }

void Behaviour::Send(const RemoteCall& call, Connection receiver, ByteView arguments) {
    // A match that is being left still has timers that send; that is no fault.
    if (!IsServer() && !IsClient()) return;
    // A host is server and client at once, so the direction has to decide, not the peer's role.
    const bool fromClient = call.direction == Direction::ToHost;
    if (!identity) {
        Log::Warning("{} was not sent: {} is not spawned", call.name, Object().name);
    } else if (fromClient && IsClient()) {
        Client::Current()->SendCommand(*identity, call, arguments);
    } else if (!fromClient && IsServer()) {
        Server::Current()->SendCall(*identity, call, receiver, arguments);
    } else {
        Log::Warning("{} was not sent: this peer is no {}", call.name, fromClient ? "client" : "server");
    }
}

void Behaviour::ReportUnsent(const RemoteCall& call, const WireError& refusal) {
    Log::Error("{} was not sent: {}", call.name, refusal.what());
}

void Behaviour::WriteFullState(Writer& writer) const {
    for (const SyncedField* field : fields) field->Write(writer);
}

void Behaviour::ReadFullState(Reader& reader) {
    for (SyncedField* field : fields) field->Read(reader);
}

void Behaviour::WriteChangeState(Writer& compact, Writer* plain, std::uint32_t index, ChangeFrame frame) {
    // Taken and cleared in one step, so both writers get the same mask and later changes start a
    // new one.
    const std::uint64_t mask = std::exchange(changed, 0);
    compact.WriteIndexAndMask(index, mask);
    if (plain) plain->Write(mask);
    // Lowest bit first: a mask of 0b101 is followed by fields 0 and 2, and the reader relies on
    // that order.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if ((mask >> i & 1) == 0) continue;
        if (plain) fields[i]->Write(*plain);
        fields[i]->WriteChange(compact, frame);
    }
}

void Behaviour::ReadChangeState(Reader& reader, std::uint64_t mask, Framing framing, Writer* told, ChangeFrame frame) {
    for (std::uint32_t i = 0; i < fields.size(); ++i) {
        if ((mask >> i & 1) == 0) continue;
        framing == Framing::Plain ? fields[i]->Read(reader) : fields[i]->ReadChange(reader, frame);
        // Comes after the read, so that it passes on the new value.
        if (told) {
            told->WriteCompact(i);
            fields[i]->Write(*told);
        }
    }
}

void Behaviour::SettleFields() {
    for (SyncedField* field : fields) field->Settle();
}

void Behaviour::ForgetPaces() {
    for (SyncedField* field : fields) field->ForgetPace();
}

bool IsServer() { return Server::Current() != nullptr; }

bool IsClient() { return Client::Current() != nullptr; }

SceneObject& Spawn(SceneObject& copy) {
    if (!IsServer()) throw std::logic_error("Only a running host can spawn " + copy.name);
    // The origin is built from the copy's present name, so that must still be its template's.
    Server::Current()->Spawn(copy, Origin::OfTemplate(copy.name), {});
    return copy;
}

SceneObject& Spawn(const Template& recipe, Vector3 position, Quaternion rotation) {
    return Spawn(recipe.Instantiate(position, rotation));
}

Ref<SceneObject> FindSpawned(std::uint32_t netId) {
    const Ref<Identity> found = Identity::Find(netId);
    return found ? Ref<SceneObject>(found->Object()) : nullptr;
}

}  // namespace net
