#include "engine/navigation/funnel.h"

#include <DetourCommon.h>

#include <bit>
#include <cstring>

namespace navigation {
namespace {

/// Corners closer than this to where the walker stands are behind it.
constexpr float kPassedCorner = 0.01f;
/// Nearer than this to the first opening, it counts as in it.
constexpr float kInTheOpening = 0.001f;

/// One side of the funnel: where it ends for now, and the polygon and step of the way at which it does.
struct Side {
    float edge[3]{};
    dtPolyRef polygon = 0;
    unsigned char type = 0;
    int index = 0;
};

/// What a side's narrowing came to: the funnel goes on, turned at a new corner, or the way is full.
enum class Narrowed { Kept, Turned, Ended };

}  // namespace

/// The corners found so far.
struct Funnel::Way {
    float* points;
    unsigned char* flags;
    dtPolyRef* polygons;
    int most;
    int count = 0;

    /// Adds a corner, or marks the last one anew if it is the same point. False once the way is full or has ended.
    bool Add(const float* point, unsigned char flag, dtPolyRef polygon) {
        if (count > 0 && dtVequal(&points[(count - 1) * 3], point)) {
            flags[count - 1] = flag;
            polygons[count - 1] = polygon;
            return true;
        }
        dtVcopy(&points[count * 3], point);
        flags[count] = flag;
        polygons[count] = polygon;
        ++count;
        return count < most && flag != DT_STRAIGHTPATH_END;
    }
};

bool Funnel::Measure(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to, Opening& opening) {
    const dtMeshTile *fromTile = nullptr, *toTile = nullptr;
    const dtPoly *fromPoly = nullptr, *toPoly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(from, &fromTile, &fromPoly)) ||
        dtStatusFailed(mesh.getTileAndPolyByRef(to, &toTile, &toPoly)))
        return false;
    opening.toType = toPoly->getType();

    const auto linkTo = [](const dtMeshTile& tile, const dtPoly& poly, dtPolyRef other) -> const dtLink* {
        for (unsigned i = poly.firstLink; i != DT_NULL_LINK; i = tile.links[i].next) {
            if (tile.links[i].ref == other) return &tile.links[i];
        }
        return nullptr;
    };
    const dtLink* link = linkTo(*fromTile, *fromPoly, to);
    if (link == nullptr) return false;
    // A link is entered and left at one of its two ends.
    const auto atEnd = [&](const dtMeshTile& tile, const dtPoly& poly, const dtLink* end) {
        if (end == nullptr) return false;
        dtVcopy(opening.left, &tile.verts[poly.verts[end->edge] * 3]);
        dtVcopy(opening.right, &tile.verts[poly.verts[end->edge] * 3]);
        return true;
    };
    if (fromPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION) return atEnd(*fromTile, *fromPoly, link);
    if (toPoly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
        return atEnd(*toTile, *toPoly, linkTo(*toTile, *toPoly, from));

    const float* first = &fromTile->verts[fromPoly->verts[link->edge] * 3];
    const float* second =
        &fromTile->verts[fromPoly->verts[(link->edge + 1) % static_cast<int>(fromPoly->vertCount)] * 3];
    dtVcopy(opening.left, first);
    dtVcopy(opening.right, second);
    // Across the border of a tile, only the part of the edge that the neighbour shares.
    constexpr unsigned char kWholeEdge = 255;
    constexpr unsigned char kInsideTile = 0xff;
    if (link->side != kInsideTile && (link->bmin != 0 || link->bmax != kWholeEdge)) {
        const float step = 1.0f / kWholeEdge;
        dtVlerp(opening.left, first, second, static_cast<float>(link->bmin) * step);
        dtVlerp(opening.right, first, second, static_cast<float>(link->bmax) * step);
    }
    return true;
}

std::optional<bool> Funnel::Contains(const dtNavMesh& mesh, dtPolyRef polygon, const float* point) {
    const auto x = std::bit_cast<std::uint32_t>(point[0]), z = std::bit_cast<std::uint32_t>(point[2]);
    constexpr int kSlotBits = std::bit_width(std::tuple_size_v<decltype(containment)>) - 1;
    Known& slot = containment[(polygon * 0x9e3779b1u ^ x * 0x85ebca77u ^ z * 0xc2b2ae3du) >> (32 - kSlotBits)];
    if (slot.polygon == polygon && slot.x == x && slot.z == z) return slot.inside;
    const dtMeshTile* tile = nullptr;
    const dtPoly* shape = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(polygon, &tile, &shape))) return std::nullopt;
    if (shape->getType() != DT_POLYTYPE_GROUND) return false;
    float corners[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < shape->vertCount; ++i) dtVcopy(&corners[i * 3], &tile->verts[shape->verts[i] * 3]);
    slot = {polygon, x, z, dtPointInPolygon(point, corners, shape->vertCount)};
    return slot.inside;
}

bool Funnel::ClosestOnBoundary(const dtNavMesh& mesh, const dtNavMeshQuery& query, dtPolyRef polygon,
                               const float* point, float* closest) {
    const auto inside = Contains(mesh, polygon, point);
    if (!inside) return false;
    if (!*inside) return dtStatusSucceed(query.closestPointOnPolyBoundary(polygon, point, closest));
    dtVcopy(closest, point);
    return true;
}

