#include "engine/scene/ref.h"

#include <deque>
#include <stdexcept>

namespace {

/// Cells are reused but never freed, so a reference can always read the one it remembers.
struct Cells {
    std::deque<std::uint32_t> all;
    std::vector<std::uint32_t*> unused;
};

Cells& TheCells() {
    // Never destroyed: statics that are trackable or hold references may go in any order at exit.
    static auto* cells = new Cells;
    return *cells;
}

}  // namespace

Trackable::Trackable() {
    auto& cells = TheCells();
    if (cells.unused.empty()) {
        generation = &cells.all.emplace_back(1);
    } else {
        generation = cells.unused.back();
        cells.unused.pop_back();
    }
}

Trackable::~Trackable() {
    ++*generation;
    TheCells().unused.push_back(generation);
}

void ThrowEmptyRef() { throw std::logic_error("An empty or destroyed reference was used"); }
