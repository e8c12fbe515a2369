/*
 * Turns the cells of a map into polygons, which go to `collide`, to the scenery, or to both.
 * `Trace` handles each cell by the kind of its tile, adds what hangs overhead, and then does the
 * roofs of whole houses and the plain around the map. A face between two cells is mostly left to
 * one of them: floors leave out sides towards solid cells, which build their own walls, and of two
 * floors the higher one draws the drop. A change to one side's rule therefore needs a look at the
 * other's. Without scenery, the same walk yields collision alone.
 */
#include "content/maps/land_faces.h"

#include "content/maps/kit/chance.h"
#include "content/maps/kit/shapes.h"
#include "content/maps/scenery.h"

namespace content {
namespace {

// The height aimed for; `Steps` rounds to a whole number of steps.
constexpr float kStepHeight = 0.25f;
/// Ground whose normal is less upright than this shows its side's finish.
constexpr float kSteepestSoil = 0.7f;
constexpr float kDeckThickness = 0.45f;
/// How far walls reach down where nothing says how low their foot is.
constexpr float kFoundation = 14;
// The strip at the foot of a house's outer wall, drawn darker by the shade below.
constexpr float kPlinthHeight = 0.9f;
constexpr float kPlinthShade = 0.7f;
constexpr float kBandHeight = 1.3f;
constexpr float kFasciaHeight = 0.45f;
constexpr float kEaves = 0.35f;
// Height of the ridge over the narrower side of the roof, up to the highest ridge: 10 m gives 3 m,
// and anything above 12 m gives 3.6 m.
constexpr float kRoofPitch = 0.3f;
constexpr float kHighestRidge = 3.6f;
constexpr float kHorizon = 320;

using Edge = Cell::Edge;

Vector3 AtHeight(Vector3 point, float height) { return {point.x, height, point.z}; }
Edge AtHeight(Edge edge, float height) { return {AtHeight(edge.from, height), AtHeight(edge.to, height)}; }
Edge Raised(Edge edge, float by) { return {edge.from + kUp * by, edge.to + kUp * by}; }
/// Faces outwards from the cell that the edges are a side of.
Polygon Between(Edge low, Edge high) { return {low.to, high.to, high.from, low.from}; }

// Lives for one call of `TraceLand`. It holds references to the layout's parts and to `collide`,
// so it must not outlive them.
class LandTracer {
public:
    LandTracer(const MapLayout& layout, const std::function<void(Footing, const Polygon&)>& collide, Scenery* scenery)
        : terrain(layout.terrain), backdrop(layout.backdrop), collide(collide), scenery(scenery) {}

    void Trace() {
        for (const Cell& cell : terrain.Cells()) {
            if (cell.tile->kind == Tile::Kind::Rock) {
                Rock(cell);
            } else if (cell.tile->kind == Tile::Kind::Building) {
                for (int side = 0; side < 4; ++side) BuildingWall(cell, side);
            } else {
                Floor(cell);
                for (int side = 0; side < 4; ++side) Riser(cell, side);
                Water(cell);
            }
            // Rock cells need this too, since the vault of a cave reaches over them.
            Ceiling(cell);
        }
        for (const House& house : terrain.Houses()) Roof(house);
        Plain();
    }

private:
    // Both forms of `Show` do nothing without scenery, so most callers need not ask. They never
    // collide; `Wall` is for faces that do both.
    void Show(const Finish& finish, const Polygon& face, float shade = 1) {
        if (scenery) scenery->AddFace(finish, face, shade);
    }
    void Show(const Surface& surface, const Polygon& face, Color color) {
        if (scenery) scenery->AddFace(surface, face, color);
    }
    void Wall(const Finish& finish, const Polygon& face, float shade = 1) {
        Show(finish, face, shade);
        collide(Footing::Wall, face);
    }

    /// Soft ground blends into that around it.
    Color CornerColor(const Cell& cell, int corner) const {
        const Color own = cell.tile->top.At(cell.corners[corner]);
        Color blend = own;
        float count = 1;
        for (const Cell* other : terrain.Around(cell, corner)) {
            // A running mean: the next colours weigh 1/2, 1/3, 1/4 and so on, which leaves all
            // that were counted with equal weight. Hard neighbours are left out, so paving does
            // not bleed into grass.
            if (other && other->tile->IsSoft())
                blend = Lerp(blend, other->tile->top.At(cell.corners[corner]), 1 / ++count);
        }
        return cell.tile->IsSoft() ? blend : own;
    }

