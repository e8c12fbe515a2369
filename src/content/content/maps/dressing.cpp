/*
 * Decides which pieces stand where on a map and collects them in a Dressing, with the limits of
 * the walkable area and the drops for navigation. The Dresser first marks cells that must stay
 * free, then goes through the cells once: sides with their walls, rails and linings, then
 * scattered things, then things overhead. A ring of pieces round the map comes last. Choices are
 * drawn from seeds, mostly a cell's with a salt, and not from a running generator. Linings and
 * scattered things share the set of taken cells, so the order of the steps decides who gets a
 * cell.
 */
#include "content/maps/dressing.h"

#include <set>

#include "content/maps/kit/chance.h"
#include "content/maps/kit/shapes.h"

namespace content {
namespace {

constexpr float kDrawnWallHeight = 4;
constexpr float kHalfWallThickness = 0.2f;
/// What hangs this high on a wall leaves room for something else below it.
constexpr float kAboveAllLining = 3.2f;
constexpr float kLeastDrop = 0.9f;
constexpr float kGreatestDrop = 4.5f;
constexpr int kCellsBetweenDrops = 3;
constexpr float kRoomAroundMarkers = 3.6f;

/// Keeps apart the rolls that one cell makes for different purposes.
enum Salt { kEdgeSalt = 10, kFrontSalt = 20, kLiningSalt = 100, kScatterSalt = 200, kOverheadSalt = 300 };

/// Puts a piece that is one cell long on an edge, facing `outward` (1) or inward (-1).
Matrix4 EdgeFrame(Cell::Edge edge, float outward, float stretch = 1) {
    // The edge vector keeps its rise, so a wall on sloping ground follows the slope. A negative
    // `outward` reverses the first and third columns together, which turns the piece round without
    // mirroring it.
    return {Vector4((edge.to - edge.from) * outward / kCellSize, 0), Vector4(kUp * stretch, 0),
            Vector4(edge.Outward() * outward, 0), Vector4(edge.Middle(), 1)};
}

float Stretch(const Cell& cell) {
    // A room 6 high stretches a piece drawn at 4 by 1.5.
    return cell.tile->ceiling > 0 ? (cell.CeilingHeight() - cell.height) / kDrawnWallHeight : 1;
}

bool Appears(const Sprinkle& sprinkle, const Cell& cell, std::uint32_t seed) {
    // With 4 columns and 3 rows, the cells (0, 0), (4, 0) and (4, 3) are in the pattern; 0 columns
    // means no pattern. `rows` is a divisor, so it must not be 0 when `columns` is set. The chance
    // applies in both cases.
    const bool inPattern =
        sprinkle.columns == 0 || (cell.column % sprinkle.columns == 0 && cell.row % sprinkle.rows == 0);
    return sprinkle.piece && inPattern && Roll(seed) < sprinkle.chance;
}

class Dresser {
public:
    explicit Dresser(const MapPlan& plan) : layout(*plan.layout), terrain(layout.terrain) { ReserveRoom(plan); }

    Dressing Dress() {
        // The layout's own props come first. The constructor has already reserved the cells of the
        // solid ones, so random pieces give way to them. `dressing` is moved out at the end, so a
        // Dresser serves a single call.
        dressing.pieces = layout.props;
        for (const Cell& cell : terrain.Cells()) {
            for (int side = 0; side < 4; ++side) DressSide(cell, side);
            Scatter(cell);
            Overhead(cell);
        }
        RingTheHorizon();
        return std::move(dressing);
    }

private:
    void Reserve(const Bounds& area) {
        // Rows count against z, with the first row at the greatest z, hence the mixed corners.
        const Cell *first = terrain.At({area.min.x, 0, area.max.z}), *last = terrain.At({area.max.x, 0, area.min.z});
        if (!first || !last) return;
        for (int row = first->row; row <= last->row; ++row) {
            for (int column = first->column; column <= last->column; ++column) taken.insert(terrain.At(column, row));
        }
    }

