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
    /// Those that it created and that may still wait for their first member.
    std::vector<Ref<BaseLobby>> CreatedLobbies;
};

/// A user's place in one lobby, which removes it before the peer goes.
struct LobbyMember {
    std::string Username;
    LobbyUserExtension& Extension;
    StringDictionary Properties;
    bool IsReady = false;
    LobbyTeam* Team = nullptr;

    void SetProperty(const std::string& key, const std::string& value) { Properties[key] = value; }
    const std::string* GetProperty(const std::string& key) const { return Properties.Find(key); }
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
    void SetProperty(const std::string& key, const std::string& value) { Properties[key] = value; }
    LobbyTeamData GenerateData() const { return {Name, MinPlayers, MaxPlayers, Properties}; }
};

}  // namespace Lattice::MasterServer
