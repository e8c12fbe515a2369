#pragma once

#include <functional>

#include "content/maps/kit/kit.h"

namespace content {

using PieceFinder = std::function<const Piece*(std::string_view name, const DataNode& user)>;

/// Reads one table of a kit file. `find` gives the pieces that it uses.
Piece ReadPiece(const DataNode& table, const Kit& kit, const PieceFinder& find);

}  // namespace content
