/*
 * Keeps the remote calls under the hash of "Class::Method". `RegisterCall` takes both names from a
 * compiler's function signature, and `FindRemoteCall` resolves an id to its call, or to null.
 */
#include "net/remote_call.h"

#include <map>

namespace net {
namespace {

std::map<std::uint32_t, RemoteCall>& Calls() {
    // Created on first use, so calls can be registered during static initialisation in any order.
    static std::map<std::uint32_t, RemoteCall> calls;
    return calls;
}

/// Takes the last name off "a::b::c".
std::string PopName(std::string_view& qualified) {
    const std::size_t before = qualified.find_last_of(":&");
    std::string name(qualified.substr(before + 1));
    // From "&net::Door::CmdOpen" the first call returns "CmdOpen" and leaves "&net::Door"; the
    // second returns "Door".
    qualified = qualified.substr(0, qualified.find_last_not_of(':', before) + 1);
    return name;
}

Direction DirectionOf(std::string_view name) {
    if (name.starts_with("Cmd")) return Direction::ToHost;
    return name.starts_with("Target") ? Direction::ToOne : Direction::ToAll;
}

}  // namespace

const RemoteCall& detail::RegisterCall(std::string_view signature, bool (*run)(Behaviour&, Reader&)) {
    // Every compiler ends the signature with "&Class::Method]"; they differ in what comes before.
    std::string_view qualified = signature.substr(0, signature.rfind(']'));
    const std::string name = PopName(qualified);
    const std::string className = PopName(qualified);
    const std::uint32_t id = StableHash(className + "::" + name);
    // The namespace is not part of the id, so `Door::CmdOpen` in two namespaces collides and the
    // second registration throws.
    const auto [entry, added] = Calls().try_emplace(id, RemoteCall{className, name, DirectionOf(name), id, run});
    if (!added) {
        throw std::logic_error("The remote calls " + entry->second.name + " and " + name +
                               " have the same id; rename one");
    }
    return entry->second;
}

std::vector<const RemoteCall*> AllRemoteCalls() {
    std::vector<const RemoteCall*> all;
    // The pointers stay valid, as a map does not move its entries and none are removed here.
    for (const auto& [id, call] : Calls()) all.push_back(&call);
    return all;
}

const RemoteCall* FindRemoteCall(std::uint32_t id) {
    const auto found = Calls().find(id);
    return found == Calls().end() ? nullptr : &found->second;
}

}  // namespace net
