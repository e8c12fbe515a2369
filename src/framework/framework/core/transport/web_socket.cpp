/*
 * Runs WebSocket connections with Boost.Beast on an Asio context that advances only when the pump
 * is polled or destroyed. An accepted socket reads its HTTP request, a dialled one resolves and
 * connects; after the handshake both arrive in `Open`, which starts a read loop that runs until
 * the connection ends. Writes form a second chain, one message at a time from a queue. Pending
 * operations hold their connection by shared pointer, so the pump keeps only weak ones. Every
 * ending goes through `Finish`, which tells the owner at most once.
 */
#include "framework/core/transport/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <limits>
#include <list>
#include <optional>
#include <stdexcept>

#include "engine/platform/wakeup.h"
#include "framework/core/text_rules.h"

namespace Lattice::Networking {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using ErrorCode = boost::system::error_code;

/// A receive buffer that grew beyond this is given back after its message.
constexpr std::size_t kKeptBufferBytes = 2048;
/// What a queued message costs besides its bytes, so that many tiny ones reach the bound too.
constexpr std::size_t kQueueEntryBytes = 64;
/// The pause after a failed accept, which usually means that the process is out of descriptors.
constexpr std::chrono::milliseconds kAcceptRetryDelay{100};

// Also keeps the later casts to 16 bits from wrapping: 65536 would become 0.
bool IsPort(int port) { return port >= 0 && port <= std::numeric_limits<std::uint16_t>::max(); }

/// An IPv4 peer of a dual-stack socket as IPv4.
asio::ip::address Unmapped(const asio::ip::address& address) {
    // The IPv6 loopback test knows only `::1`, so a local IPv4 peer in its mapped form (`::ffff:`
    // and the address) would not count as loopback.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    return address;
}

class Connection final : public WebSocket, public std::enable_shared_from_this<Connection> {
public:
    // The timer is built from the member `io`, because the parameter of that name has already been
    // moved from.
    Connection(std::shared_ptr<asio::io_context> io, tcp::socket socket, const WebSocketLimits& limits, bool wakes)
        : io(std::move(io)), limits(limits), stream(std::move(socket)), deadline(*this->io), wakes(wakes) {
        stream.binary(true);
        stream.auto_fragment(false);
        // A longer message fails the read, which ends the connection.
        stream.read_message_max(limits.maxMessageBytes);
    }

    void Accept(const std::string& path, const WebSocketPump::AcceptHandler& onAccepted) {
        ExpireAfter(limits.handshakeTimeout);
        WakeOnArrival();
        // Shared, because both asynchronous steps use it after this call has returned.
        auto request = std::make_shared<http::request<http::empty_body>>();
        http::async_read(stream.next_layer(), buffer, *request, Then([=, this] {
                             // Closes without an HTTP answer. Nobody is told, as `onAccepted` has
                             // not run and no callback is set.
                             if (request->target() != path) return Finish("Unknown service path");
                             // Reads append to this buffer, so bytes left over from the request
                             // would stand in front of the first message.
                             buffer.clear();
                             stream.async_accept(*request, Then([=, this] {
                                 // Must come before `Open`, which calls `onOpen` at once: this is
                                 // where the owner sets its callbacks.
                                 onAccepted(shared_from_this());
                                 Open();
                             }));
                         }));
    }

    void Dial(const std::string& host, int port, const std::string& path) {
        ExpireAfter(limits.handshakeTimeout);
        // Reported through `onClose` at a later poll, which gives the caller time to set it after
        // `Connect` returns.
        if (!IsPort(port)) return FinishSoon("Invalid port");
        // Completes either kind of connect, and also takes the resolver's error, so that all
        // failures end the same way.
        const auto handshake = Then([=, this] {
            // Only now, as connecting is what opens the socket and gives it a handle.
            WakeOnArrival();
            stream.async_handshake(host + ":" + std::to_string(port), path, Then([this] { Open(); }));
        });
        ErrorCode notNumeric;
        const auto address = asio::ip::make_address(host, notNumeric);
        if (!notNumeric)
            return stream.next_layer().async_connect({address, static_cast<std::uint16_t>(port)}, handshake);

        resolver.emplace(*io).async_resolve(host, std::to_string(port),
                                            [self = shared_from_this(), handshake](
                                                const ErrorCode& error, const tcp::resolver::results_type& endpoints) {
                                                // The attempt may have timed out or been aborted
                                                // during the lookup. Connecting then would reopen
                                                // the socket that `Finish` closed; the handler does
                                                // nothing in those phases.
                                                if (error || self->phase != Phase::Opening) return handshake(error);
                                                asio::async_connect(self->stream.next_layer(), endpoints, handshake);
                                            });
    }

