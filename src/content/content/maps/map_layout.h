#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/maps/terrain.h"
#include "engine/render/atmosphere.h"

namespace content {

/// A piece of the kit where it stands.
struct Placement {
    const Piece* piece;
    Matrix4 frame;
    std::optional<Color> tint;
    /// What its signs say.
    std::string words;
    /// What its faces of the surface "wall" are made of.
    const Surface* wall = nullptr;
    /// Part of a building or a fence, and so drawn at any distance.
    bool isStructure = false;
};

/// What lies around the plan, out to the horizon.
struct Backdrop {
    /// None underground.
    Finish plain;
    float height = 0;
    Sprinkles ring;
    int count = 0;
    /// Between the edge of the plan and the foot of the ring.
    float distance = 0;
};

/// The part of a map's file that only building it needs.
struct MapLayout {
    explicit MapLayout(const DataNode& file);

    Terrain terrain;
    AtmosphereSettings atmosphere;
    Weather weather = Weather::Clear;
    Backdrop backdrop;
    std::vector<Placement> props;
    std::vector<Placement> checkPointObstacles;
    std::vector<Placement> evacuationObstacles;
    std::vector<Placement> infectionProps;
};

/// The frame of a piece that stands at `place`. Low things lean with soft or sloping ground.
Matrix4 StandingFrame(const Terrain& terrain, const Piece& piece, Vector3 place, float yaw, float scale);

}  // namespace content
