#pragma once

#include "framework/core/transport/peer.h"
#include "framework/lobbies/lobby_packets.h"

namespace Lattice::MasterServer {

class BaseLobby;
struct LobbyTeam;

/// Marks a peer that has used lobbies.
struct LobbyUserExtension {
    IPeer& Peer;
    Ref<BaseLobby> CurrentLobby;
};

/// A user's place in one lobby, which removes it before the peer goes.
struct LobbyMember {
    std::string Username;
    LobbyUserExtension& Extension;
    StringDictionary Properties;
    bool IsReady = false;
    LobbyTeam* Team = nullptr;

    LobbyMemberData GenerateDataPacket() const;
};

struct LobbyTeam {
    std::string Name;
    int MinPlayers = 1;
    int MaxPlayers = 5;
    StringDictionary Properties;
    std::vector<LobbyMember*> Members;

    int PlayerCount() const { return static_cast<int>(Members.size()); }
    bool CanAddPlayer() const { return PlayerCount() < MaxPlayers; }
    /// Takes the member out of its former team. False when it is in this one already. It does not look at `MaxPlayers`.
    bool AddMember(LobbyMember& member);
    void RemoveMember(LobbyMember& member);
    LobbyTeamData GenerateData() const { return {Name, MinPlayers, MaxPlayers, Properties}; }
};

}  // namespace Lattice::MasterServer
