/*
 * Builds the scene objects that run a round: AI system, capture points, evacuation, helicopter
 * control, and the rules with the wave manager. `BuildDirector` registers the marker pools and
 * then builds each part, most of them from the map plan. Map positions become empty `Place`
 * children under a parent that belongs to a manager. `SpawnPoint` supplies the spawner template
 * for the AI, the capture points and the evacuation alike. Several steps look up objects by path,
 * so the map and the player have to be in the scene already.
 */
#include "content/director/director.h"

#include "content/characters/characters.h"
#include "content/combat/pools.h"
#include "content/director/markers.h"
#include "content/director/rules_window.h"
#include "content/maps/map_plan.h"
#include "content/props/props.h"
#include "content/sounds/sounds.h"
#include "content/units/units.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "director/checkpoint/check_point.h"
#include "director/checkpoint/check_point_manager.h"
#include "director/evacuation/evacuation_manager.h"
#include "director/evacuation/gate.h"
#include "director/helicopter.h"
#include "director/rules/rules_menu.h"
#include "director/spawner.h"
#include "director/squads/ai_group.h"
#include "director/squads/group_data.h"
#include "director/wave_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "match/layers.h"
#include "player/objective_marks.h"
#include "player/record_board.h"
#include "player/squad_health_bars.h"
#include "player/wave_banners.h"

