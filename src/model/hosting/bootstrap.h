#pragma once

#include "engine/scene/component.h"
#include "framework/core/logging/lx_logger.h"

/// The first scene of a game server: marks the process as online and, once the master is reached, loads the scene that
/// "-nexaLoadScene" names. Without a game scene of that name the process ends, so that it holds no spawner's slot.
class QuickGameServerScene : public Component {
public:
    static constexpr const char* kSceneName = "GameServer";

private:
    void OnStart() override;
};

/// Sets the log levels, and loads the scene that "-nexaLoadScene" names unless it is the current one.
class SimpleBootstrapper : public Component {
public:
    Lattice::LogLevel BootstrapperLogLevel = Lattice::LogLevel::Info;
    Lattice::LogLevel GlobalLogsLevel = Lattice::LogLevel::Info;
    bool EnableSceneLoading = true;
    /// Wait for the connection to the master first.
    bool OnlyAfterConnected = true;

private:
    void OnWake() override;
};
