#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/scene/event.h"
#include "net/codec.h"

/// Another peer, in a process of its own. It runs one frame after each frame of the test's process, of the same
/// length, so `Advance` and `AdvanceUntil` move all peers together. Its errors and failed checks become the test's.
///
/// The process begins as a copy of this one: make every peer before any scene is loaded or socket opened.
class Peer : public Trackable {
public:
    /// `name` stands before its errors, and names its data folder.
    explicit Peer(std::string name);
    Peer(const Peer&) = delete;
    ~Peer();

    /// Runs `action(arguments...)` over there, between two frames, and returns its result.
    /// The action may capture only plain values, and by copy: a reference or a `Ref` would point into the other
    /// process's own memory. Anything else goes as an argument. Arguments and result need a byte form (net/codec.h).
    template <class Action, class... Args>
    auto Run(Action action, const Args&... arguments) {
        static_assert(std::is_trivially_copyable_v<Action>, "Pass strings and vectors as arguments, not captures");
        net::Writer request;
        request.WriteRaw(std::bit_cast<std::array<std::uint8_t, sizeof(Padded<Action>)>>(Padded<Action>{action}));
        (request.Write(arguments), ...);
        const net::Bytes reply = Call(&Perform<Action, Args...>, request.View());
        using Result = std::decay_t<std::invoke_result_t<Action, Args...>>;
        if constexpr (!std::is_void_v<Result>) return net::Reader(reply).Read<Result>();
    }

    /// Ends the process without a goodbye, as a crash or a pulled cable would.
    void Kill();

    /// How many frames it runs, of an equal share each, during each frame of the test's process: a client at its
    /// own frame rate runs more often than a game server.
    int framesEachFrame = 1;

private:
    using Task = void (*)(net::Reader& request, net::Writer& reply);

    /// Gives an action without captures a byte to copy.
    template <class Action>
    struct Padded {
        Action action;
        std::uint8_t padding = 0;
    };

    template <class Action, class... Args>
    static void Perform(net::Reader& request, [[maybe_unused]] net::Writer& reply) {
        std::array<std::uint8_t, sizeof(Padded<Action>)> bytes;
        std::ranges::copy(request.ReadRaw(bytes.size()), bytes.begin());
        Action action = std::bit_cast<Padded<Action>>(bytes).action;
        std::tuple<Args...> arguments{request.Read<Args>()...};
        if constexpr (std::is_void_v<std::invoke_result_t<Action, Args...>>) {
            std::apply(action, std::move(arguments));
        } else {
            reply.Write(std::apply(action, std::move(arguments)));
        }
    }

    net::Bytes Call(Task task, net::ByteView request);
    void Post(Task task, net::ByteView request) const;
    net::Bytes AwaitReply();
    [[noreturn]] void Serve();

    std::string name;
    int process = 0;
    int channel = -1;
};
