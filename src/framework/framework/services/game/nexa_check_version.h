#pragma once

#include "framework/core/server/server_module_behaviour.h"

/// Answers the version query and the watchdog's connection check.
class NexaCheckVersion : public Lattice::ServerModuleBehaviour {
public:
    void Initialize(Lattice::ServerBehaviour& server) override;
};
