#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace art {

/// The pool names of a table of designs, each a struct with a `pool` name, in the table's order.
template <class Design>
std::vector<std::string_view> PoolNames(std::span<const Design> designs) {
    std::vector<std::string_view> names;
    for (const Design& design : designs) names.push_back(design.pool);
    return names;
}

/// The design of that pool. Throws `std::out_of_range`, calling it a `kind`, when the table has none.
template <class Design>
const Design& DesignOf(std::span<const Design> designs, std::string_view poolName, std::string_view kind) {
    const auto design = std::ranges::find(designs, poolName, &Design::pool);
    if (design == designs.end()) throw std::out_of_range(fmt::format("There is no {} \"{}\"", kind, poolName));
    return *design;
}

}  // namespace art
