#pragma once

// For this folder's sources only.

#include <deque>
#include <memory>
#include <vector>

#include "engine/navigation/walker.h"

namespace navigation {

/// The scene's mesh with everything on it. Each frame it mends the mesh, searches for ways and moves the agents.
class Crowd {
public:
    Crowd();

    /// Null while the scene has none.
    const TiledMesh* Mesh() const { return mesh.get(); }
    void Bake(Terrain terrain, LayerMask layers);
    void DropMesh();

    void Add(NavAgent& agent);
    void Remove(NavAgent& agent);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);
    void NoteMoved(const NavObstacle& obstacle) { obstaclesChanged = obstaclesChanged || obstacle.carves; }

private:
    struct Search {
        Spot start;
        Spot goal;
        Vector3 destination;
    };

    void Update();
    void MendMesh();
    std::vector<physics::Shape> CarvingBoxes() const;
    void Plan();
    bool BeginSearch(const Walker& walker);
    void EndSearch(Walker& walker);
    void Jostle(float elapsed);

    std::unique_ptr<TiledMesh> mesh;
    std::vector<Walker*> walkers;
    std::vector<NavObstacle*> obstacles;
    bool obstaclesChanged = false;
    /// Those who wait for a search; the running one is the first's.
    std::deque<Walker*> queue;
    std::optional<Search> search;
};

Crowd& TheCrowd();

}  // namespace navigation