    void Send(Bytes message) override {
        if (phase != Phase::Open) return;
        // Tested before the message is added, so the queue may pass the bound by one message.
        if (queuedBytes > limits.maxQueuedBytes) return FinishSoon("The other side does not read its messages");
        queuedBytes += message.size() + kQueueEntryBytes;
        queue.push_back(std::move(message));
        // Beast allows one write at a time. A longer queue means that a write is under way, and
        // its handler goes on to this message.
        if (queue.size() == 1) WriteNext();
    }

    void Close() override {
        if (phase == Phase::Opening) return FinishSoon({});
        if (phase != Phase::Open) return;
        phase = Phase::Closing;
        ExpireAfter(limits.closeTimeout);
        // Otherwise the running write comes to the empty queue by itself and starts the close
        // there.
        if (queue.empty()) WriteNext();
    }

    void Abort() override { FinishSoon({}); }
    bool IsLoopback() const override { return remoteAddress.is_loopback(); }
    std::string RemoteAddress() const override { return remoteAddress.to_string(); }

    /// Ends the connection without telling its owner.
    void Abandon() {
        onClose = nullptr;
        Finish({});
    }

private:
    // The order counts: `>= Aborted` is the test for a connection that has ended. Aborted means
    // that `Finish` is posted but has not run yet.
    enum class Phase { Opening, Open, Closing, Aborted, Closed };

    /// A completion handler that keeps the connection alive, and goes on with `step` unless the connection has ended.
    struct Continuation {
        std::shared_ptr<Connection> self;
        std::function<void()> step;

        void operator()(const ErrorCode& error, const auto&...) const {
            if (self->phase >= Phase::Aborted) return;
            // An orderly close by the other side arrives as an error too; it is passed on as an
            // empty text.
            if (error) return self->Finish(error == websocket::error::closed ? "" : error.message());
            step();
        }
    };
    // A step may capture a bare `this`, since the handler's `self` keeps the connection alive
    // while it runs.
    Continuation Then(std::function<void()> step) { return {shared_from_this(), std::move(step)}; }

    void WakeOnArrival() {
        if (wakes) Wakeup::Watch(stream.next_layer().native_handle());
    }

    void ExpireAfter(std::chrono::milliseconds time) {
        deadline.expires_after(time);
        // A new time cancels the earlier wait. The phase is tested as well, because cancelling
        // cannot call back a handler that is already queued when the connection opens.
        deadline.async_wait([self = shared_from_this()](const ErrorCode& cancelled) {
            if (!cancelled && self->phase != Phase::Open) self->Finish("Timed out");
        });
    }

    void Open() {
        phase = Phase::Open;
        deadline.cancel();
        ErrorCode ignored;
        auto& socket = stream.next_layer();
        socket.set_option(tcp::no_delay(true), ignored);
        socket.set_option(tcp::socket::keep_alive(true), ignored);
        // Stored, because a closed socket no longer knows it, and owners still ask for it in
        // `onClose`.
        remoteAddress = Unmapped(socket.remote_endpoint(ignored).address());
        // This only starts the read. Its handler cannot run before a later step of the poll, so
        // `onOpen` still comes before the first message.
        ReadNext();
        if (onOpen) onOpen();
    }

    void ReadNext() {
        stream.async_read(buffer, Then([this] {
                              // Reading goes on while the connection closes, but what arrives then
                              // is dropped.
                              if (phase == Phase::Open && onMessage) {
                                  onMessage({static_cast<const std::uint8_t*>(buffer.data().data()), buffer.size()});
                              }
                              // Only after the callback, whose view points into this buffer. A
                              // listener must copy what it wants to keep.
                              buffer.clear();
                              if (buffer.capacity() > kKeptBufferBytes) buffer.shrink_to_fit();
                              ReadNext();
                          }));
    }

