#pragma once

#include "engine/scene/component.h"

class EnemyState;
class Picture;
class PlayerState;

/// The disc that turns with the view and holds a blip for each unit near by.
class Radar : public Component {
public:
    static inline Ref<Radar> radarScript;
    /// The range in metres, and the distance from the centre at which it is shown.
    static constexpr int kRange = 60;
    static constexpr float kRadius = 45;

    // Set by the scene
    Ref<SceneObject> radar_Soldier, cameraTrans;

    void AddRadarUnit(Ref<SceneObject> obj, bool isHuman);

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A pooled blip. It moves every two seconds, and returns to its pool when its unit is dead or the local player's own.
class RadarUnit : public Component {
public:
    void Track(Ref<SceneObject> unit, bool isHuman, Ref<SceneObject> camera);
    bool Tracks(const Ref<SceneObject>& unit) const { return targetTrans == unit; }

private:
    void Check();
    bool Lives() const;

    Ref<PlayerState> playerState;
    Ref<EnemyState> enemyState;
    Ref<SceneObject> targetTrans, cameraTrans;
    Ref<Picture> unitImage;
};
