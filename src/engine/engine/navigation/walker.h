#pragma once

// For this folder's sources only.

#include <DetourPathCorridor.h>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/tiled_mesh.h"

namespace navigation {

/// A live agent's place on the mesh and its way over it.
struct Walker {
    enum class Plan {
        None,      ///< It has no destination, or no way there.
        Wanted,    ///< The destination is new.
        Queued,    ///< It waits for a search, and meanwhile keeps to its old way.
        Complete,  ///< Its way leads to the destination.
        Partial,   ///< Its way ends short.
    };
    struct Crossing {
        Vector3 start;
        Vector3 end;
        float progress = 0;
    };

    explicit Walker(NavAgent& agent);

    /// Takes the object's position as its own, if that is not where it was left.
    void FollowObject(const TiledMesh* mesh);
    void Place(const TiledMesh* mesh, Vector3 point);
    /// After tiles have been replaced: gets back on the mesh, and plans anew if its way is gone.
    void Revalidate(const TiledMesh& mesh);
    /// Settles a wanted plan without a search where it can. True when it needs one.
    bool PlanQuickly(const TiledMesh& mesh);
    /// Takes a searched way that starts at `start`, where the walker stood when the search began.
    void Adopt(const TiledMesh& mesh, const Spot& start, const Spot& goal, std::span<const dtPolyRef> way);

    /// Sets `stride` for this frame.
    void Steer(const TiledMesh& mesh, float elapsed);
    /// Walks `stride` and `shove`.
    void Advance(const TiledMesh& mesh, float elapsed);
    void CompleteLink(const TiledMesh& mesh);

    bool IsOnMesh() const { return corridor.getFirstPoly() != 0; }
    /// On the mesh, and in charge of its object.
    bool IsWalking() const { return IsOnMesh() && agent.drivesPosition && !link; }
    Spot Here() const;

    NavAgent& agent;
    Plan plan = Plan::None;
    std::optional<Vector3> destination;
    std::optional<Crossing> link;
    Vector3 velocity{0};
    Vector3 stride{0};
    /// By other agents, in this frame.
    Vector3 shove{0};

private:
    void ForgetWay(const Spot& spot);
    /// Over the mesh, as far as it allows.
    void Slide(const TiledMesh& mesh, Vector3 towards);
    void SkipPolygonsPassed(const TiledMesh& mesh);
    void WatchProgress(const TiledMesh& mesh);
    void EnterLink(const TiledMesh& mesh, dtPolyRef polygon);
    void CrossLink(const TiledMesh& mesh, float elapsed);
    void MoveObject(Vector3 position);
    void Face(Vector3 direction, float elapsed);

    dtPathCorridor corridor;
    float height = 0;
    /// Where the object was last left; nothing before it is first placed.
    std::optional<Vector3> leftAt;
    /// Whether the corridor ends at the destination that it was planned for.
    bool wayIsComplete = false;
    bool arrived = false;
    float pace = 0;
    /// The stride goes round this corner, not across it.
    std::optional<Vector3> cornerInStride;
    /// Of the last full plan.
    Vector3 plannedFrom{0};
    Vector3 plannedFor{0};
    float planAge = 0;
    float sinceShortcut = 0;
    Vector3 watchedFrom{0};
    float walkedWhileWatched = 0;
    int stepsAside = 0;
};

}  // namespace navigation
