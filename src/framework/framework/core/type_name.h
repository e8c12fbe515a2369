#pragma once

#include <string>
#include <typeinfo>

#include "framework/core/lattice.h"

namespace Lattice::Utils {

/// A type's full name as the source spells it.
std::string TypeName(const std::type_info& type);

}  // namespace Lattice::Utils
