/*
 * Turns the rows of the weapon table into registry entries and pooled guns. Each row is used
 * twice: `BuildWeaponRegistry` makes an entry that holds only the numbers, while `AddWeaponPools`
 * registers a template that builds the gun with its model, report and the templates its shots
 * spawn. Both go through `AddNumbers`, so entry and gun agree.
 */
#include "combat/ammo_case_sync.h"
#include "combat/chainwave.h"
#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/guns_fireing_sound.h"
#include "combat/rail_gun_line.h"
#include "combat/weapons_manager.h"
#include "content/combat/combat.h"
#include "content/combat/pools.h"
#include "content/combat/templates.h"
#include "content/combat/weapon_table.h"
#include "content/effects/effects.h"
#include "content/props/props.h"
#include "content/weapons/weapon_models.h"
#include "engine/scene/scene.h"
#include "match/layers.h"

namespace content {
namespace {

Template RailBeam() {
    return net::Spawnable({"RailBeam", [](SceneObject& beam) {
                               art::BuildRailBeam(beam);
                               beam.Add<RailGunLine>().fadeSpeed = 2.5f;
                           }});
}

// Uses the same line component as the rail beam, but fades at 7 instead of 2.5 and has an offset
// range of 0.3 to either side.
Template Lightning() {
    return net::Spawnable({"Lightning", [](SceneObject& beam) {
                               art::BuildLightning(beam);
                               auto& line = beam.Add<RailGunLine>();
                               line.fadeSpeed = 7;
                               line.minOffset = -0.3f;
                               line.maxOffset = 0.3f;
                           }});
}

/// The templates that shots spawn.
struct Ordnance {
    Template carrier = ProjectileCarrier();
    Template rail = RailBeam();
    Template lightning = Lightning();
};

Guns& AddNumbers(SceneObject& weapon, const WeaponRow& row) {
    auto& gun = weapon.Add<Guns>();
    // Assigns just the `WeaponStats` part of the gun. A number added to that struct is carried
    // over by this line, whereas a field of the row outside it needs a line of its own below.
    static_cast<WeaponStats&>(gun) = row.stats;
    gun.recoil = row.recoil;
    gun.secondaryWeapon = row.secondary;
    gun.isShield = row.shield;
    gun.incendiaryRounds = row.incendiaryRounds;
    gun.lifeSteal = row.lifeSteal;
    gun.lifeLost = row.lifeLost;
    gun.consumeByTime = row.consumeByTime;
    return gun;
}

void BuildGun(SceneObject& weapon, const WeaponRow& row, const Ordnance& ordnance) {
    const art::WeaponModel model = art::BuildWeapon(weapon, row.key);
    Guns& gun = AddNumbers(weapon, row);
    gun.gunsFire = model.muzzle;
    gun.magazine = model.magazine;
    gun.bulletShellEffect = model.shellPort;
    gun.specialMaterial = art::PickupMaterial();
    // A shield ends here: it gets a collider on the bite-blocking layer and none of the firing
    // parts, even if its row names them.
    if (row.shield) {
        weapon.SetLayer(Layer::kBiteBlocker);
        weapon.Add<BoxCollider>(art::kShieldSize, art::kShieldCenter);
        return;
    }

    gun.gunsAudio = AddReport(weapon, row.report, row.pitch);
    if (row.gatling) gun.gatling = model.gatling;
    // The row names the effect child and the model gives its place, so a model whose row has a
    // `muzzle` must supply one.
    if (!row.muzzle.empty()) gun.specialEffect = weapon.AddChild(row.muzzle, model.muzzle->LocalPosition());
    if (row.projectile) {
        // All kinds of projectile share one carrier template; the type beside it tells them apart.
        gun.objectSync = ordnance.carrier;
        gun.objectSyncType = *row.projectile;
    }
    // Every beam other than `Rail` gets lightning here, so a further kind would need its own case.
    if (row.beam != WeaponRow::Beam::None)
        gun.railGunLine = row.beam == WeaponRow::Beam::Rail ? ordnance.rail : ordnance.lightning;
    if (row.chainLightning) {
        // The lightning template is captured by value, because `ordnance` is only a reference for
        // the length of this call.
        gun.chainwave = {"Chainwave", [beam = ordnance.lightning](SceneObject& chain) {
                             chain.Add<Chainwave>().lightningEffect = beam;
                         }};
    }
}

}  // namespace

Template GunStand() {
    return net::Spawnable({"GunStand", [](SceneObject& stand) {
                               art::BuildGunStand(stand.AddChild("Halo"));
                               stand.Add<GunStandard>();
                           }});
}

Template AmmoCase() {
    return net::Spawnable({"AmmoCase", [](SceneObject& ammoCase) {
                               ammoCase.SetLayer(Layer::kHumanSensor);
                               ammoCase.Add<SphereCollider>(1.1f).isTrigger = true;
                               ammoCase.Add<AmmoCaseSync>().meshObj = art::BuildAmmoCase(ammoCase);
                               AddSound(ammoCase, "pick_up", 6);
                           }});
}

void BuildWeaponRegistry() {
    SceneObject& root = Scene::Create("WeaponsManager");
    auto& registry = root.Add<WeaponsManager>();
    registry.gunStandard = GunStand();
    registry.ammoCase = AmmoCase();
    // Entries keep the order of the table, and the rules window lists its weapons in that order.
    for (const WeaponRow& row : WeaponTable()) {
        registry.weapons.push_back(
            Template{row.key, [&row](SceneObject& entry) { AddNumbers(entry, row); }}.Make(root));
    }
}

void AddWeaponPools() {
    // The build functions may run after this one has returned, so they share ownership of the
    // templates. Capturing `row` by reference works because the table is static.
    const auto ordnance = std::make_shared<const Ordnance>();
    for (const WeaponRow& row : WeaponTable()) {
        AddPool({row.key, [&row, ordnance](SceneObject& weapon) { BuildGun(weapon, row, *ordnance); }});
    }
}

}  // namespace content