    void Floor(const Cell& cell) {
        const Tile& tile = *cell.tile;
        const auto& corners = cell.corners;
        // Ground wholly under water is neither shown nor collided with, as `Water` lays its own
        // face on top. One corner at the water level or above keeps the whole cell.
        const bool isSunk =
            tile.water && std::ranges::all_of(corners, [&](Vector3 corner) { return corner.y < tile.waterLevel; });
        // Corners may differ in height and so not share a plane, hence two triangles that meet
        // along the diagonal from corner 0 to corner 2.
        for (const auto& half : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
            const Polygon face{corners[half[0]], corners[half[1]], corners[half[2]]};
            if (!isSunk) collide(tile.IsWalkable() ? Footing::Walked : Footing::Unwalked, face);
            // Stairs have given their slope to `collide` by now; `Steps` draws them.
            if (!scenery || isSunk || tile.kind == Tile::Kind::Stairs) continue;
            // A normal of 0.7 is a slope of about 46 degrees.
            if (NormalOf(face).y < kSteepestSoil) {
                Show(tile.side, face);
            } else {
                const std::array colors{CornerColor(cell, half[0]), CornerColor(cell, half[1]),
                                        CornerColor(cell, half[2])};
                scenery->AddFace(*tile.top.surface, face, colors);
            }
        }
        if (tile.kind == Tile::Kind::Stairs) Steps(cell);
    }

    /// Feet walk on the slope beneath them.
    void Steps(const Cell& cell) {
        const Tile& tile = *cell.tile;
        // Both edges run the same way, so `from` and `to` can be blended pairwise from the foot up
        // to the top.
        const Edge top = cell.Side(tile.uphill), foot = cell.Facing(tile.uphill);
        // A rise of 1.1 gives 4 steps of 0.275. At least one step is kept, so that `at` never
        // divides by 0.
        const int count = std::max(1, RoundToInt((top.from.y - foot.from.y) / kStepHeight));
        const auto at = [&](float step) {
            return Edge{Lerp(foot.from, top.from, step / count), Lerp(foot.to, top.to, step / count)};
        };
        for (int step = 0; step < count; ++step) {
            // The front edge of the tread: above the lower edge, at the height of the upper one.
            const Edge low = at(step), high = at(step + 1), nose = AtHeight(low, high.from.y);
            Show(tile.top, {nose.from, high.from, high.to, nose.to});
            Show(tile.top, {low.from, nose.from, nose.to, low.to}, kPlinthShade);
            // The flight is closed at its sides only towards open cells of another tile. Next to
            // the same tile the steps run on, and a solid neighbour has a wall there.
            const auto isEnd = [&](int side) {
                const Cell* next = terrain.Neighbour(cell, side);
                return next && next->tile != &tile && !next->tile->IsSolid();
            };
            // The gap between step and slope is a triangle, one at the `from` end and one at the
            // `to` end.
            if (isEnd(tile.uphill + 3)) Show(tile.side, {high.from, nose.from, low.from});
            if (isEnd(tile.uphill + 1)) Show(tile.side, {low.to, nose.to, high.to});
        }
    }

    /// The upright face where the neighbour lies lower.
    void Riser(const Cell& cell, int side) {
        const Cell* next = terrain.Neighbour(cell, side);
        // Solid neighbours build the wall on this side themselves. At the map's edge there is a
        // drop only if a plain lies outside.
        if (next ? next->tile->IsSolid() : !backdrop.plain) return;
        const Edge high = cell.Side(side);
        Edge low = next ? next->Facing(side) : AtHeight(high, backdrop.height);
        // The edge of a tile that spans is its deck, not the ground below, so the bank goes down
        // to the bottom of the terrain.
        if (next && next->tile->spans && !cell.tile->spans) low = AtHeight(low, terrain.Extent().min.y);
        // The deck itself shows just its own thickness, which leaves the space beneath it open.
        if (cell.tile->spans && !(next && next->tile->spans)) low = Raised(high, -kDeckThickness);
        // The lower edge may not rise above the upper one. With this side at 2 and 2 and the
        // neighbour at 1 and 3, it becomes 1 and 2, which leaves a triangle; the neighbour draws
        // the rest from its side.
        low = {AtHeight(high.from, std::min(low.from.y, high.from.y)),
               AtHeight(high.to, std::min(low.to.y, high.to.y))};
        if (high.from.y - low.from.y + high.to.y - low.to.y > 0.01f) Wall(cell.tile->side, Between(low, high));
    }

