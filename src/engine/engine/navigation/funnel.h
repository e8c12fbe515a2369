#pragma once

// For this folder's sources only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace navigation {

/// Pulls a corridor tight into the corners ahead, with the same answer as the corridor's own `findCorners`. It keeps
/// the openings between neighbouring polygons, where most of that work went: every walker pulls its way through the
/// same ones, frame after frame, and the search goes back over them after each corner it finds.
class Funnel {
public:
    /// Up to `most` corners, with their flags and polygons; the count.
    int FindCorners(const dtNavMesh& mesh, const dtNavMeshQuery& query, const dtPathCorridor& corridor, float* corners,
                    unsigned char* flags, dtPolyRef* polygons, int most);
    /// Whether `point`, seen from above, lies inside `polygon`, by Detour's own test; never inside a link, and nothing
    /// for a polygon that is gone. The answers are kept: a walker asks where it stands after each step and again before
    /// the next, and about the end of its way in every frame.
    std::optional<bool> Contains(const dtNavMesh& mesh, dtPolyRef polygon, const float* point);
    /// To be called whenever a tile is replaced.
    void Forget() {
        openings.clear();
        containment.fill({});
    }

private:
    struct Opening {
        float left[3];
        float right[3];
        unsigned char toType;
    };
    struct Way;
    struct Known {
        dtPolyRef polygon = 0;
        std::uint32_t x = 0;
        std::uint32_t z = 0;
        bool inside = false;
    };

    /// Null where `to` is not a neighbour of `from`, or either is gone.
    const Opening* Between(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to);
    static bool Measure(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to, Opening& opening);
    /// The query's `closestPointOnPolyBoundary`, which spares the distances to the edges of a polygon that the point
    /// lies in, as a walker's position and goal nearly always do.
    bool ClosestOnBoundary(const dtNavMesh& mesh, const dtNavMeshQuery& query, dtPolyRef polygon, const float* point,
                           float* closest);
    void PullTight(const dtNavMesh& mesh, const dtNavMeshQuery& query, const float* start, const float* end,
                   const dtPolyRef* path, int length, Way& way);

    std::unordered_map<std::uint64_t, Opening> openings;
    /// By a hash of polygon and point; a slot holds the latest answer to fall in it.
    std::array<Known, 1024> containment{};
};

}  // namespace navigation
