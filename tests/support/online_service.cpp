#include "support/online_service.h"

#include <iterator>
#include <sstream>

#include "framework/core/nexa.h"
#include "framework/core/nexa_dict_keys.h"
#include "support/ports.h"
#include "support/stepping.h"

namespace {

constexpr int kGameServerPorts = 4;

void Await(const char* what, const std::function<bool()>& condition) {
    if (!WaitFor(condition)) throw std::runtime_error(std::string("Waited in vain for ") + what);
}

/// Makes a call whose callback takes a value and an error, and waits for both.
template <class Value, class Call>
Value Answer(Call call, std::string& refusal) {
    const auto answer = std::make_shared<std::optional<std::pair<Value, std::string>>>();
    call([answer](const Value& value, const std::string& error) { answer->emplace(value, error); });
    Await("the master's answer", [&] { return answer->has_value(); });
    refusal = (*answer)->second;
    return (*answer)->first;
}

}  // namespace

OnlineService::OnlineService(const Files::Path& folder)
    : port(FreePort()),
      program({.folder = folder,
               .arguments = {"-batchmode", "-nographics", "-nexaStartMaster", "-nexaStartSpawner"},
               .settings = Settings() + fmt::format("[spawner]\nfirst_port = {}\n", FreePort(kGameServerPorts))}) {
    if (!program.WaitForOutput("Spawner successfully created"))
        throw std::runtime_error("No spawner: " + program.Output());
}

std::string OnlineService::Settings() const { return fmt::format("[master]\nport = {}\n", port); }

std::vector<int> OnlineService::GameServers() {
    std::istringstream list(Files::Read(fmt::format("/proc/{0}/task/{0}/children", program.Child().Id())).value_or(""));
    return {std::istream_iterator<int>(list), std::istream_iterator<int>()};
}

OnlineGuest::OnlineGuest(const OnlineService& service) : socket(Lattice::Nexa::Create::ClientSocket()), calls(*socket) {
    socket->Connect("127.0.0.1", service.port);
    Await("the master", [this] { return socket->IsConnected(); });
    const auto logIn = [this](auto callback) { calls.Auth.LogInAsGuest(callback); };
    if (!Answer<std::optional<Lattice::AccountInfoPacket>>(logIn, refusal)) throw std::runtime_error(refusal);
}

int OnlineGuest::CreateRoom(const Lattice::StringDictionary& properties) {
    const auto request = Answer<std::shared_ptr<Lattice::SpawnRequestController>>(
        [&](auto callback) { calls.Spawners.RequestSpawn(properties, "", callback); }, refusal);
    if (!request) throw std::runtime_error(refusal);
    Await("the game server", [&] { return request->Status == Lattice::SpawnStatus::Finalized; });
    const auto data = Answer<std::optional<Lattice::StringDictionary>>(
        [&](auto callback) { request->GetFinalizationData(callback); }, refusal);
    return std::stoi(data.value().GetOr(Lattice::NexaDictKeys::RoomId));
}

std::vector<Lattice::GameInfoPacket> OnlineGuest::Games() {
    const auto find = [this](auto callback) {
        calls.Matchmaker.FindGames([callback](const auto& games) { callback(games, ""); });
    };
    return Answer<std::vector<Lattice::GameInfoPacket>>(find, refusal);
}

std::optional<Lattice::RoomAccessPacket> OnlineGuest::Access(int roomId, const std::string& password) {
    return Answer<std::optional<Lattice::RoomAccessPacket>>(
        [&](auto callback) { calls.Rooms.GetAccess(roomId, callback, password); }, refusal);
}
