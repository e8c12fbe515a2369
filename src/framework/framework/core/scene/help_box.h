#pragma once

#include <string>

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

enum class HelpBoxType { None, Info, Warning, Error };

/// A note that a component carries for whoever sets it up. It has no effect on a running program.
struct HelpBox {
    std::string Text;
    float Height = 40;
    HelpBoxType Type = HelpBoxType::Info;
};

}  // namespace Lattice::MasterServer
