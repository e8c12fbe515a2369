#pragma once

#include "framework/lobbies/lobby_packets.h"
#include "framework/services/rooms/nexa_rooms_client.h"

namespace Lattice::MasterServer {

class JoinedLobby;
class NexaLobbiesClient;

/// Hears what happens in a joined lobby, after the view has taken it in.
class ILobbyListener {
public:
    virtual ~ILobbyListener() = default;

    /// On becoming the listener.
    virtual void Initialize(const std::shared_ptr<JoinedLobby>&) {}
    virtual void OnMemberPropertyChanged(const LobbyMemberData&, const std::string& /*property*/,
                                         const std::string& /*value*/) {}
    virtual void OnMemberJoined(const LobbyMemberData&) {}
    virtual void OnMemberLeft(const LobbyMemberData&) {}
    virtual void OnLobbyLeft() {}
    virtual void OnChatMessageReceived(const LobbyChatPacket&) {}
    virtual void OnLobbyPropertyChanged(const std::string& /*property*/, const std::string& /*value*/) {}
    virtual void OnMasterChanged(const std::string& /*masterUsername*/) {}
    virtual void OnMemberReadyStatusChanged(const LobbyMemberData&, bool /*isReady*/) {}
    virtual void OnMemberTeamChanged(const LobbyMemberData&, const LobbyTeamData&) {}
    virtual void OnLobbyStatusTextChanged(const std::string&) {}
    virtual void OnLobbyStateChange(LobbyState) {}
};

/// A member's live copy of a lobby, and the member's requests to it. Callbacks may be left out.
class JoinedLobby : public std::enable_shared_from_this<JoinedLobby> {
public:
    JoinedLobby(NexaLobbiesClient& lobbies, LobbyDataPacket data, IClientSocket& connection);

    std::int32_t Id() const { return Data.LobbyId; }
    const std::string& LobbyName() const { return Data.LobbyName; }
    LobbyState State() const { return Data.LobbyState; }
    /// The master has confirmed the leave, or the connection on which it was joined is gone.
    bool HasLeft() const { return hasLeft || !IsConnected(joinedOn); }

    /// `SetListener({window, *window})` for a component that listens.
    void SetListener(Ref<ILobbyListener> newListener);
    Ref<ILobbyListener> Listener() const { return listener; }

    void Leave(std::function<void()> callback = {});
    void SetLobbyProperty(const std::string& key, const std::string& value, SuccessCallback callback = {});
    void SetLobbyProperties(const StringDictionary& properties, SuccessCallback callback = {});
    void SetReadyStatus(bool isReady, SuccessCallback callback = {});
    void SendChatMessage(const std::string& text);
    void JoinTeam(const std::string& teamName, SuccessCallback callback = {});
    void StartGame(SuccessCallback callback = {});
    void GetLobbyRoomAccess(RoomAccessCallback callback, const StringDictionary& properties = {});

    LobbyDataPacket Data;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    void SetMyProperty(const std::string& key, const std::string& value, SuccessCallback callback = {});
    void SetMyProperties(const StringDictionary& properties, SuccessCallback callback = {});

private:
    friend class NexaLobbiesClient;
    /// Takes the connection's lobby notices over from any earlier view.
    void FollowNotices();

    void HandleMemberPropertyChanged(const IncommingMessage& notice);
    void HandleLeftLobby(const IncommingMessage& notice);
    void HandleChatMessage(const IncommingMessage& notice);
    void HandleMemberLeft(const IncommingMessage& notice);
    void HandleMemberJoined(const IncommingMessage& notice);
    void HandleMasterChange(const IncommingMessage& notice);
    void HandleReadyStatusChange(const IncommingMessage& notice);
    void HandleTeamChange(const IncommingMessage& notice);
    void HandleStatusTextChange(const IncommingMessage& notice);
    void HandleStateChange(const IncommingMessage& notice);
    void HandlePropertyChanged(const IncommingMessage& notice);

    Ref<NexaLobbiesClient> lobbies;
    Ref<IClientSocket> connection;
    Ref<IPeer> joinedOn;
    Ref<ILobbyListener> listener;
    bool hasLeft = false;
};

}  // namespace Lattice::MasterServer
