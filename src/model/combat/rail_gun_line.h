#pragma once

#include <vector>

#include "net/behaviour.h"

/// A beam that fades, drawn on every peer by its object's `LineRenderer`. With more than two points it zigzags.
class RailGunLine : public net::Behaviour {
public:
    /// Host: shows a beam everywhere.
    static void Draw(const Template& beam, Vector3 from, Vector3 to);

    Synced<Vector3> startPos{this};
    Synced<Vector3> endPos{this};

    float fadeSpeed = 1;
    /// How far the inner points stray from the straight line at first.
    float minOffset = 0;
    float maxOffset = 1;

private:
    void OnStart() override;
    void OnFrame() override;

    /// In the beam's own space, one for each point.
    std::vector<Vector3> lrDirections;
    int offsetFactor = 0;
};
