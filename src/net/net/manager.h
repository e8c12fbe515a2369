#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "net/codec.h"
#include "net/connection.h"

namespace net {

class Client;
class Server;

/// Marks where a player object may be put.
class StartPosition : public Component {};

/// How this process's last session came to an end, or why it could not begin.
struct SessionEnd {
    enum class Kind {
        None,       ///< It runs, or this process ended it itself.
        PortTaken,  ///< The server could not listen on `port`.
        NoAddress,  ///< The client had no address to connect to at `address`.
        NoAnswer,   ///< Nothing answered at `address` and `port` before the client gave up or was stopped.
        Lost,       ///< The host went silent, or left without a word.
        Closed,     ///< The host said goodbye, with its `farewell`.
    };
    Kind kind = Kind::None;
    std::uint32_t farewell = 0;
    std::string address;
    int port = 0;
};

/// Starts and stops this process's server and client. One to a scene; both stop when it goes.
///
/// The objects of a session that has ended stay until the scene changes or the next session starts, so that nothing
/// loses its references in the frames in between.
class Manager : public Component {
public:
    static inline Ref<Manager> singleton;

    Manager();
    ~Manager() override;

    /// Where `StartClient` connects to.
    std::string networkAddress = "127.0.0.1";
    /// The UDP port to listen on or connect to; the setting "network.port" at first.
    int port;
    /// Spawned for each admitted client, which owns it. Must be `Spawnable`. Without one, call `AddPlayer`.
    Template playerTemplate;
    /// The gate. While it is set, a remote client gets no state, player object or commands until `Admit`, and is
    /// dropped if that takes longer than `admissionTime`. Its custom messages do arrive.
    bool requireAdmission = false;
    Seconds admissionTime = 10s;
    /// What this process's client asks the host for when it starts. A host frames for each client what it asked.
    static inline Framing framing = Framing::Compact;
    /// What the server tells its clients when it stops, also when the scene ends: at most `Transport::kMostFarewell`.
    std::uint32_t farewell = 0;
    /// Kept across scenes, until the next server or client starts.
    static inline SessionEnd lastEnd;

    // Each logs one error, records it in `lastEnd` and returns false when the port is taken or the address unknown.
    bool StartServer();
    bool StartClient();
    /// A server with a local client.
    bool StartHost();
    void StopClient();
    /// Stops the server and its local client, if any. The server's clients are told `farewell`.
    void StopHost();

    /// The client has been started and has not ended; it may still be connecting.
    bool IsClientActive() const;
    bool IsClientConnected() const;
    /// Of the remote client, with the transport's own traffic.
    std::uint64_t BytesReceived() const;
    /// Server: while set, also for a server started later, each datagram that arrives ends the frame loop's sleep at
    /// once, so that a host that frames slowly still answers a client that comes without delay. Off at first: a host
    /// that frames at its full rate would only frame more often.
    void WakeOnArrivals(bool wakes);

    /// Lets a client through the gate. Nothing happens for one that is through already, or gone.
    void Admit(Connection connection);
    /// Spawns a fresh copy of a spawnable template as the connection's player object, which goes when it leaves.
    void AddPlayer(Connection connection, SceneObject& copy);

    /// Server: sets the handler of a custom message, which is a record. It is not called once `owner` is gone.
    template <Record Message>
    void OnMessage(const Trackable& owner, std::function<void(Connection, Message)> handler) {
        handlers[IdOf<Message>()] = [life = Lifeline(owner), handler](Connection sender, Reader& reader) {
            Message message;
            reader.ReadFields(message);
            if (life.Alive()) handler(sender, std::move(message));
        };
    }
    /// Client: sends a custom message.
    template <Record Message>
    void SendToServer(const Message& message) {
        Writer writer;
        writer.Write(IdOf<Message>());
        writer.WriteFields(message);
        SendCustom(writer.View());
    }

protected:
    /// An override must call these.
    void OnWake() override;
    void OnDestroy() override;

    /// Before the local client connects.
    virtual void OnStartServer() {}
    /// A client has connected, and stands before the gate.
    virtual void OnServerConnect(Connection) {}
    /// A client is through the gate and has the state. By default it gets a copy of `playerTemplate`.
    virtual void OnServerAddPlayer(Connection connection);
    /// A client has gone, admitted or not, and its player object goes at the end of the frame.
    virtual void OnServerDisconnect(Connection) {}

private:
    friend class Client;
    friend class Server;

    template <class Message>
    static std::uint32_t IdOf() {
        return StableHash(typeid(Message).name());
    }
    static void JoinFrameLoop();
    void SendCustom(ByteView message);
    void Receive();
    void DeliverLocally();
    void Send();

    std::map<std::uint32_t, std::function<void(Connection, Reader&)>> handlers;
    // Shared, so that a session that is stopped from one of its own handlers outlives the call.
    std::shared_ptr<Server> server;
    std::shared_ptr<Client> client;
    bool wakesOnArrivals = false;
};

}  // namespace net
