#pragma once

#include <unordered_map>

#include "framework/core/nexa.h"
#include "framework/core/security/peer_security_extension.h"
#include "framework/core/server/server_module_behaviour.h"

namespace Lattice::MasterServer {

/// A framework server: it keeps the connected peers, starts its modules, and hands each message to the one handler of
/// its op-code. It answers the key exchange and permission requests itself.
class ServerBehaviour : public Component {
public:
    /// Showing the key earns the level.
    struct PermissionEntry {
        std::string Key;
        int PermissionLevel = 0;
    };

    /// Listens, raises `Started`, then collects and initialises the modules. Throws, and is not running, when the
    /// port cannot be opened or a listener called `FailStart`.
    virtual void StartServer(int port);
    virtual void StopServer();
    /// For a listener of `Started` without whose work the server must not run.
    void FailStart(std::string reason) { startFailure = std::move(reason); }
    bool IsRunning() const { return isRunning; }

    /// Throws when it has a module of the same type.
    void AddModule(ServerModuleBehaviour& module);
    bool ContainsModule(const ServerModuleBehaviour& module) const;
    /// Whether every module could be initialised.
    bool InitializeModules();
    /// The first module that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetModule() const {
        for (const auto& module : modules) {
            if (auto* found = dynamic_cast<T*>(module.Get())) return {found, *module};
        }
        return {};
    }
    std::vector<Ref<ServerModuleBehaviour>> GetInitializedModules() const { return ModulesWhere(true); }
    std::vector<Ref<ServerModuleBehaviour>> GetUninitializedModules() const { return ModulesWhere(false); }

    /// Replaces the op-code's earlier handler. When a handler throws, a sender that waits is answered `Error`. What a
    /// peer makes the server log is capped by its address (`Log::Source`, which the socket opens around its traffic),
    /// and a peer that keeps sending frames that do not parse is disconnected.
    void SetHandler(OpCodeValue opCode, IncommingMessageHandler handler);
    template <class Module, class Method>
    void SetHandler(OpCodeValue opCode, Module& module, Method method) {
        SetHandler(opCode, [owner = Ref<Module>(module), method](const IncommingMessage& message) {
            ((*owner).*method)(message);
        });
    }

    Ref<IPeer> GetPeer(std::int32_t peerId) const;

    static int PermissionLevelOf(const IPeer& peer);
    /// Whether the peer may act as a spawner or game server, and has at least `level`. With a server key that takes
    /// the key; without one it takes being on this machine.
    bool HasServerRights(const IPeer& peer, int level = 0) const;

    bool LookForModules = true;
    /// On this object and below it, rather than in the whole scene.
    bool LookInChildrenOnly = true;
    /// The last entry with the shown key counts.
    std::vector<PermissionEntry> Permissions;
    /// Grants `kServerPermissionLevel`. Empty for none.
    std::string ServerKey = MasterServer::ServerKey();
    std::string InternalServerErrorMessage = "Internal Server Error";

    Event<> Started;
    Event<IPeer&> PeerConnected;
    Event<IPeer&> PeerDisconnected;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void AddModuleAndInitialize(ServerModuleBehaviour& module);
    Ref<IPeer> GetPeer(const Guid& guid) const;

protected:
    void OnWake() override;
    virtual void OnPeerConnected(IPeer&) {}
    virtual void OnPeerDisconnected(IPeer&) {}
    virtual void OnMessageReceived(const IncommingMessage& message);
    virtual void OnServerStopped() {}

    virtual void HandleAesKeyRequest(const IncommingMessage& message);
    virtual void HandlePermissionLevelRequest(const IncommingMessage& message);
    virtual void HandleGetPeerGuidRequest(const IncommingMessage& message);

private:
    void AddPeer(IPeer& peer);
    void RemovePeer(IPeer& peer);
    void OnFrameRejected(IPeer& peer);
    bool AreStarted(const std::vector<ServerModuleBehaviour::Dependency>& dependencies) const;
    std::vector<Ref<ServerModuleBehaviour>> ModulesWhere(bool initialized) const;

    LxLogger& logger = Nexa::Create::Logger("ServerBehaviour");
    std::unique_ptr<IServerSocket> socket;
    std::unordered_map<std::int32_t, Ref<IPeer>> connectedPeers;
    std::map<Guid, Ref<IPeer>> peersByGuidLookup;
    std::vector<Ref<ServerModuleBehaviour>> modules;
    std::unordered_map<std::int16_t, IncommingMessageHandler> handlers;
    std::optional<std::string> startFailure;
    bool isRunning = false;
};

}  // namespace Lattice::MasterServer
