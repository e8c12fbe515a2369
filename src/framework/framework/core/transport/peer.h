#pragma once

#include <any>
#include <map>
#include <typeindex>

#include "engine/scene/event.h"
#include "framework/core/transport/msg_dispatcher.h"

namespace Lattice::Networking {

/// One end of a connection, and the state that modules keep about it. Its socket owns it; hold it by `Ref`.
class IPeer : public IMsgDispatcher, public Trackable, public std::enable_shared_from_this<IPeer> {
public:
    /// Unique in the process; given out from 0 in the order in which peers are first asked.
    std::int32_t Id() const;
    virtual bool IsConnected() const = 0;
    /// Whether the other end is on this machine.
    virtual bool IsLoopback() const = 0;
    /// The other end's IP address, which tells apart the senders behind separate connections.
    virtual std::string RemoteAddress() const = 0;
    /// The reason is not sent.
    virtual void Disconnect(std::string_view reason) = 0;

    void SetProperty(int id, std::any data) { properties[id] = std::move(data); }
    /// Null when there is none, or one of another type.
    template <class T>
    T* GetProperty(int id) {
        const auto found = properties.find(id);
        return found == properties.end() ? nullptr : std::any_cast<T>(&found->second);
    }
    template <class T>
    T GetProperty(int id, T defaultValue) {
        const auto* value = GetProperty<T>(id);
        return value ? *value : defaultValue;
    }

    /// Replaces an earlier extension of that type. It lives as long as the peer.
    template <class T>
    T& AddExtension(std::shared_ptr<T> extension) {
        extensions[typeid(T)] = extension;
        return *extension;
    }
    template <class T>
    T* GetExtension() const {
        const auto found = extensions.find(typeid(T));
        return found == extensions.end() ? nullptr : static_cast<T*>(found->second.get());
    }
    template <class T>
    bool HasExtension() const {
        return GetExtension<T>() != nullptr;
    }
    template <class T>
    void RemoveExtension() {
        extensions.erase(typeid(T));
    }

    /// Every message that is not a reply.
    Event<const IncommingMessage&> MessageReceived;
    /// A frame that did not parse, and was dropped.
    Event<IPeer&> FrameRejected;
    /// Once, on a server's peers only; a client socket tells of its own loss.
    Event<IPeer&> Disconnected;

private:
    mutable std::int32_t id = -1;
    std::map<int, std::any> properties;
    std::map<std::type_index, std::shared_ptr<void>> extensions;
};

/// False also for a peer that is gone.
inline bool IsConnected(const Ref<IPeer>& peer) { return peer && peer->IsConnected(); }

/// Numbers requests, matches replies to them and expires the unanswered ones. A transport supplies the rest.
class BasePeer : public IPeer {
public:
    /// One received frame. No error of a listener or callback gets out.
    void HandleDataReceived(ByteView frame);
    /// Forgets the waiting requests: their callbacks are never called.
    void Dispose() { acks.clear(); }
    void NotifyDisconnected();

protected:
    int Request(Message message, ResponseCallback callback, std::chrono::seconds timeout) override;
    virtual void HandleMessage(const IncommingMessage& message) { MessageReceived.Raise(message); }

private:
    struct Ack {
        ResponseCallback callback;
        std::int64_t expiryTick;
    };
    void TriggerAck(std::int32_t ackId, const IncommingMessage& reply);
    void HandleAckDisposalTick(std::int64_t currentTick);

    std::map<std::int32_t, Ack> acks;
    std::int32_t nextAckId = 1;
    ListenerId tickListener = 0;
    bool hasNotifiedDisconnect = false;
};

}  // namespace Lattice::Networking
