#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "net/codec.h"

namespace net {

class Behaviour;

/// Which way a call travels. A method's name says it: Cmd..., Rpc... or Target....
enum class Direction { ToHost, ToAll, ToOne };

/// A method that one peer may run on another's copy of an object.
struct RemoteCall {
    std::string className;
    std::string name;
    Direction direction;
    /// The hash of class and name, which stands for the call on the wire.
    std::uint32_t id;
    /// Reads all the arguments, then runs the method. False when the receiver is of another class.
    bool (*run)(Behaviour& receiver, Reader& arguments);
};

/// Every call that this program sends or has declared.
std::vector<const RemoteCall*> AllRemoteCalls();
const RemoteCall* FindRemoteCall(std::uint32_t id);

namespace detail {

const RemoteCall& RegisterCall(std::string_view signature, bool (*run)(Behaviour&, Reader&));

/// The compiler's own spelling of `Method`, inside some other words.
template <auto Method>
constexpr const char* SignatureOf() {
    return __PRETTY_FUNCTION__;
}

template <auto Method>
consteval bool NameBegins(std::string_view scopeAndPrefix) {
    return std::string_view(SignatureOf<Method>()).find(scopeAndPrefix) != std::string_view::npos;
}

template <auto Method>
struct Call;

template <class Receiver, class... Parameters, void (Receiver::*Method)(Parameters...)>
struct Call<Method> {
    static void Encode(Writer& writer, const std::remove_cvref_t<Parameters>&... arguments) {
        (writer.Write(arguments), ...);
    }

    static bool Run(Behaviour& behaviour, [[maybe_unused]] Reader& reader) {
        auto* receiver = dynamic_cast<Receiver*>(&behaviour);
        if (receiver == nullptr) return false;
        // Braces read from left to right.
        Invocation{*receiver, reader.Read<std::remove_cvref_t<Parameters>>()...};
        return true;
    }

    struct Invocation {
        explicit Invocation(Receiver& receiver, std::remove_cvref_t<Parameters>... arguments) {
            (receiver.*Method)(std::move(arguments)...);
        }
    };

    /// Naming this anywhere makes the call known from the program's start.
    static inline const RemoteCall& registered = RegisterCall(SignatureOf<Method>(), &Run);
};

}  // namespace detail

/// Makes calls known that this program receives but never sends. Sending one is enough otherwise.
template <auto... Methods>
void DeclareCalls() {
    (static_cast<void>(&detail::Call<Methods>::registered), ...);
}

}  // namespace net