    void Water(const Cell& cell) {
        const Tile* tile = cell.tile;
        // Water runs on beneath a deck, so a tile that spans borrows the first water tile of the
        // terrain, if there is one.
        if (tile->spans) {
            const auto& tiles = terrain.Tiles();
            const auto first = std::ranges::find(tiles, Tile::Kind::Water, &Tile::kind);
            if (first != tiles.end()) tile = &*first;
        }
        if (!tile->water) return;
        Polygon face;
        for (const Vector3& corner : cell.corners) face.push_back(AtHeight(corner, tile->waterLevel));
        Show(tile->water, face);
        collide(Footing::Unwalked, face);
    }

    /// Half way up the rock at a corner: the same for both faces that meet there.
    Vector3 Shoulder(const Cell& cell, int corner) const {
        const Vector3 foot = terrain.Foot(cell, corner), top = cell.corners[corner];
        const auto around = terrain.Around(cell, corner);
        // Starts at the deepest foundation and rises to the highest open ground at the corner. The
        // cell at index `known` touches this point with its own corner `known`, hence the double
        // use of the index.
        float ground = top.y - kFoundation;
        for (int known = 0; known < 4; ++known) {
            if (around[known] && !around[known]->tile->IsSolid())
                ground = std::max(ground, around[known]->corners[known].y);
        }
        // Drawn from the place and not from the cell, so that cells sharing the corner get the
        // same stray.
        const Vector3 stray = Jitter(RoundToInt(foot.x), RoundToInt(foot.z) + 1);
        // Without stray, ground at 0 and a top at 6 give a height of 3, at 45% of the way in from
        // the foot.
        return AtHeight(Lerp(foot, top, 0.45f + 0.45f * stray.x), Lerp(ground, top.y, 0.5f + 0.18f * stray.y));
    }

    void Rock(const Cell& cell) {
        const Tile& tile = *cell.tile;
        const auto& [a, b, c, d] = cell.corners;
        for (const Polygon& face : {Polygon{a, b, c}, Polygon{a, c, d}}) {
            // Underground, only the view from above would see it.
            if (backdrop.plain) Wall(NormalOf(face).y < kSteepestSoil ? tile.side : tile.top, face);
        }
        for (int side = 0; side < 4; ++side) {
            const Cell* next = terrain.Neighbour(cell, side);
            // Nothing is visible between two rocks, nor at the map's edge without a plain.
            if (next ? next->tile->kind == Tile::Kind::Rock : !backdrop.plain) continue;
            const int end = (side + 1) % 4;
            const Edge top = cell.Side(side), middle{Shoulder(cell, side), Shoulder(cell, end)};
            // The outer side of the map is one upright face, which is shown but does not collide.
            if (!next) {
                Show(tile.side, Between(AtHeight(top, backdrop.height), top));
                continue;
            }
            Edge foot = next->Facing(side);
            // Such a neighbour's edge is a roof or a deck, so the rock must reach down past it or
            // leave a gap.
            if (next->tile->IsSolid() || next->tile->spans) foot = AtHeight(foot, terrain.Extent().min.y);
            for (const Polygon& band : {Between(foot, middle), Between(middle, top)}) {
                // The shoulder need not lie in a plane with the other corners, so each band is two
                // triangles. Each has its own roll, from its side and the height of one corner,
                // for a shade between 0.92 and 1.08.
                Wall(tile.side, {band[0], band[1], band[2]},
                     0.92f + 0.16f * Roll(cell.Seed(side), RoundToInt(band[1].y)));
                Wall(tile.side, {band[0], band[2], band[3]},
                     0.92f + 0.16f * Roll(cell.Seed(side), RoundToInt(band[3].y)));
            }
        }
    }

