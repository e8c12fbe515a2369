/*
 * Numbers the messages that peers exchange, so that a receiver can pick a handler by op-code. The
 * framework's codes start at 32000, near the top of the signed 16-bit range, and leave the low
 * numbers to the game's own codes. Both sides of a connection must agree on the numbers, since a
 * frame carries the number alone and not the enumeration it came from.
 */
#pragma once

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

// The 16-bit base matches the op-code field of a frame, so the conversion to OpCodeValue loses
// nothing. A plain int enumeration such as CustomOpCodes is narrowed there: 65537 would become 1,
// the code of GetGameVersion.
enum class NexaOpCodes : std::int16_t {
    /// Carried by the replies that a peer makes for itself; never sent.
    Error = -1,
    // The values are written out, so inserting a member does not renumber those after it.
    NexaStart = 32000,

    // Security
    AesKeyRequest = 32001,
    RequestPermissionLevel = 32002,
    PeerGuidRequest = 32003,

    // Rooms
    RegisterRoom = 32004,
    DestroyRoom = 32005,
    SaveRoomOptions = 32006,
    GetRoomAccess = 32007,
    ProvideRoomAccessCheck = 32008,
    ValidateRoomAccess = 32009,
    PlayerLeftRoom = 32010,

    // Spawners
    RegisterSpawner = 32011,
    SpawnRequest = 32012,
    ClientsSpawnRequest = 32013,
    SpawnRequestStatusChange = 32014,
    RegisterSpawnedProcess = 32015,
    CompleteSpawnProcess = 32016,
    KillSpawnedProcess = 32017,
    ProcessStarted = 32018,
    ProcessKilled = 32019,
    AbortSpawnRequest = 32020,
    GetSpawnFinalizationData = 32021,
    UpdateSpawnerProcessesCount = 32022,

    // Games list
    FindGames = 32023,

    // Accounts
    LogIn = 32024,
    RegisterAccount = 32025,
    PasswordResetCodeRequest = 32026,
    RequestEmailConfirmCode = 32027,
    ConfirmEmail = 32028,
    GetLoggedInCount = 32029,
    PasswordChange = 32030,
    GetPeerAccountInfo = 32031,

    // Chat
    PickUsername = 32032,
    JoinChannel = 32033,
    LeaveChannel = 32034,
    GetCurrentChannels = 32035,
    ChatMessage = 32036,
    GetUsersInChannel = 32037,
    UserJoinedChannel = 32038,
    UserLeftChannel = 32039,
    SetDefaultChannel = 32040,

    // Lobbies
    JoinLobby = 32041,
    LeaveLobby = 32042,
    CreateLobby = 32043,
    LobbyInfo = 32044,
    SetLobbyProperties = 32045,
    SetMyLobbyProperties = 32046,
    LobbySetReady = 32047,
    LobbyStartGame = 32048,
    LobbyChatMessage = 32049,
    LobbySendChatMessage = 32050,
    JoinLobbyTeam = 32051,
    LobbyGameAccessRequest = 32052,
    LobbyIsInLobby = 32053,
    LobbyMasterChange = 32054,
    LobbyStateChange = 32055,
    LobbyStatusTextChange = 32056,
    LobbyMemberPropertySet = 32057,
    LeftLobby = 32058,
    LobbyPropertyChanged = 32059,
    LobbyMemberJoined = 32060,
    LobbyMemberLeft = 32061,
    LobbyMemberChangedTeam = 32062,
    LobbyMemberReadyStatusChange = 32063,
    LobbyMemberPropertyChanged = 32064,
    GetLobbyRoomAccess = 32065,
    GetLobbyMemberData = 32066,
    GetLobbyInfo = 32067,

    // Profiles
    ClientProfileRequest = 32068,
    ServerProfileRequest = 32069,
    UpdateServerProfile = 32070,
    // The highest framework code. Up to 32767 there is room for 696 more; 32768 would not fit the
    // type.
    UpdateClientProfile = 32071,
};

}  // namespace Lattice::MasterServer

/// The game's own requests to the master. They share one op-code space with the framework's.
enum class CustomOpCodes { GetGameVersion = 1, CheckConnectionStatus = 2, ReportOffensiveRoomName = 3 };
