/*
 * Runs a socket server made of modules. Waking creates the socket and hooks its events, so it must
 * come before StartServer, which listens, raises Started and then initialises modules in
 * dependency order. A peer enters two lookups, by id and by guid, when it connects and leaves them
 * when it disconnects. In between, its messages go to the handler stored for their op-code, and
 * its unparsed frames are counted on the peer itself.
 */
#include "framework/core/server/server_behaviour.h"

#include "engine/scene/scene.h"

namespace Lattice::MasterServer {
namespace {

/// More frames that do not parse than this, and the peer is disconnected: it is not speaking this protocol.
constexpr int kMostUnparsedFrames = 10;

// Attached to a peer at its first rejected frame, so the server needs no table of counts.
struct UnparsedFrames {
    int count = 0;
};

}  // namespace

void ServerBehaviour::OnWake() {
    socket = Nexa::Create::ServerSocket();
    socket->Connected.Add(*this, &ServerBehaviour::AddPeer);
    socket->Disconnected.Add(*this, &ServerBehaviour::RemovePeer);
    // SetHandler overwrites, so a handler registered later for one of these op-codes replaces the
    // built-in one.
    SetHandler(NexaOpCodes::AesKeyRequest, *this, &ServerBehaviour::HandleAesKeyRequest);
    SetHandler(NexaOpCodes::RequestPermissionLevel, *this, &ServerBehaviour::HandlePermissionLevelRequest);
    SetHandler(NexaOpCodes::PeerGuidRequest, *this, &ServerBehaviour::HandleGetPeerGuidRequest);
}

void ServerBehaviour::StartServer(int port) {
    socket->Listen(port);
    isRunning = true;
    Started.Raise();
    // Listeners of Started have had their chance to call FailStart. The exchange also clears the
    // reason, which would otherwise fail the next start too.
    if (const auto failure = std::exchange(startFailure, std::nullopt)) {
        StopServer();
        throw std::runtime_error(*failure);
    }
    if (!LookForModules) return;

    const auto found = LookInChildrenOnly ? Object().GetAllInChildren<ServerModuleBehaviour>()
                                          : Scene::FindComponents<ServerModuleBehaviour>();
    for (const auto& module : found) {
        // Skips modules added by hand or by an earlier start. A different module with a type name
        // already present still reaches AddModule and throws.
        if (std::ranges::count(modules, module) == 0) AddModule(*module);
    }
    InitializeModules();
}

void ServerBehaviour::StopServer() {
    // Cleared first, so code that runs while the socket stops sees IsRunning() as false.
    isRunning = false;
    socket->Stop();
    OnServerStopped();
}

void ServerBehaviour::AddModule(ServerModuleBehaviour& module) {
    if (ContainsModule(module)) throw std::logic_error("A module already exists in the server: " + module.TypeName());
    modules.emplace_back(module);
}

void ServerBehaviour::AddModuleAndInitialize(ServerModuleBehaviour& module) {
    AddModule(module);
    InitializeModules();
}

// Compares type names, not objects, so two instances of one type count as the same module.
bool ServerBehaviour::ContainsModule(const ServerModuleBehaviour& module) const {
    return std::ranges::any_of(modules,
                               [&](const auto& stored) { return stored && stored->TypeName() == module.TypeName(); });
}

// Repeats passes until two in a row start nothing. If A optionally wants an absent B, pass 1 skips
// A and turns checkOptional off, pass 2 starts A and turns it on again, and passes 3 and 4 find
// nothing, so the result is true. Were B a required dependency, A would stay out and the result
// would be false.
bool ServerBehaviour::InitializeModules() {
    // Optional dependencies are given up only when a whole pass has started nothing, and count again once one module
    // has started.
    for (bool checkOptional = true;;) {
        bool changed = false;
        for (const auto& module : GetUninitializedModules()) {
            // The loop runs over a snapshot, so a nested call from another module's Initialize may
            // already have started this one.
            if (module->isInitialized || !AreStarted(module->dependencies)) continue;
            if (checkOptional && !AreStarted(module->optionalDependencies)) continue;
            module->Server = this;
            module->Initialize(*this);
            // Set after Initialize returns: a module that throws stays uninitialised, and the next
            // call tries it again.
            module->isInitialized = changed = checkOptional = true;
        }
        if (!changed && !std::exchange(checkOptional, false)) return GetUninitializedModules().empty();
    }
}

bool ServerBehaviour::AreStarted(const std::vector<ServerModuleBehaviour::Dependency>& dependencies) const {
    const auto started = GetInitializedModules();
    // Each dependency is a predicate tried on the initialised modules; an empty list is met at
    // once.
    return std::ranges::all_of(dependencies, [&](auto matches) {
        return std::ranges::any_of(started, matches, &Ref<ServerModuleBehaviour>::Get);
    });
}

std::vector<Ref<ServerModuleBehaviour>> ServerBehaviour::ModulesWhere(bool initialized) const {
    // Filtering a copy lets callers loop over the result while modules are being added.
    auto found = modules;
    std::erase_if(found, [=](const auto& module) { return !module || module->isInitialized != initialized; });
    return found;
}

void ServerBehaviour::SetHandler(OpCodeValue opCode, IncommingMessageHandler handler) {
    handlers[opCode.value] = std::move(handler);
}

Ref<IPeer> ServerBehaviour::GetPeer(std::int32_t peerId) const {
    const auto found = connectedPeers.find(peerId);
    return found == connectedPeers.end() ? nullptr : found->second;
}

Ref<IPeer> ServerBehaviour::GetPeer(const Guid& guid) const {
    const auto found = peersByGuidLookup.find(guid);
    return found == peersByGuidLookup.end() ? nullptr : found->second;
}

void ServerBehaviour::AddPeer(IPeer& peer) {
    peer.MessageReceived.Add(*this, &ServerBehaviour::OnMessageReceived);
    peer.FrameRejected.Add(*this, &ServerBehaviour::OnFrameRejected);
    connectedPeers[peer.Id()] = peer;
    // The guid comes from the extension attached here. Both lookups are filled before
    // PeerConnected is raised, so its listeners can find the peer.
    peersByGuidLookup[peer.AddExtension(std::make_shared<PeerSecurityExtension>()).UniqueGuid] = peer;
    PeerConnected.Raise(peer);
    OnPeerConnected(peer);
}

void ServerBehaviour::OnFrameRejected(IPeer& peer) {
    auto* unparsed = peer.GetExtension<UnparsedFrames>();
    if (!unparsed) unparsed = &peer.AddExtension(std::make_shared<UnparsedFrames>());
    // Equality makes this happen once: the 11th bad frame disconnects, and any that still arrive
    // neither log nor disconnect again.
    if (++unparsed->count != kMostUnparsedFrames + 1) return;
    logger.Warn(fmt::format("Disconnecting peer {} at {}, which sends frames that do not parse", peer.Id(),
                            peer.RemoteAddress()));
    peer.Disconnect("Frames that do not parse");
}

void ServerBehaviour::RemovePeer(IPeer& peer) {
    peer.MessageReceived.RemoveAllOf(*this);
    peer.FrameRejected.RemoveAllOf(*this);
    // Both lookups drop the peer before PeerDisconnected is raised, so listeners must use the
    // reference they are given and not GetPeer.
    connectedPeers.erase(peer.Id());
    if (const auto* security = peer.GetExtension<PeerSecurityExtension>())
        peersByGuidLookup.erase(security->UniqueGuid);
    PeerDisconnected.Raise(peer);
    OnPeerDisconnected(peer);
}

void ServerBehaviour::OnMessageReceived(const IncommingMessage& message) {
    const auto found = handlers.find(message.OpCode);
    if (found == handlers.end()) {
        logger.Warn(fmt::format("Handler for OpCode {} does not exist", message.OpCode));
        if (message.IsExpectingResponse()) message.Respond(InternalServerErrorMessage, ResponseStatus::NotHandled);
        return;
    }
    // A handler whose reader runs out of bytes throws `std::out_of_range`, which ends here as a
    // log entry and, if the sender waits, an `Error` answer.
    try {
        const auto handler = found->second;  // A copy: it may replace itself.
        handler(message);
    } catch (const std::exception& error) {
        logger.Error(fmt::format("Error while handling a message from Client. OpCode: {}", message.OpCode));
        logger.Error(error.what());
        if (message.IsExpectingResponse()) message.Respond(InternalServerErrorMessage, ResponseStatus::Error);
    }
}

}  // namespace Lattice::MasterServer
