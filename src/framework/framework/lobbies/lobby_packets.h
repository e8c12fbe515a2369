#pragma once

#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

enum class LobbyState : std::int32_t { FailedToStart = -1, Preparations, StartingGameServer, GameInProgress, GameOver };

/// How the ready notice spells its flag.
constexpr auto kReadyText = "True";
constexpr auto kNotReadyText = "False";

struct LobbyMemberData {
    std::string Username;
    StringDictionary Properties;
    bool IsReady = false;
    std::string Team;

    auto Fields() { return std::tie(Properties, IsReady, Username, Team); }
};

struct LobbyTeamData {
    std::string Name;
    std::int32_t MinPlayers = 0;
    std::int32_t MaxPlayers = 0;
    StringDictionary Properties;

    auto Fields() { return std::tie(Name, MinPlayers, MaxPlayers, Properties); }
};

/// A control: one lobby property, and the values that members may choose for it.
struct LobbyPropertyData {
    std::uint8_t Type = 0;
    std::string Label;
    std::string PropertyKey;
    std::vector<std::string> Options;

    auto Fields() { return std::tie(Type, Label, PropertyKey, Options); }
};

/// A whole lobby, as one member or a game server sees it.
struct LobbyDataPacket {
    MasterServer::LobbyState LobbyState = MasterServer::LobbyState::Preparations;
    /// The id of the factory that built the lobby.
    std::string LobbyType;
    std::string StatusText;
    std::string GameMaster;
    /// The member for whom the snapshot was made, if any.
    std::string CurrentUserUsername;
    std::int32_t LobbyId = 0;
    std::string LobbyName;
    StringDictionary LobbyProperties;
    std::int32_t MaxPlayers = 0;
    Dictionary<std::string, LobbyMemberData> Players;
    Dictionary<std::string, LobbyTeamData> Teams;
    std::vector<LobbyPropertyData> Controls;
    Bytes AdditionalData;
    bool EnableManualStart = false;
    bool EnableReadySystem = false;
    bool EnableTeamSwitching = false;

    auto Fields() {
        return std::tie(LobbyState, LobbyType, StatusText, GameMaster, CurrentUserUsername, LobbyId, LobbyName,
                        LobbyProperties, MaxPlayers, AdditionalData, Players, Teams, Controls, EnableManualStart,
                        EnableReadySystem, EnableTeamSwitching);
    }
};

struct LobbyChatPacket {
    std::string Sender;
    std::string Message;
    bool IsError = false;

    auto Fields() { return std::tie(Sender, Message, IsError); }
};

struct LobbyJoinTeamPacket {
    std::int32_t LobbyId = 0;
    std::string TeamName;

    auto Fields() { return std::tie(LobbyId, TeamName); }
};

struct LobbyPropertiesSetPacket {
    std::int32_t LobbyId = 0;
    StringDictionary Properties;

    auto Fields() { return std::tie(LobbyId, Properties); }
};

struct LobbyMemberPropChangePacket {
    std::int32_t LobbyId = 0;
    std::string Username;
    std::string Property;
    std::string Value;

    auto Fields() { return std::tie(LobbyId, Username, Property, Value); }
};

}  // namespace Lattice::MasterServer