    void BuildingWall(const Cell& cell, int side) {
        const Cell* next = terrain.Neighbour(cell, side);
        const bool isBare = cell.tile->roof == Tile::Roof::Bare;
        Edge top = cell.Side(side);
        const Finish& own = cell.tile->side;
        // Picked by the house's seed, so its walls match, as does the gable that `Roof` picks in
        // the same way.
        const Color color = PickOne(own.colors, terrain.Houses()[cell.house].seed);
        const auto show = [&](Edge low, Edge high, float shade) {
            Show(*own.surface, Between(low, high), color.Shaded(shade));
        };
        if (!next || next->tile->IsSolid()) {
            // How far down the wall can be seen: to the plain at the map's edge, deep into rock
            // that may slope away, or to the top of the next building.
            const float low = !next                                  ? backdrop.height
                              : next->tile->kind == Tile::Kind::Rock ? cell.height - kFoundation
                                                                     : next->Center().y;
            // Of two buildings that touch, only the higher one has a wall here: heights of 9 and 6
            // give one from 6 to 9.
            if (isBare || low >= top.from.y) return;
            show(AtHeight(top, low), top, 1);
            return collide(Footing::Wall, Between(AtHeight(top, low), top));
        }

        const Tile& room = *next->tile;
        // Beside a deck, the wall goes on down below it, where it can be seen from under the
        // bridge.
        const Edge floor = next->Facing(side), foot = Raised(floor, room.spans ? -kFoundation : 0);
        // Without a roof there is nothing to carry above the room, so the wall ends at the
        // ceiling.
        if (isBare && room.ceiling > 0) top = next->Above(floor);
        // One face collides for the full height, however many strips are shown in front of it.
        collide(Footing::Wall, Between(foot, top));
        if (room.ceiling == 0) {
            show(foot, Raised(floor, kPlinthHeight), kPlinthShade);
            return show(Raised(floor, kPlinthHeight), top, 1);
        }
        // Indoors, the room says what its walls look like.
        const Edge band = room.band ? Raised(floor, kBandHeight) : foot, ceiling = next->Above(floor);
        if (room.band) Show(room.band, Between(foot, band));
        Show(room.side, Between(band, ceiling));
        // Above the room's ceiling the house's outer wall goes on, as over a porch: a ceiling at 3
        // and a top at 9 leave 3 to 9.
        if (top.from.y > ceiling.from.y) show(ceiling, top, 1);
    }

    /// The ceiling of a cave: lower by its walls, and the same for all cells at a corner.
    std::optional<Vector3> VaultCorner(const Cell& cell, int corner) const {
        const auto around = terrain.Around(cell, corner);
        float sum = 0, count = 0, rocks = 0;
        for (const Cell* other : around) {
            if (other && other->tile->IsVaulted()) sum += other->CeilingHeight(), ++count;
            if (other && other->tile->kind == Tile::Kind::Rock) ++rocks;
        }
        // No cave touches this corner, which leaves the choice of height to `Vault`.
        if (count == 0) return std::nullopt;
        const Vector3 foot = terrain.Foot(cell, corner);
        // Ceilings of 4 and 5 beside rock give 3.5. Away from rock, the stray comes from the
        // place, so cells that share the corner agree.
        return AtHeight(foot, sum / count + (rocks > 0 ? -1 : Jitter(RoundToInt(foot.x), RoundToInt(foot.z)).z * 0.7f));
    }

    void Vault(const Cell& cell) {
        std::array<std::optional<Vector3>, 4> corners;
        std::optional<float> lowest;
        for (int corner = 0; corner < 4; ++corner) {
            corners[corner] = VaultCorner(cell, corner);
            if (corners[corner]) lowest = std::min(lowest.value_or(corners[corner]->y), corners[corner]->y);
        }
        // Rock that touches no cave has no vault over it.
        if (!lowest) return;
        // It reaches on into the rock, whose walls lean back.
        const auto at = [&](int corner) {
            // Corners without a vault drop 1 below the lowest known one, so the ceiling sinks into
            // the rock and leaves no slit.
            return corners[corner].value_or(AtHeight(terrain.Foot(cell, corner), *lowest - 1));
        };
        // Corners go in falling order to make the faces look down.
        Wall(cell.tile->overheadFinish, {at(2), at(1), at(0)});
        Wall(cell.tile->overheadFinish, {at(3), at(2), at(0)});
    }

    void Ceiling(const Cell& cell) {
        const Tile& tile = *cell.tile;
        if (tile.kind == Tile::Kind::Rock || tile.IsVaulted()) return Vault(cell);
        // A ceiling of 0 means open sky.
        if (tile.ceiling == 0) return;
        Polygon face;
        for (int corner = 3; corner >= 0; --corner) face.push_back(cell.Above(cell.corners[corner]));
        Wall(tile.overheadFinish, face);
        // Closes the upright gap up to a neighbour's higher ceiling, or to the top of a bare roof
        // beside open sky.
        for (int side = 0; side < 4; ++side) {
            const Cell* next = terrain.Neighbour(cell, side);
            if (!next || next->tile->IsSolid()) continue;
            const Edge low = cell.Above(cell.Side(side));
            const Tile& beyond = *next->tile;
            // A vault's corners stray from its cell's ceiling height, so the face reaches 1
            // further up to meet it.
            const Edge high = beyond.ceiling > 0 ? Raised(next->Above(next->Facing(side)), beyond.IsVaulted() ? 1 : 0)
                                                 : Raised(low, tile.roof == Tile::Roof::Bare ? tile.rise : 0);
            // Only the lower of two ceilings passes this test, so the gap is not drawn twice.
            if (high.Middle().y > low.Middle().y + 0.01f)
                Wall(beyond.ceiling > 0 ? beyond.side : tile.side, Between(low, high));
        }
    }

