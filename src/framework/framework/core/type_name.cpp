/*
 * Turns the compiler's encoded type name into readable text, through Boost.
 */
#include "framework/core/type_name.h"

#include <boost/core/demangle.hpp>

namespace Lattice::Utils {

std::string TypeName(const std::type_info& type) { return boost::core::demangle(type.name()); }

}  // namespace Lattice::Utils