    // Only the reader ends an open connection on an error: messages that arrived before it are still delivered.
    void WriteNext() {
        if (queue.empty()) {
            if (phase == Phase::Closing)
                stream.async_close(websocket::close_code::normal, Then([this] { Finish({}); }));
            return;
        }
        // The write reads straight from the list's front element, which stays where it is while
        // others are appended and must not be removed before the handler runs.
        stream.async_write(asio::buffer(queue.front()),
                           [self = shared_from_this()](const ErrorCode& error, std::size_t) {
                               // After an error the message stays in the queue, so later sends
                               // find it occupied and start no new write.
                               if (error || self->phase >= Phase::Aborted) return;
                               self->queuedBytes -= self->queue.front().size() + kQueueEntryBytes;
                               self->queue.pop_front();
                               self->WriteNext();
                           });
    }

    /// For the owner's own calls, which must not call it back before they return.
    void FinishSoon(std::string error) {
        if (phase >= Phase::Aborted) return;
        // Set at once, so that sending and pending handlers stop now, although `onClose` waits for
        // a poll.
        phase = Phase::Aborted;
        asio::post(*io, [self = shared_from_this(), error = std::move(error)] { self->Finish(error); });
    }

    void Finish(const std::string& error) {
        if (phase == Phase::Closed) return;
        // Set before anything else, so that calls made from inside `onClose` find the connection
        // ended.
        phase = Phase::Closed;
        ErrorCode ignored;
        stream.next_layer().close(ignored);
        deadline.cancel();
        if (resolver) resolver->cancel();
        // The callbacks may hold the owner, which in turn holds this connection; dropping them
        // breaks that cycle.
        onOpen = nullptr;
        onMessage = nullptr;
        if (const auto notify = std::exchange(onClose, nullptr)) notify(error);
    }

    // Shared, because a peer may keep its connection longer than the pump lives.
    std::shared_ptr<asio::io_context> io;
    WebSocketLimits limits;
    websocket::stream<tcp::socket, false> stream;
    asio::steady_timer deadline;
    std::optional<tcp::resolver> resolver;
    boost::beast::flat_buffer buffer;
    std::list<Bytes> queue;
    // Counts `kQueueEntryBytes` for each message too; adding and removing must use the same sum.
    std::size_t queuedBytes = 0;
    Phase phase = Phase::Opening;
    asio::ip::address remoteAddress;
    bool wakes = false;
};

}  // namespace

// The accept handlers capture a bare `this`. That holds because the pump's destructor runs them
// out before the state goes.
struct WebSocketPump::State {
    std::shared_ptr<Connection> Adopt(tcp::socket socket) {
        // Swept whenever the list has doubled, which keeps the cost of each connection constant.
        if (connections.size() >= sweepAt) {
            std::erase_if(connections, [](const auto& connection) { return connection.expired(); });
            // While all connections live, the sweeps come at 1, 3, 7 and 15 entries. When none is
            // left, the next comes at 1 again.
            sweepAt = 2 * connections.size() + 1;
        }
        // Not `make_shared`: the weak entry would pin the whole connection's memory until the next sweep.
        std::shared_ptr<Connection> connection = std::make_unique<Connection>(io, std::move(socket), limits, wakes);
        connections.push_back(connection);
        return connection;
    }

    void AcceptNext() {
        acceptor.async_accept([this](const ErrorCode& error, tcp::socket socket) {
            // Closing the acceptor ends the chain, also when this accept had completed just
            // before.
            if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
            if (!error) {
                Adopt(std::move(socket))->Accept(path, onAccepted);
                return AcceptNext();
            }
            acceptRetry.expires_after(kAcceptRetryDelay);
            acceptRetry.async_wait([this](const ErrorCode& cancelled) {
                if (!cancelled) AcceptNext();
            });
        });
    }

