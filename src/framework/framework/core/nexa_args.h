/*
 * Reads the command line once, at construction, into typed fields that the rest of the program can
 * use directly. The constructor stores the elements, and the field initializers then look up their
 * names through IsProvided, ExtractValue or ExtractValueInt. Arguments without a field can still
 * be looked up with the same methods.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// The framework's command line. Names match whole elements exactly; a value is whatever follows its name's first
/// occurrence.
class NexaArgs {
    // Must stay ahead of the fields below: members are initialized in order of declaration, and
    // those initializers search it.
    std::vector<std::string> elements;

public:
    struct NexaArgNames {
        static constexpr auto StartMaster = "-nexaStartMaster";
        static constexpr auto MasterPort = "-nexaMasterPort";
        static constexpr auto MasterIp = "-nexaMasterIp";
        static constexpr auto StartSpawner = "-nexaStartSpawner";
        static constexpr auto SpawnId = "-nexaSpawnId";
        static constexpr auto SpawnCode = "-nexaSpawnCode";
        static constexpr auto AssignedPort = "-nexaAssignedPort";
        static constexpr auto LoadScene = "-nexaLoadScene";
        static constexpr auto MachineIp = "-nexaMachineIp";
        static constexpr auto ExecutablePath = "-nexaExe";
        static constexpr auto DbConnectionString = "-nexaDbConnectionString";
        static constexpr auto LobbyId = "-nexaLobbyId";
        static constexpr auto DontSpawnInBatchmode = "-nexaDontSpawnInBatchmode";
        static constexpr auto MaxProcesses = "-nexaMaxProcesses";
        static constexpr auto DestroyUi = "-nexaDestroyUi";
        static constexpr auto WebGl = "-nexaWebgl";
        static constexpr auto AntiCheat = "-antiCheat";
    };
    using Names = NexaArgNames;

    static constexpr int kDefaultMasterPort = 5000;

    explicit NexaArgs(std::vector<std::string> commandLine) : elements(std::move(commandLine)) {}

    bool IsProvided(std::string_view argName) const;
    // Gives nothing when the name is absent or is the last element. The next element is taken even
    // if it is a name itself: "-nexaMasterIp -nexaDestroyUi" gives MasterIp the text
    // "-nexaDestroyUi".
    std::optional<std::string> ExtractValue(std::string_view argName) const;
    /// A value that is no integer is logged, and ends the process with code 1.
    int ExtractValueInt(std::string_view argName, int defaultValue) const;

    bool StartMaster = IsProvided(Names::StartMaster);
    // "-nexaMasterPort 6000" gives 6000; without the argument it is 5000.
    int MasterPort = ExtractValueInt(Names::MasterPort, kDefaultMasterPort);
    std::optional<std::string> MasterIp = ExtractValue(Names::MasterIp);
    /// The address at which players reach this machine.
    std::optional<std::string> MachineIp = ExtractValue(Names::MachineIp);
    // Flags test presence alone, so "-nexaDestroyUi false" also sets this.
    bool DestroyUi = IsProvided(Names::DestroyUi);
    // -1 when the argument is absent, as for AssignedPort and LobbyId.
    int SpawnId = ExtractValueInt(Names::SpawnId, -1);
    int AssignedPort = ExtractValueInt(Names::AssignedPort, -1);
    std::optional<std::string> SpawnCode = ExtractValue(Names::SpawnCode);
    std::optional<std::string> ExecutablePath = ExtractValue(Names::ExecutablePath);
    bool DontSpawnInBatchmode = IsProvided(Names::DontSpawnInBatchmode);
    /// 0 for no limit.
    int MaxProcesses = ExtractValueInt(Names::MaxProcesses, 0);
    std::optional<std::string> LoadScene = ExtractValue(Names::LoadScene);
    std::optional<std::string> DbConnectionString = ExtractValue(Names::DbConnectionString);
    int LobbyId = ExtractValueInt(Names::LobbyId, -1);
    bool WebGl = IsProvided(Names::WebGl);
    bool AntiCheat = IsProvided(Names::AntiCheat);
};

}  // namespace Lattice::MasterServer
