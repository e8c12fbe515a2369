/*
 * Receives what the host sends and applies it to this program's objects. `Receive` polls the
 * transport and passes packets to `Handle`, which splits them into messages; a squeezed run is
 * opened and split once more, so both routes meet in `HandleMessage`. From there a spawn builds a
 * copy, while changes, calls and destroys go to the `Identity` found by its id. The host's own
 * client has no transport and shares the host's objects, so it looks them up instead of building
 * them. A handler may call `Close` midway, so `closed` and `transport` are tested again between
 * messages.
 */
#include "net/session/client.h"

#include "engine/platform/log.h"
#include "net/manager.h"
#include "net/squeeze.h"

namespace net {
namespace {

// Bounds one `Receive`, so that a steady stream of packets cannot hold up the frame; what is left
// waits for the next call.
constexpr int kMostEventsAFrame = 4096;

// Reads the fields in the order in which `Server::SendSpawn` writes them after the id; the two
// have to change together.
Identity& BuildCopy(std::uint32_t id, Reader& body) {
    if (id == 0 || Identity::Find(id)) throw WireError("the object's id is taken");
    const auto isLocalPlayer = body.Read<bool>();
    Origin origin;
    body.ReadFields(origin);
    const auto position = body.Read<Vector3>();
    const auto rotation = body.Read<Quaternion>();

    const Ref<SceneObject> copy = origin.Produce();
    if (!copy) throw WireError("the object is of an unknown kind");
    Identity& identity = Identity::Attach(*copy, origin);
    if (identity.id != 0) throw WireError("the object is spawned already");
    try {
        // The state is read before `Enter` gives the copy its id, so a broken message leaves
        // nothing entered under that id. The half-read copy is destroyed, and the error goes on to
        // `ForEachMessage`, which drops the message.
        identity.ReadFullState(body);
    } catch (const WireError&) {
        copy->Destroy();
        throw;
    }
    identity.isLocalPlayer = isLocalPlayer;
    identity.Enter(id);
    copy->SetPose(position, Normalized(rotation));
    copy->SetActive(true);
    return identity;
}

}  // namespace

Client* Client::Current() { return Manager::singleton ? Manager::singleton->client.get() : nullptr; }

Client::Client(std::unique_ptr<Transport> opened, Framing framing)
    : transport(std::move(opened)), isLocal(transport == nullptr), framing(framing) {}

void Client::Close() {
    // Queued commands have to go out first, since the transport is gone two lines later.
    Send();
    closed = true;
    transport.reset();
}

bool Client::Receive() {
    // `transport` is tested on each round because handling a packet can lead to `Close`, which
    // resets it.
    for (int count = 0; count < kMostEventsAFrame && transport; ++count) {
        const auto event = transport->Poll();
        if (!event) break;
        switch (event->kind) {
            case Transport::Event::Kind::Connected: host = event->peer; break;
            case Transport::Event::Kind::Received: Handle(event->packet); break;
            case Transport::Event::Kind::Disconnected: farewell = event->farewell; return false;
        }
    }
    return true;
}

void Client::Handle(ByteView packet) {
    ForEachMessage(packet, complaints, [this](MessageKind kind, Reader& body) {
        if (closed) return false;
        if (kind == MessageKind::Squeezed) {
            HandleSqueezed(body);
        } else {
            HandleMessage(kind, body);
        }
        return !closed;
    });
}

void Client::HandleSqueezed(Reader& body) {
    const Bytes messages = Unsqueeze(body.Rest());
    if (watch) watch(MessageKind::Squeezed, 0, messages);
    ForEachMessage(messages, complaints, [this](MessageKind kind, Reader& inner) {
        if (closed) return false;
        // One level is the limit, so a packet cannot nest runs inside runs.
        if (kind == MessageKind::Squeezed) throw WireError("a squeezed message holds another");
        HandleMessage(kind, inner);
        return !closed;
    });
}

void Client::HandleMessage(MessageKind kind, Reader& body) {
    if (kind == MessageKind::Spawn) return HandleSpawn(body);
    if (kind == MessageKind::Command) return complaints.Misdirected(kind, body);
    if (kind == MessageKind::Changes) return HandleChanges(body);
    if (kind == MessageKind::PacesForgotten) {
        for (const auto& [id, identity] : Identity::All()) identity->ForgetPaces();
        return;
    }

    const std::uint32_t id = body.ReadCompact();
    // The id is read here, and the rest of the body is left for the book to decode. The host's own
    // client takes the plain path whatever its framing.
    if (kind == MessageKind::Call && framing == Framing::Compact && !isLocal) return HandleBookedCall(id, body);
    const Ref<Identity> receiver = Identity::Find(id);
    // A message for an object that is not here is passed over without a complaint.
    if (!receiver) return;
    if (kind == MessageKind::Change) {
        ReadChanges(*receiver, body);
    } else if (kind == MessageKind::Destroy) {
        if (watch) watch(kind, receiver->id, {});
        receiver->Object().Destroy();
    } else if (kind == MessageKind::Call) {
        const RemoteCall& call = ReadCall(body);
        RunCall(*receiver, call, body.Rest());
    } else {
        throw WireError("a host may not send its kind");
    }
}

void Client::HandleBookedCall(std::uint32_t id, Reader& body) {
    Bytes arguments;
    // Decoding comes before the receiver is looked up, because it alters the book. Returning
    // earlier would put later call numbers and argument differences out of step with the host's.
    const RemoteCall* call = calls.Decode(body, arguments);
    const Ref<Identity> receiver = Identity::Find(id);
    if (!receiver) return;
    if (call == nullptr) throw WireError("the call is unknown");
    RunCall(*receiver, *call, arguments);
}

void Client::RunCall(Identity& receiver, const RemoteCall& call, ByteView arguments) const {
    if (watch) {
        Writer told;
        told.Write(call.id);
        told.WriteRaw(arguments);
        watch(MessageKind::Call, receiver.id, told.View());
    }
    // The wire names any known call, so the direction has to be checked here before the method
    // runs.
    if (call.direction == Direction::ToHost) throw WireError(call.name + " is a command");
    Reader reader(arguments);
    receiver.Run(call, reader);
}

void Client::HandleChanges(Reader& body) {
    const ChangeFrame frame = body.Read<std::uint8_t>();
    std::uint32_t id = 0;
    while (!body.AtEnd()) {
        // Ids come as steps from the one before: 5, 4, 3 stand for the objects 5, 9 and 12. The
        // step is added before anything can skip the object, or the ids after it would be wrong.
        id += body.ReadCompact();
        Reader changes(body.ReadRaw(body.ReadCompact()));
        const Ref<Identity> receiver = Identity::Find(id);
        if (!receiver) continue;
        // Each object's changes are framed, so a fault in one leaves the others.
        try {
            ReadChanges(*receiver, changes, frame);
        } catch (const WireError& fault) {
            complaints.Dropped(fault.what());
        } catch (...) {
            Log::CurrentException("a message from another peer");
        }
    }
}

void Client::ReadChanges(Identity& receiver, Reader& changes, ChangeFrame frame) const {
    if (!watch) return receiver.ReadChanges(changes, framing, nullptr, frame);
    Writer told;
    receiver.ReadChanges(changes, framing, &told, frame);
    watch(MessageKind::Change, receiver.id, told.View());
}

void Client::HandleSpawn(Reader& body) const {
    const std::uint32_t id = body.ReadCompact();
    // Only a remote client has a body to read after the id.
    const Ref<Identity> identity = isLocal ? Identity::Find(id) : BuildCopy(id, body);
    if (!identity) return;
    if (watch && !isLocal) {
        Writer state;
        state.WriteFields(identity->origin);
        identity->WriteFullState(state);
        watch(MessageKind::Spawn, id, state.View());
    }
    identity->Notify(&Behaviour::OnStartClient);
    if (identity->isLocalPlayer) identity->Notify(&Behaviour::OnStartLocalPlayer);
}

void Client::SendCommand(const Identity& identity, const RemoteCall& call, ByteView arguments) {
    outbox.Add(MessageKind::Command, EncodeCall(identity, call, arguments));
}

void Client::Send() {
    // Until `Connected` has set `host`, messages stay in the outbox and go out with a later
    // `Send`.
    if (!transport || host == 0) return;
    for (const Bytes& packet : outbox.Take()) transport->Send(host, packet);
    transport->Flush();
}

}  // namespace net
