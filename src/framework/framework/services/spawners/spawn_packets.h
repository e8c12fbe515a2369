#pragma once

#include <array>

#include "framework/core/serialization/serializable_packet.h"

namespace Lattice::MasterServer {

/// How far a requested game server has come. Everything below `None` has ended.
enum class SpawnStatus : std::int32_t {
    Killed = -3,
    Aborted = -2,
    Aborting = -1,
    None = 0,
    InQueue,
    StartingProcess,
    WaitingForProcess,
    ProcessRegistered,
    Finalized,
};

inline std::string ToString(SpawnStatus status) {
    constexpr std::array kNames{"Killed",          "Aborted",           "Aborting",          "None",     "InQueue",
                                "StartingProcess", "WaitingForProcess", "ProcessRegistered", "Finalized"};
    if (status < SpawnStatus::Killed || status > SpawnStatus::Finalized)
        return std::to_string(static_cast<int>(status));
    return kNames[static_cast<std::size_t>(static_cast<int>(status) - static_cast<int>(SpawnStatus::Killed))];
}

struct SpawnerOptions {
    std::string MachineIp = "xxx.xxx.xxx.xxx";
    /// 0 for no limit.
    std::int32_t MaxProcesses = 0;
    OptionalDictionary Properties;
    std::string Region = "International";

    auto Fields() { return std::tie(MachineIp, MaxProcesses, Properties, Region); }
    std::string ToString() const {
        return "PublicIp: " + MachineIp + ", MaxProcesses: " + std::to_string(MaxProcesses) + ", Region: " + Region +
               ", Properties: " + ToReadableString(Properties);
    }
};

struct ClientsSpawnRequestPacket {
    std::string Region;
    StringDictionary Options;

    auto Fields() { return std::tie(Region, Options); }
};

/// The master asks a spawner for a process.
struct SpawnRequestPacket {
    std::int32_t SpawnerId = 0;
    std::int32_t SpawnId = 0;
    std::string SpawnCode;
    /// Further arguments, separated by blanks. Only the master's own modules write them.
    std::string CustomArgs;
    std::string OverrideExePath;
    StringDictionary Properties;

    auto Fields() { return std::tie(SpawnerId, SpawnId, SpawnCode, CustomArgs, OverrideExePath, Properties); }
};

struct SpawnStatusUpdatePacket {
    std::int32_t SpawnId = 0;
    SpawnStatus Status = SpawnStatus::None;

    auto Fields() { return std::tie(SpawnId, Status); }
};

struct RegisterSpawnedProcessPacket {
    std::int32_t SpawnId = 0;
    std::string SpawnCode;

    auto Fields() { return std::tie(SpawnId, SpawnCode); }
};

struct SpawnedProcessStartedPacket {
    std::int32_t SpawnId = 0;
    std::int32_t ProcessId = 0;
    std::string CmdArgs;

    auto Fields() { return std::tie(SpawnId, ProcessId, CmdArgs); }
};

struct SpawnFinalizationPacket {
    std::int32_t SpawnId = 0;
    StringDictionary FinalizationData;

    auto Fields() { return std::tie(SpawnId, FinalizationData); }
};

struct KillSpawnedProcessPacket {
    std::int32_t SpawnerId = 0;
    std::int32_t SpawnId = 0;

    auto Fields() { return std::tie(SpawnerId, SpawnId); }
};

}  // namespace Lattice::MasterServer