    void Roof(const House& house) {
        const Tile& tile = *house.tile;
        if (tile.roof == Tile::Roof::Bare) return;
        // The seed is moved on by one so that the roofing does not simply follow the choice for
        // the walls.
        const Color walls = PickOne(tile.side.colors, house.seed),
                    roofing = PickOne(tile.roofing.colors, house.seed + 1);
        const Vector3 size = house.outline.Size();
        // Roofs that touch differ by a hair, or their overlap would flicker.
        const Vector3 eaves = house.outline.Center() + kUp * (0.06f * Roll(house.seed));
        const Vector3 slab(size.x + 2 * kEaves, kFasciaHeight, size.z + 2 * kEaves);
        for (const Polygon& shape : BoxShape({.size = slab})) {
            // A box stands on its base, so it is lowered by its height, less 0.03. Its top then
            // lies just above the eaves, where the gable starts.
            const Polygon face = Transformed(shape, Frame(eaves - kUp * (kFasciaHeight - 0.03f)));
            const bool isTop = NormalOf(face).y > 0.5f;
            if (isTop) collide(Footing::Wall, face);
            // The gable covers this face, which still collides.
            if (isTop && tile.roof == Tile::Roof::Gable) continue;
            Show(isTop ? *tile.roofing.surface : *tile.side.surface, face, isTop ? roofing : walls.Shaded(0.8f));
        }
        if (tile.roof != Tile::Roof::Gable) return;
        // A house of 8 by 12 has a slab of 8.7 by 12.7, and so a ridge 2.61 high.
        const float ridge = std::min(kHighestRidge, std::min(slab.x, slab.z) * kRoofPitch);
        // Keeps the top's full length along the longer side and none across it, so the box narrows
        // to a ridge.
        const Vector2 top = slab.x >= slab.z ? Vector2(1, 0) : Vector2(0, 1);
        for (const Polygon& shape : BoxShape({.size = {slab.x, ridge, slab.z}, .top = top, .hasBottom = false})) {
            const Polygon face = Transformed(shape, Frame(eaves + kUp * 0.03f));
            // The ridge merges two corners at either end, so triangles are the gables and quads
            // are the slopes.
            const bool isGable = face.size() == 3;
            Show(isGable ? *tile.side.surface : *tile.roofing.surface, face, isGable ? walls : roofing);
            collide(Footing::Wall, face);
        }
    }

    void Plain() {
        if (!backdrop.plain) return;
        // Starts 1 inside the map's border, so that no gap shows along the edge.
        const Bounds inner = terrain.Extent().Grown(-1), outer = inner.Grown(kHorizon);
        const auto ring = [&](const Bounds& bounds) {
            const auto& [low, high] = bounds;
            // Only the corners are filled in, in a cell's usual order, to borrow `Side`.
            return Cell{.corners = {Vector3{low.x, 0, high.z}, high, Vector3{high.x, 0, low.z}, low}};
        };
        for (int side = 0; side < 4; ++side) {
            const Edge near = AtHeight(ring(inner).Side(side), backdrop.height),
                       far = AtHeight(ring(outer).Side(side), backdrop.height);
            // Four flat pieces surround the map, a little lower than the backdrop's height so that
            // they do not flicker where they overlap ground at that height. They are only shown;
            // nothing collides out there.
            Show(backdrop.plain, Between(Raised(far, -0.05f), Raised(near, -0.05f)));
        }
    }

    const Terrain& terrain;
    const Backdrop& backdrop;
    const std::function<void(Footing, const Polygon&)>& collide;
    // Null when only collision is wanted.
    Scenery* scenery;
};

}  // namespace

void TraceLand(const MapLayout& layout, const std::function<void(Footing, const Polygon&)>& collide, Scenery* scenery) {
    LandTracer(layout, collide, scenery).Trace();
}

}  // namespace content