    void ReserveRoom(const MapPlan& plan) {
        std::vector<Vector3> markers{plan.evacuationStart, plan.observerStart};
        for (const auto* places : {&plan.wayPoints, &plan.capturePlaces, &plan.gunStands}) {
            markers.insert(markers.end(), places->begin(), places->end());
        }
        for (const MapPose& gate : plan.gatePlaces) markers.push_back(gate.position);
        for (const MapLift& lift : plan.lifts) markers.push_back(lift.pose.position);
        for (const Vector3& marker : markers) Reserve(Bounds::Around(marker, Vector3(kRoomAroundMarkers)));
        for (const Cell& cell : terrain.Cells()) {
            if (cell.isOpen || cell.tile->IsSloped() || cell.tile->spans)
                Reserve(Bounds::Around(cell.Center(), Vector3(kCellSize)));
        }
        for (const auto* set : {&layout.props, &layout.checkPointObstacles, &layout.evacuationObstacles}) {
            for (const Placement& prop : *set) {
                if (!prop.piece->solid.Empty()) Reserve(prop.piece->solid.Transformed(prop.frame).Grown(0.5f));
            }
        }
    }

    void Place(const Piece* piece, const Matrix4& frame, std::optional<Color> tint = {}) {
        if (piece) dressing.pieces.push_back({.piece = piece, .frame = frame, .tint = tint});
    }

    void PlaceWall(const Piece* piece, const Cell& cell, const Matrix4& frame) {
        if (!piece) return;
        const Finish& finish = cell.tile->side;
        // Seeded by the house and not by the cell, so that the walls of a house agree in colour;
        // cells outside any house share the seed 0. A piece with tints of its own gets none here.
        const std::uint32_t seed = cell.house < 0 ? 0 : terrain.Houses()[cell.house].seed;
        const auto tint = piece->tints.empty() ? std::optional(PickOne(finish.colors, seed)) : std::nullopt;
        dressing.pieces.push_back(
            {.piece = piece, .frame = frame, .tint = tint, .wall = finish.surface, .isStructure = true});
    }

    /// Of two cells whose tiles both have edges, the one with the higher ceiling builds between them.
    bool BuildsEdge(const Cell& cell, int side) const {
        const Cell* next = terrain.Neighbour(cell, side);
        const Tile& tile = *cell.tile;
        // Solid neighbours and cells of the same zone get no wall between them. Otherwise a lone
        // claimant builds it, and of two the higher ceiling wins, with the symbol deciding a tie:
        // ceilings of 4 and 6 leave it to the 6. Asked from both cells, the answer is yes for at
        // most one, so no wall is doubled.
        if (tile.edge.empty() || (next && (next->tile->IsSolid() || next->tile->zone == tile.zone))) return false;
        if (!next || next->tile->edge.empty()) return true;
        return std::pair(tile.ceiling, tile.symbol) > std::pair(next->tile->ceiling, next->tile->symbol);
    }

    bool IsDoor(const Cell& cell, int side) const {
        const Cell* next = terrain.Neighbour(cell, side);
        // A slope counts as an opening just along its own axis, uphill or downhill, so its flanks
        // keep their walls.
        const auto opens = [side](const Cell& one) {
            return one.isOpen || (one.tile->IsSloped() && one.tile->uphill % 2 == side % 2);
        };
        return next && next->tile->IsWalkable() && (opens(cell) || opens(*next));
    }

    /// The piece that `cell` builds on that side.
    const Piece* EdgePiece(const Cell& cell, int side) const {
        if (!BuildsEdge(cell, side)) return nullptr;
        // The seed depends on cell and side alone, so Line gets the same piece that DressSide
        // placed. The remainder is needed because callers also pass side + 2.
        return IsDoor(cell, side) ? cell.tile->door : PickWeighted(cell.tile->edge, cell.Seed(kEdgeSalt + side % 4));
    }

    void DressSide(const Cell& cell, int side) {
        const Cell* next = terrain.Neighbour(cell, side);
        const Tile& tile = *cell.tile;
        const Cell::Edge edge = cell.Side(side);
        if (tile.kind == Tile::Kind::Building) return Front(cell, side);
        if (tile.IsSolid()) return;

        const bool hasEdge = BuildsEdge(cell, side);
        if (hasEdge) {
            PlaceWall(EdgePiece(cell, side), cell, EdgeFrame(edge, 1, Stretch(cell)));
            // Posts stand where two built sides of the cell meet. Looking at the following side
            // alone gives each corner one turn.
            if (BuildsEdge(cell, side + 1))
                PlaceWall(tile.post, cell, Frame(edge.to, kNoRotation, {1, Stretch(cell), 1}));
        }
        if (!tile.IsWalkable()) {
            if (next && next->tile->IsWalkable() && !BuildsEdge(*next, side + 2))
                PlaceWall(tile.rail, cell, EdgeFrame(edge, 1));
            return;
        }
        Line(cell, side);
        if (next && next->tile->IsSolid()) return;

        const bool isLimit = !next || !next->tile->IsWalkable();
        if (isLimit) dressing.limits.push_back(edge);
        if (!next || hasEdge || BuildsEdge(*next, side + 2)) return;
        const Cell::Edge below = next->Facing(side);
        // The larger fall of the two ends, as slopes can make them differ: from 2 and 1 down to a
        // level 0.5 it is 1.5.
        const float drop = std::max(edge.from.y - below.from.y, edge.to.y - below.to.y);
        // At a limit the rail is left to the neighbour if that has one, since its own turn places
        // it from the other side.
        if (tile.rail && !cell.isOpen && (drop > kLeastDrop || (isLimit && !next->tile->rail))) {
            PlaceWall(tile.rail, cell, EdgeFrame(edge, 1) * Frame({0, 0, -0.1f}));
        } else if (!isLimit && drop > kLeastDrop && drop < kGreatestDrop &&
                   (cell.column + cell.row) % kCellsBetweenDrops == 0) {
            // Lets navigation lead from 1 inside the edge to 1.4 beyond it. Taking every third
            // diagonal of cells keeps the links along a ledge few.
            dressing.drops.push_back({edge.Middle() - edge.Outward(), below.Middle() + edge.Outward() * 1.4f});
        }
    }

