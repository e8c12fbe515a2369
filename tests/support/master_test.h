#pragma once

#include "framework/core/server/master_server_behaviour.h"
#include "framework/services/nexa_client.h"
#include "framework/services/nexa_server.h"
#include "support/engine_test.h"
#include "support/ports.h"

/// What a callback of the form (value, error) was given.
template <class T>
struct Outcome {
    T value{};
    std::string error;
};

/// Makes a call with the callback that it is handed, and steps frames until that has run.
template <class T, class Call>
Outcome<T> Await(Call call) {
    const auto outcome = std::make_shared<std::optional<Outcome<T>>>();
    call([outcome](const T& value, const std::string& error) { outcome->emplace(value, error); });
    if (!WaitFor([&] { return outcome->has_value(); })) throw std::runtime_error("The callback was never called");
    return **outcome;
}

/// For a call with a `SuccessCallback`: "" on success, else the error.
template <class Call>
std::string ErrorOf(Call call) {
    const auto outcome = Await<bool>(call);
    return outcome.value ? "" : outcome.error.empty() ? "(no text)" : outcome.error;
}

/// A reply's status and text, as in "Failed: Room does not exist".
std::string Summary(const Lattice::IncommingMessage& reply);

/// A connection of its own to a master on this machine, with the calls of a player and of a server.
class MasterPeer {
public:
    /// Returns once it is connected.
    explicit MasterPeer(int port);

    /// Sends a request and waits for its reply.
    Lattice::IncommingMessage Request(Lattice::OpCodeValue opCode, Lattice::Payload payload = {});
    std::string Ask(Lattice::OpCodeValue opCode, Lattice::Payload payload = {}) {
        return Summary(Request(opCode, std::move(payload)));
    }
    /// Returns when the master has handled all that was sent, and its earlier notices have arrived.
    void Settle();

    // Each returns the error, or "".
    std::string Register(const std::string& username, const std::string& email, const std::string& password = "secret");
    std::string LogIn(const std::string& username, const std::string& password = "secret");
    /// Returns the guest's name.
    std::string LogInAsGuest();

    std::shared_ptr<Lattice::RoomController> RegisterRoom(const Lattice::RoomOptions& options);
    Outcome<std::optional<Lattice::RoomAccessPacket>> GetAccess(int roomId, const std::string& password = "");
    std::vector<Lattice::GameInfoPacket> FindGames();

    const std::unique_ptr<Lattice::IClientSocket> socket = Lattice::Nexa::Create::ClientSocket();
    Lattice::NexaClient client{*socket};
    Lattice::NexaServer server{*socket};
};

/// The master's usual modules in this process, behind a real loopback socket, with their stores in the test's folder.
class MasterTest : public EngineTest {
protected:
    /// `extend` may change and add modules before any of them wakes.
    void StartMaster(const std::function<void(SceneObject&)>& extend = {});
    /// As a normal quit does.
    void StopMaster();
    MasterPeer& Connect();
    /// Closes the connection, and returns when the master has seen it go.
    void Disconnect(MasterPeer& peer);

    template <class T>
    T& Module() const {
        return *master->Object().GetInChildren<T>(Inactive::Include);
    }

    const int port = FreePort();
    Ref<Lattice::MasterServerBehaviour> master;

private:
    std::vector<std::unique_ptr<MasterPeer>> peers;
};
