#pragma once

#include "framework/lobbies/base_lobby.h"
#include "framework/services/rooms/rooms_module.h"
#include "framework/services/spawners/spawners_module.h"

namespace Lattice::MasterServer {

class LobbiesModule;

using LobbyCreationFactory = std::function<std::shared_ptr<BaseLobby>(
    LobbiesModule& module, const StringDictionary& properties, IPeer& creator)>;

/// Builds one kind of lobby. Clients ask for it by its id, which also becomes the lobby's type unless it has one.
struct LobbyFactoryAnonymous {
    std::string Id;
    LobbyCreationFactory CreateLobby;
};

/// The master's lobbies: it builds them from its factories, answers the requests about them, and lists them all.
/// Starting their games takes the spawners and rooms modules.
class LobbiesModule : public ServerModuleBehaviour, public IGamesProvider {
public:
    void Initialize(ServerBehaviour& server) override;

    /// Before or after the module is initialised.
    void AddFactory(LobbyFactoryAnonymous factory);
    std::int32_t GenerateLobbyId() { return nextLobbyId++; }
    /// False when its id is taken. It is kept until it is destroyed.
    bool AddLobby(std::shared_ptr<BaseLobby> lobby);
    std::shared_ptr<BaseLobby> GetLobby(std::int32_t lobbyId) const;
    std::vector<GameInfoPacket> GetPublicGames(IPeer& peer, const StringDictionary& filters) const override;

    int CreateLobbiesPermissionLevel = 0;
    Logging::LogLevel LogLevel = Logging::LogLevel::Warn;
    bool DontAllowCreatingIfJoined = true;
    Ref<MasterServer::SpawnersModule> SpawnersModule;
    Ref<MasterServer::RoomsModule> RoomsModule;

protected:
    virtual bool CheckIfHasPermissionToCreate(const IPeer& peer) const;
    virtual StringDictionary GetPublicLobbyProperties(const IPeer& peer, const BaseLobby& lobby,
                                                      const StringDictionary& /*filters*/) const {
        return lobby.GetPublicProperties(peer);
    }

private:
    void OnWake() override;

    void HandleCreateLobby(const IncommingMessage& message);
    void HandleJoinLobby(const IncommingMessage& message);
    void HandleLeaveLobby(const IncommingMessage& message);
    void HandleSetLobbyProperties(const IncommingMessage& message);
    void HandleSetMyProperties(const IncommingMessage& message);
    void HandleSetReadyStatus(const IncommingMessage& message);
    void HandleJoinTeam(const IncommingMessage& message);
    void HandleSendChatMessage(const IncommingMessage& message);
    void HandleStartGame(const IncommingMessage& message);
    void HandleGetLobbyRoomAccess(const IncommingMessage& message);
    void HandleGetLobbyMemberData(const IncommingMessage& message);
    void HandleGetLobbyInfo(const IncommingMessage& message);

    LxLogger& logger = Nexa::Create::Logger("LobbiesModule");
    std::map<std::string, LobbyCreationFactory> factories;
    std::map<std::int32_t, std::shared_ptr<BaseLobby>> lobbies;
    std::int32_t nextLobbyId = 0;
};

}  // namespace Lattice::MasterServer