    /// The windows and doors of one side of a building, counted from the ground in front of it.
    void Front(const Cell& cell, int side) {
        const Cell* next = terrain.Neighbour(cell, side);
        if (!next || next->tile->kind == Tile::Kind::Rock || next->house == cell.house) return;
        const bool isRoof = next->house >= 0;
        Cell::Edge edge = cell.Side(side);
        const Cell::Edge ground = next->Facing(side);
        const float eaves = edge.from.y;
        // Against another house the storeys begin above its roof, otherwise at the higher end of
        // the ground, so that no window sinks into a slope.
        const float foot = isRoof ? terrain.Houses()[next->house].outline.max.y : std::max(ground.from.y, ground.to.y);
        for (int storey = 0; foot + (storey + 1) * kStoreyHeight <= eaves + 0.2f; ++storey) {
            const bool atStreet = storey == 0 && !isRoof && next->tile->IsWalkable();
            edge.from.y = edge.to.y = foot + storey * kStoreyHeight;
            const auto& choices = atStreet ? cell.tile->street : cell.tile->front;
            PlaceWall(PickWeighted(choices, cell.Seed(kFrontSalt + side + storey * 4)), cell, EdgeFrame(edge, 1));
        }
    }

    /// Stands or hangs things against a wall.
    void Line(const Cell& cell, int side) {
        const Cell *next = terrain.Neighbour(cell, side), *opposite = terrain.Neighbour(cell, side + 2);
        if (!next || IsDoor(cell, side)) return;
        const Piece* wall = BuildsEdge(cell, side) ? EdgePiece(cell, side) : EdgePiece(*next, side + 2);
        if (!wall && !next->tile->IsSolid() && next->height < cell.height + kCellSize) return;

        int salt = kLiningSalt + side;
        for (const Sprinkle& sprinkle : cell.tile->lining) {
            // A pattern counts along the wall.
            Cell along = cell;
            (side % 2 == 0 ? along.row : along.column) = 0;
            // The salt moves on even if the thing doesn't appear, so each sprinkle keeps a roll of
            // its own per side.
            if (!Appears(sprinkle, along, cell.Seed(salt += 4))) continue;
            const Piece& piece = *sprinkle.piece;
            const bool stands = !piece.solid.Empty();
            // Standing things block the cell, so they need walkable ground behind them and claim
            // the cell. The insertion comes last so that a rejected one claims nothing. Hanging
            // things need `backs` to be set if a piece forms the wall.
            if (stands ? !opposite || !opposite->tile->IsWalkable() || !taken.insert(&cell).second
                       : wall && !wall->backs)
                continue;
            // Moves the piece off the middle of the wall until its back touches the surface: with
            // a wall and a `seen.min.z` of -0.3 that is 0.2 + 0.3 = 0.5 into the cell. For hanging
            // things clear of the ground their own depth isn't counted.
            const float gap =
                (wall ? kHalfWallThickness : 0) - (stands || piece.seen.min.y <= 0 ? piece.seen.min.z : 0);
            Place(&piece, EdgeFrame(cell.Side(side), -1) * Frame({0, 0, gap}), cell.tile->tint);
            if (piece.seen.min.y < kAboveAllLining) return;
        }
    }