    WebSocketLimits limits;
    std::shared_ptr<asio::io_context> io = std::make_shared<asio::io_context>(1);
    tcp::acceptor acceptor{*io};
    asio::steady_timer acceptRetry{*io};
    std::string path;
    AcceptHandler onAccepted;
    std::vector<std::weak_ptr<Connection>> connections;
    std::size_t sweepAt = 1;
    bool isPolling = false;
    bool wakes = false;
};

WebSocketPump::WebSocketPump(WebSocketLimits limits) : state(std::make_unique<State>()) { state->limits = limits; }

WebSocketPump::~WebSocketPump() {
    // Everything pending must be cancelled before the run below, which returns only when no work
    // is left.
    StopListening();
    for (const auto& entry : state->connections) {
        if (const auto connection = entry.lock()) connection->Abandon();
    }
    // The cancelled operations hold their connections; running them lets go.
    state->io->restart();
    state->io->run();
}

int WebSocketPump::Listen(int port, std::string path, AcceptHandler onAccepted) {
    if (!IsPort(port)) throw std::invalid_argument("Invalid port");
    // Set up in a local, so that a failure throws before the state has changed.
    tcp::acceptor acceptor(*state->io);
    ErrorCode noIpV6;
    acceptor.open(tcp::v6(), noIpV6);
    if (noIpV6) {
        acceptor.open(tcp::v4());
    } else {
        // One socket then takes IPv4 as well. This has to be set before binding.
        acceptor.set_option(asio::ip::v6_only(false));
    }
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    ErrorCode error;
    acceptor.bind({noIpV6 ? tcp::v4() : tcp::v6(), static_cast<std::uint16_t>(port)}, error);
    if (!error) acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (error) throw std::runtime_error(error.message());

    state->acceptor = std::move(acceptor);
    state->path = std::move(path);
    state->onAccepted = std::move(onAccepted);
    if (state->wakes) Wakeup::Watch(state->acceptor.native_handle());
    state->AcceptNext();
    return state->acceptor.local_endpoint().port();
}

// Read when a listener or connection is created, so it has to be called before them; existing ones
// are not watched afterwards.
void WebSocketPump::WakeFrameLoop() { state->wakes = true; }

// Connections already accepted go on.
void WebSocketPump::StopListening() {
    ErrorCode ignored;
    state->acceptor.close(ignored);
    state->acceptRetry.cancel();
}

// Callbacks set right after this returns are in time, as none runs before a poll.
std::shared_ptr<WebSocket> WebSocketPump::Connect(const std::string& host, int port, const std::string& path) {
    auto connection = state->Adopt(tcp::socket(*state->io));
    connection->Dial(host, port, path);
    return connection;
}

std::shared_ptr<WebSocket> WebSocketPump::Connect(const std::string& url) {
    constexpr std::string_view kPrefix = "ws://";
    if (!url.starts_with(kPrefix)) throw std::invalid_argument("Unsupported protocol: " + url.substr(0, url.find(':')));
    const auto pathStart = std::min(url.find('/', kPrefix.size()), url.size());
    const auto authority = url.substr(kPrefix.size(), pathStart - kPrefix.size());
    const auto colon = authority.rfind(':');  // The last one: an IPv6 address has its own.
    // Without a colon, `npos + 1` wraps to 0 and the whole authority is tried as the port. What is
    // not a number becomes -1, which `Dial` reports as an invalid port.
    const auto port = TextRules::ParseInt(authority.substr(colon + 1));
    return Connect(authority.substr(0, colon), port.value_or(-1), url.substr(pathStart));
}

void WebSocketPump::Poll(std::chrono::milliseconds budget) {
    if (std::exchange(state->isPolling, true)) return;
    const auto end = std::chrono::steady_clock::now() + budget;
    try {
        // A context that has run out of work counts as stopped, and would run nothing more without
        // this.
        state->io->restart();
        // The clock is read after each handler, so one runs even with no budget, and a slow one
        // can overrun it.
        while (state->io->poll_one() > 0 && std::chrono::steady_clock::now() < end) {
        }
    } catch (...) {
        // A callback's exception leaves through here; with the flag still set, every later poll
        // would return at once.
        state->isPolling = false;
        throw;
    }
    state->isPolling = false;
}

}  // namespace Lattice::Networking
