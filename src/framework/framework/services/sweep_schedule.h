#pragma once

#include <algorithm>
#include <cstddef>

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// Bounds a table that clients can fill with entries of no further use. A small table keeps them all; a large one is
/// swept whenever it has doubled, which costs the same for each entry however large it gets.
class SweepSchedule {
public:
    static constexpr std::size_t kKeptEntries = 1000;

    template <class Table, class Predicate>
    void EraseWhenDue(Table& table, Predicate isStale) {
        if (table.size() < dueAt) return;
        erase_if(table, isStale);
        dueAt = std::max(kKeptEntries, 2 * table.size());
    }

private:
    std::size_t dueAt = kKeptEntries;
};

}  // namespace Lattice::MasterServer
