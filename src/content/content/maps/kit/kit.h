#pragma once

#include <map>
#include <string_view>

#include "content/maps/kit/piece.h"
#include "engine/platform/data_node.h"

namespace content {

/// All that maps are made from: the files of assets/maps/kit. docs/maps.md describes them.
class Kit {
public:
    /// Read on first use. Throws a `DataError` for a faulty file.
    static const Kit& Shared();

    // For a name that the kit does not know, these fail at `where`.
    const Piece& PieceNamed(std::string_view name, const DataNode& where) const;
    const Surface& SurfaceNamed(std::string_view name, const DataNode& where) const;
    const DataNode& TileNamed(std::string_view name, const DataNode& where) const;
    void ExpectLetters(std::string_view words, const DataNode& where) const;

    /// The faces of `words`, facing +Z, as large as fits into an upright rectangle that stands on the origin.
    std::vector<Polygon> Lettering(std::string_view words, Vector2 room) const;

private:
    Kit();
    void ReadLetters(const DataNode& file);
    /// Reads the piece from `unread` when it is first asked for, so that pieces may use each other in any order.
    const Piece& Resolve(std::string_view name, const DataNode& where);

    Surfaces surfaces;
    std::map<std::string, Piece, std::less<>> pieces;
    std::map<std::string, DataNode, std::less<>> unread;
    DataNode tiles;
    struct Letter {
        /// The two ends of each stroke.
        std::vector<std::pair<Vector2, Vector2>> strokes;
        /// Where its strokes start and end across; a blank is as wide as a narrow letter.
        float left = 0, right = 2;
    };
    std::map<char, Letter> letters;
};

}  // namespace content