namespace content {
namespace {

// Children are added in the order of the list, so under a parent that was empty the child index
// equals the index in the plan.
void AddPlaces(SceneObject& parent, const std::vector<Vector3>& positions) {
    for (const Vector3& position : positions) parent.AddChild("Place").SetPosition(position);
}

void BuildAiSystem(const MapPlan& plan) {
    SceneObject& root = Scene::Create("AISystem");
    SceneObject& wayPoints = root.AddChild("WayPoints");
    AddPlaces(wayPoints, plan.wayPoints);
    auto& system = root.Add<AISystem>();
    // The places are already children of this object when the component is added.
    system.aiWayPoint = wayPoints.Add<AIWayPoint>();
    system.aiMain = root.Add<AIMain>();
    system.aiMain->spawner = SpawnPoint();
}

void BuildCheckPoints(const MapPlan& plan) {
    SceneObject& root = Scene::Create("CheckPoints");
    AddPlaces(root, plan.capturePlaces);
    auto& manager = root.Add<CheckPointManager>();
    manager.spawner = SpawnPoint();
    manager.checkPoint = net::Spawnable({"CheckPoint", [](SceneObject& point) {
                                             SceneObject& zone = point.AddChild("Zone");
                                             art::BuildCapturePoint(zone);
                                             // Only the zone is switched off. The point itself
                                             // stays active, and with it the components added
                                             // below.
                                             zone.SetActive(false);
                                             point.Add<CheckPoint>().zone = zone;
                                             point.Add<CheckPointMark>();
                                         }});
}

void BuildClosedGate(SceneObject& gate) {
    // Half the height up, so that the box stands on the gate's origin: a gate 4 high would have
    // its centre at 2 and reach from 0 to 4.
    const Vector3 middle = kUp * (art::kGateSize.y / 2);
    art::BuildGate(gate);
    gate.SetLayer(Layer::kSightBlocker);
    gate.tag = Tag::kEnvironment;
    gate.Add<BoxCollider>(art::kGateSize, middle);
    // The same box as the collider, so that path finding and physics agree on what the gate
    // blocks.
    gate.Add<NavObstacle>(art::kGateSize, middle);
}

void BuildEvacuation(const MapPlan& plan) {
    // This is the visible, solid gate. The networked "Gate" template further down carries only the
    // logic and the mark.
    AddPool({"GateOBJ", BuildClosedGate});
    AddPool({"Dynamite", art::BuildDynamite});
    AddPool({"EvacuationPoint", art::BuildEvacuationPoint});

    SceneObject& root = Scene::Create("Evacuation");
    auto& manager = root.Add<EvacuationManager>();
    // Looked up by path, so the map's obstacles must have been built before.
    manager.obstaclesParent = Scene::Find(kEvacuationObstaclesPath);
    manager.startPoint = root.AddChild("StartPoint", plan.evacuationStart);
    manager.gatesParent = root.AddChild("Gates");
    // Gates need a rotation as well as a position, which `AddPlaces` does not set.
    for (const MapPose& place : plan.gatePlaces)
        manager.gatesParent->AddChild("Place").SetPose(place.position, place.Rotation());
    manager.spawner = SpawnPoint();
    manager.gate = net::Spawnable({"Gate", [](SceneObject& gate) {
                                       gate.Add<Gate>();
                                       gate.Add<GateMark>();
                                   }});
}

void BuildHelicopterModel(SceneObject& helicopter) {
    art::BuildHelicopter(helicopter);
    auto& rotors = helicopter.Add<AudioSource>();
    rotors.clip = Sound("helicopter");
    rotors.loop = true;
    rotors.playOnEnable = true;
    rotors.minDistance = 20;
    // Set by hand to ten times the full-volume distance; `AddSound` would make it 20 * 12 = 240.
    rotors.maxDistance = 200;
}

void BuildHelicopterControl(const MapPlan& plan) {
    SceneObject& root = Scene::Create("HelicopterCtrl");
    // A map without a helicopter place still gets this object, at the origin and with the
    // helicopter disabled, so the control component exists on every map.
    root.SetPosition(plan.helicopter.value_or(kZero));
    auto& control = root.Add<HelicopterAnimCtrl>();
    control.enableHelicopter = plan.helicopter.has_value();
    control.helicopterSync =
        net::Spawnable({"HelicopterSync", [](SceneObject& flight) {
                            // The networked object holds only the flight component. The model,
                            // with its rotor sound, is a separate template handed to that
                            // component, not wrapped in `net::Spawnable`.
                            flight.Add<HelicopterAnimSync>().helicopter = {"Helicopter", BuildHelicopterModel};
                        }});
}

void BuildRounds() {
    SceneObject& root = Scene::Create("Rounds");
    // The window lists the weapons of the `WeaponsManager`, so the weapon registry must be built
    // before this runs.
    BuildRulesWindow(root.Add<RulesMenu>());
    auto& waves = root.Add<WaveManager>();
    // The board may be inactive at this time, and a search of active objects alone would miss it.
    waves.recordBoard = Scene::Find("/Player")->GetInChildren<RecordBoard>(Inactive::Include);
    root.Add<ObjectiveNewsLine>();
    auto& banners = root.Add<WaveBanners>();
    banners.waveStartUI = BuildWaveBanner("WaveStartUI", "wave_start");
    banners.waveCompleteUI = BuildWaveBanner("WaveCompleteUI", "wave_end");
    // Unlike the two banners above, this message is not built here but found under the player.
    banners.restartMsgUI = Scene::Find("/Player")->FindDescendant("RestartMsg");
}

}  // namespace

Template SpawnPoint() {
    return net::Spawnable({"Spawner", [](SceneObject& point) {
                               const auto model = art::BuildSpawnMarker(point);
                               // What Sandbox deletion aims at.
                               point.SetLayer(Layer::kSpawnPoint);
                               // With radius 1.5 around a centre 1 above the point, the sphere
                               // reaches from 0.5 below it to 2.5 above.
                               point.Add<SphereCollider>(1.5f, kUp).isTrigger = true;
                               auto& spawner = point.Add<Spawner>();
                               spawner.obj = model.marker;
                               spawner.rotateObj = model.turning;
                               // The boss is made along with the spawn point, as its child, and
                               // not when a boss is first needed.
                               spawner.bossObj = Template{"Boss", art::BuildBoss}.Make(point);
                           }});
}

Template AiSquad() {
    // The records are created once, when the template is made, and captured; the squads built from
    // it get them from there.
    return net::Spawnable({"AIGroup", [soldier = SoldierRecord(), zombie = ZombieRecord()](SceneObject& object) {
                               auto& squad = object.Add<AIGroup>();
                               squad.unitSync = soldier;
                               squad.zombieSync = zombie;
                               object.Add<ZombieSquadBar>();
                           }});
}

// Soldiers only, with `GroupData` and the soldiers' bar, where `AiSquad` makes a squad that knows
// both soldier and zombie records.
Template PlacedSquad() {
    return net::Spawnable({"Group", [soldier = SoldierRecord()](SceneObject& squad) {
                               squad.Add<GroupData>().unitSync = soldier;
                               squad.Add<SoldierSquadBar>();
                           }});
}

void BuildDirector(const MapPlan& plan) {
    // Comes first so that the marker widgets are registered before the objects whose marks may ask
    // for them.
    BuildMarkerPools();
    BuildAiSystem(plan);
    BuildCheckPoints(plan);
    BuildEvacuation(plan);
    BuildHelicopterControl(plan);
    BuildRounds();
}

}  // namespace content
