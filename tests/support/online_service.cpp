/*
 * Starts the program as master and spawner on free ports, and asks it for game servers the way a
 * player's client does. The constructor returns only after the spawner has reported itself in the
 * output, so a guest can connect straight away. CreateRoom keeps its spawn request, and
 * AwaitRoomGone later watches that request's status.
 */
#include "support/online_service.h"

#include <iterator>
#include <sstream>

#include "framework/core/nexa_dict_keys.h"
#include "support/ports.h"
#include "support/stepping.h"

namespace {

constexpr int kGameServerPorts = 4;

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
    // Linux lists the child process ids there, parted by spaces. If the file cannot be read, the
    // result is an empty list.
    std::istringstream list(Files::Read(fmt::format("/proc/{0}/task/{0}/children", program.Child().Id())).value_or(""));
    return {std::istream_iterator<int>(list), std::istream_iterator<int>()};
}

int OnlineGuest::CreateRoom(const Lattice::StringDictionary& properties) {
    const auto request = Await<std::shared_ptr<Lattice::SpawnRequestController>>(
        [&](auto callback) { client.Spawners.RequestSpawn(properties, "", callback); });
    // An empty request was refused; one that stays unfinished until the deadline throws as well.
    if (!request.value || !WaitFor([&] { return request.value->Status == Lattice::SpawnStatus::Finalized; })) {
        throw std::runtime_error("No game server came up: " + request.error);
    }
    lastRequest = request.value;
    const auto data = Await<std::optional<Lattice::StringDictionary>>(
        [&](auto callback) { request.value->GetFinalizationData(callback); });
    return std::stoi(data.value.value().GetOr(Lattice::NexaDictKeys::RoomId));
}

bool OnlineGuest::AwaitRoomGone() {
    return lastRequest && WaitFor([&] { return lastRequest->Status == Lattice::SpawnStatus::Killed; });
}
