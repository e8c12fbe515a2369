#pragma once

// For this folder's sources only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cstdint>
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
    /// To be called whenever a tile is replaced.
    void Forget() { openings.clear(); }

private:
    struct Opening {
        float left[3];
        float right[3];
        unsigned char toType;
    };
    struct Way;

    /// Null where `to` is not a neighbour of `from`, or either is gone.
    const Opening* Between(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to);
    static bool Measure(const dtNavMesh& mesh, dtPolyRef from, dtPolyRef to, Opening& opening);
    void PullTight(const dtNavMesh& mesh, const dtNavMeshQuery& query, const float* start, const float* end,
                   const dtPolyRef* path, int length, Way& way);

    std::unordered_map<std::uint64_t, Opening> openings;
};

}  // namespace navigation