// Asked of every opening that a way is pulled through, nearly always of one already measured.
__attribute__((always_inline)) inline const Funnel::Opening* Funnel::Between(const dtNavMesh& mesh, dtPolyRef from,
                                                                             dtPolyRef to) {
    const std::uint64_t key = static_cast<std::uint64_t>(from) << 32 | to;
    if (const auto found = openings.find(key); found != openings.end()) return &found->second;
    Opening opening{};
    if (!Measure(mesh, from, to, opening)) return nullptr;
    return &openings.emplace(key, opening).first->second;
}

void Funnel::PullTight(const dtNavMesh& mesh, const dtNavMeshQuery& query, const float* start, const float* end,
                       const dtPolyRef* path, int length, Way& way) {
    if (!dtVisfinite(start) || !dtVisfinite(end) || length <= 0 || path[0] == 0 || way.most <= 0) return;
    float from[3], to[3];
    if (!ClosestOnBoundary(mesh, query, path[0], start, from) ||
        !ClosestOnBoundary(mesh, query, path[length - 1], end, to))
        return;
    if (!way.Add(from, DT_STRAIGHTPATH_START, path[0])) return;

    if (length > 1) {
        float apex[3];
        dtVcopy(apex, from);
        Side left{.polygon = path[0]}, right{.polygon = path[0]};
        dtVcopy(left.edge, apex);
        dtVcopy(right.edge, apex);
        int apexIndex = 0;

        // A side of the funnel that crosses the other makes its end the next corner, from which the search restarts.
        const auto turn = [&](const float* corner, int index, dtPolyRef polygon, unsigned char type) {
            dtVcopy(apex, corner);
            apexIndex = index;
            const unsigned char flag = polygon == 0                             ? DT_STRAIGHTPATH_END
                                       : type == DT_POLYTYPE_OFFMESH_CONNECTION ? DT_STRAIGHTPATH_OFFMESH_CONNECTION
                                                                                : 0;
            if (!way.Add(apex, flag, polygon)) return false;
            dtVcopy(left.edge, apex);
            dtVcopy(right.edge, apex);
            left.index = right.index = apexIndex;
            return true;
        };
        // One side takes in the next opening's end on its side where that narrows the funnel. `inward` is 1 for the
        // right side and -1 for the left, whose turns are the mirror image. Asked twice of every opening: worth its
        // call's cost to be built into the loop.
        const auto narrow = [&](Side & side, const Side& other, const float* point, float inward, dtPolyRef polygon,
                                unsigned char type, int index) __attribute__((always_inline)) {
            if (!(inward * dtTriArea2D(apex, side.edge, point) <= 0.0f)) return Narrowed::Kept;
            if (dtVequal(apex, side.edge) || inward * dtTriArea2D(apex, other.edge, point) > 0.0f) {
                dtVcopy(side.edge, point);
                side.polygon = polygon;
                side.type = type;
                side.index = index;
                return Narrowed::Kept;
            }
            float corner[3];
            dtVcopy(corner, other.edge);
            return turn(corner, other.index, other.polygon, other.type) ? Narrowed::Turned : Narrowed::Ended;
        };

        for (int i = 0; i < length; ++i) {
            // Openings stay where they are while others are added.
            const float* leftEnd = to;
            const float* rightEnd = to;
            unsigned char toType = DT_POLYTYPE_GROUND;
            if (i + 1 < length) {
                const Opening* opening = Between(mesh, path[i], path[i + 1]);
                if (opening == nullptr) {
                    // The way is broken there: it ends as near the goal as the polygon before the break comes.
                    if (dtStatusFailed(query.closestPointOnPolyBoundary(path[i], end, to))) return;
                    way.Add(to, 0, path[i]);
                    return;
                }
                leftEnd = opening->left;
                rightEnd = opening->right;
                toType = opening->toType;
                float along = 0;
                if (i == 0 && dtDistancePtSegSqr2D(apex, leftEnd, rightEnd, along) < dtSqr(kInTheOpening)) continue;
            }

            const dtPolyRef beyond = i + 1 < length ? path[i + 1] : 0;
            Narrowed narrowed = narrow(right, left, rightEnd, 1.0f, beyond, toType, i);
            if (narrowed == Narrowed::Kept) narrowed = narrow(left, right, leftEnd, -1.0f, beyond, toType, i);
            if (narrowed == Narrowed::Ended) return;
            if (narrowed == Narrowed::Turned) i = apexIndex;
        }
    }
    way.Add(to, DT_STRAIGHTPATH_END, 0);
}

int Funnel::FindCorners(const dtNavMesh& mesh, const dtNavMeshQuery& query, const dtPathCorridor& corridor,
                        float* corners, unsigned char* flags, dtPolyRef* polygons, int most) {
    Way way{corners, flags, polygons, most};
    const float* position = corridor.getPos();
    PullTight(mesh, query, position, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(), way);
    int count = way.count;
    while (count > 0 && (flags[0] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) == 0 &&
           dtVdist2DSqr(&corners[0], position) <= dtSqr(kPassedCorner)) {
        --count;
        std::memmove(flags, flags + 1, sizeof(*flags) * count);
        std::memmove(polygons, polygons + 1, sizeof(*polygons) * count);
        std::memmove(corners, corners + 3, sizeof(*corners) * 3 * count);
    }
    // Past a link lies another stretch, for after the link.
    for (int i = 0; i < count; ++i) {
        if ((flags[i] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) != 0) return i + 1;
    }
    return count;
}

}  // namespace navigation
