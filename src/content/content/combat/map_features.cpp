/*
 * Puts the map plan's dangers and devices into the scene: the kill volume, poison clouds, slime
 * springs, gun stands and lifts. New objects go under "MapFeatures", whereas lifts, checkpoint
 * obstacles and infection props are found by path among the map's own objects and only given their
 * components.
 */
#include "combat/elevator.h"
#include "combat/gun_standard.h"
#include "combat/hazards.h"
#include "combat/obstacles_manager.h"
#include "combat/scene_effects.h"
#include "content/combat/templates.h"
#include "content/effects/effects.h"
#include "content/maps/map_plan.h"
#include "engine/scene/scene.h"
#include "match/data_base.h"
#include "match/layers.h"

namespace content {
namespace {

/// A puddle dries up long before a round is over, so the host fills each of the map's again.
class SlimeSpring : public Component {
public:
    explicit SlimeSpring(Template puddle) : recipe(std::move(puddle)) {}

private:
    void OnFrame() override {
        // Relies on the Ref turning empty once the puddle is gone. While it is set nothing spawns,
        // so a spring has at most one puddle at a time.
        if (net::IsServer() && !puddle) puddle = net::Spawn(recipe, Position());
    }

    Template recipe;
    Ref<SceneObject> puddle;
};

/// A game server refuses every exchange of weapons, so there a stand would offer what nobody can take.
class OfflineStand : public Component {
    void OnStart() override {
        // Checked when the stand starts, not while it is built, so dataBaseScript must be set by
        // then.
        if (DataBase::dataBaseScript->gameServer) Object().Get<GunStandard>()->DestroyThis();
    }
};

void BuildPuddle(SceneObject& puddle) {
    art::BuildSlimePuddle(puddle);
    puddle.Add<MucusSpeedDown>();
}

}  // namespace

void BuildMapFeatures(const MapPlan& plan) {
    SceneObject& root = Scene::Create("MapFeatures");

    SceneObject& killVolume = root.AddChild("KillVolume", plan.killVolume.center);
    killVolume.SetLayer(Layer::kUnitSensor);
    killVolume.Add<BoxCollider>(plan.killVolume.size).isTrigger = true;
    killVolume.Add<DeadZone>();

    for (const Vector3& place : plan.poisonClouds) {
        SceneObject& cloud = root.AddChild("PoisonCloud", place);
        art::BuildPoisonCloud(cloud);
        cloud.Add<BossToxin>();
    }
    // Made once, before the loop, so that all springs share one spawnable template.
    const Template puddle = net::Spawnable({"SlimePuddle", BuildPuddle});
    for (const Vector3& place : plan.slime) root.AddChild("SlimeSpring", place).Add<SlimeSpring>(puddle);
    for (const Vector3& place : plan.gunStands) {
        SceneObject& stand = GunStand().Instantiate(root);
        stand.SetPosition(place);
        stand.Add<OfflineStand>();
    }

    // Plan and scene are matched by position: plan.lifts[i] describes child i under kLiftsPath.
    // Both must keep the same order.
    for (int i = 0; i < std::ssize(plan.lifts); ++i) {
        SceneObject& lift = Scene::Find(kLiftsPath)->Child(i);
        auto& elevator = lift.Add<Elevator>();
        elevator.heigh = plan.lifts[i].height;
        elevator.speed = plan.lifts[i].speed;
        elevator.elevatorObj = lift.Find("Platform");
    }
    Scene::Find(kCheckPointObstaclesPath)->Add<ObstaclesManager>();
    Scene::Find(kInfectionPropsPath)->Add<InfectionModeObj>();
}

}  // namespace content
