#pragma once

#include <vector>

#include "net/behaviour.h"

/// The networked helicopter: it makes the model on every peer, turns its rotors and carries its pose to the clients.
class HelicopterAnimSync : public net::Behaviour {
public:
    /// The model, with the children "Front_Rotor" and "Back_Rotor"; set by the template.
    Template helicopter;

    Synced<Vector3> pos{this};
    Synced<Quaternion> rot{this, kNoRotation};

    /// Host: where the flight starts.
    void Initialize(Vector3 position, Quaternion rotation);
    /// Host: the model goes at once on every peer, this object 2 s later.
    void DestroyObject();

    void RpcDestroyThis();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    Ref<SceneObject> model;
    std::vector<Ref<SceneObject>> rotors;
    bool removed = false;
};

/// Decides and flies the helicopter on the host. In CheckPoint mode it leaves the soldiers' start for this object's
/// place; in Evacuation mode it comes from there and hovers over the evacuation point.
class HelicopterAnimCtrl : public Component {
public:
    static inline Ref<HelicopterAnimCtrl> singleton;

    // Set by the scene.
    Template helicopterSync;
    bool enableHelicopter = false;
    float speed = 3;

    /// Does nothing in other modes, on a client, or while a helicopter flies.
    void CreateHelicopter();
    void DestroyHelicopter();
    void SetHelicopterTrans(Ref<SceneObject> model) { helicopterTrans = model; }
    Ref<SceneObject> Helicopter() const { return helicopterTrans; }

private:
    void OnWake() override;
    void OnFrame() override;

    Ref<HelicopterAnimSync> helicopterObj;
    Ref<SceneObject> helicopterTrans;
    Vector3 startPos;
    Vector3 targetPos;
    float startTime = 0;
};
