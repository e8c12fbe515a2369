#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// The master-server framework. Its four namespaces see each other, and `Lattice::Name` reaches a name in any of them.
namespace Lattice {

namespace Logging {}
namespace MasterServer {}
namespace Networking {}
namespace Utils {}

using namespace Logging;
using namespace MasterServer;
using namespace Networking;
using namespace Utils;

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

}  // namespace Lattice