    bool HasRoomAround(const Cell& cell) const {
        for (int side = 0; side < 4; ++side) {
            const Cell* next = terrain.Neighbour(cell, side);
            if (!next || !next->tile->IsWalkable() || BuildsEdge(cell, side) || BuildsEdge(*next, side + 2))
                return false;
        }
        return true;
    }

    /// Keeps the trees of a wood from spreading over the ground beside it.
    Vector3 AwayFromPaths(const Cell& cell) const {
        Vector3 away(0);
        for (int side = 0; side < 4 && cell.tile->blocked; ++side) {
            const Cell* next = terrain.Neighbour(cell, side);
            if (next && next->tile->IsWalkable()) away -= cell.Side(side).Outward() * (kCellSize / 2);
        }
        return away;
    }

    void Scatter(const Cell& cell) {
        const Tile& tile = *cell.tile;
        int salt = kScatterSalt;
        for (const Sprinkle& sprinkle : tile.kind == Tile::Kind::Building ? tile.rooftop : tile.scatter) {
            const std::uint32_t seed = cell.Seed(++salt);
            if (!Appears(sprinkle, cell, seed)) continue;
            const Piece& piece = *sprinkle.piece;
            const bool isRegular = sprinkle.columns > 0;
            if (!piece.solid.Empty()) {
                // A solid thing strewn at random must be open on all sides, or it could narrow a
                // passage. Things in a regular pattern are exempt.
                if (tile.IsWalkable() && !isRegular && !HasRoomAround(cell)) continue;
                if (!taken.insert(&cell).second && tile.IsWalkable()) continue;
            }
            // A chance of zero keeps regular and rooftop things in the middle of the cell, and
            // also leaves their scale at 1.
            const Vector3 chance = isRegular || tile.kind == Tile::Kind::Building ? kZero : Jitter(seed, 0);
            const float stray = piece.solid.Empty() ? 1.1f : 0.7f;
            const Vector3 place = terrain.Grounded(cell.Center() + Flat(chance) * stray + AwayFromPaths(cell));
            const float yaw = isRegular ? tile.turn : chance.y * 180;
            const float scale = tile.IsSoft() || tile.IsSolid() ? 1 + 0.2f * chance.x : 1;
            Matrix4 frame = StandingFrame(terrain, piece, place, yaw, scale);
            if (piece.stretches) frame[1] *= Stretch(cell);
            Place(&piece, frame, tile.tint);
        }
    }

    void Overhead(const Cell& cell) {
        int salt = kOverheadSalt;
        for (const Sprinkle& sprinkle : cell.tile->overhead) {
            if (!Appears(sprinkle, cell, cell.Seed(++salt))) continue;
            // The first sprinkle that appears ends the search, so a cell gets at most one thing
            // overhead.
            return Place(sprinkle.piece, Frame(cell.Above(cell.Center()), Euler(0, cell.tile->turn, 0)));
        }
    }

    void RingTheHorizon() {
        const Backdrop& backdrop = layout.backdrop;
        const Vector3 center = Flat(terrain.Extent().Center()) + kUp * backdrop.height;
        const Vector3 half = terrain.Extent().Size() / 2.f;
        for (int i = 0; i < backdrop.count; ++i) {
            const Vector3 chance = Jitter(i, backdrop.count);
            const Vector3 way = Euler(0, 360 * (i + 0.25f * chance.x) / backdrop.count, 0) * kForward;
            // Distance from the centre to the map's edge in this direction. With half sizes of 50
            // and 30, the way (0.6, 0, 0.8) gives 1 / max(0.012, 0.0267) = 37.5.
            const float toEdge = 1 / std::max(std::abs(way.x) / half.x, std::abs(way.z) / half.z);
            const Piece* piece = PickWeighted(backdrop.ring, i);
            if (!piece) continue;
            // The farthest reach on either ground axis is added to the distance, so the piece
            // stays outside the map in any of its four quarter turns.
            const Vector3 reach = glm::max(-piece->seen.min, piece->seen.max);
            const float distance = toEdge + std::max(reach.x, reach.z) + backdrop.distance * (1.4f + 0.4f * chance.z);
            const Vector3 scale(1, 1 + 0.3f * chance.y, 1);
            Place(piece, Frame(center + way * distance, Euler(0, 90 * (i % 4), 0), scale));
        }
    }

    const MapLayout& layout;
    const Terrain& terrain;
    /// Cells that nothing solid may land on any more.
    std::set<const Cell*> taken;
    Dressing dressing;
};

}  // namespace

Dressing Dress(const MapPlan& plan) { return Dresser(plan).Dress(); }

}  // namespace content
