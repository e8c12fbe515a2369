/*
 * Builds the game's props, projectiles and effects one at a time on the gallery's stage and sets
 * their pictures side by side on sheets. Each shot describes its cells as a list of exhibits, and
 * one shared routine frames, ages and captures them in turn. An effect's look depends on its age,
 * so the lists choose distances and times that catch it at a telling moment.
 */
#include "content/props/props.h"

#include "content/characters/characters.h"
#include "content/effects/effects.h"
#include "content/weapons/weapon_models.h"
#include "engine/render/mesh_renderer.h"
#include "gallery/gallery.h"

namespace {

/// One cell of a sheet: something built at `height`, seen from `distance` after `age`.
struct Exhibit {
    std::function<void(SceneObject&)> build;
    // Also sets how high the camera aims at things that stand on the floor.
    float distance;
    float height = 0;
    // Rounded up to whole frames of 0.02 s, so 0.03 s becomes two frames.
    Seconds age = 0.1s;
    /// It moves along +X, and comes to the middle as the picture is taken.
    float speed = 0;
};

void Exhibition(const std::vector<Exhibit>& exhibits, int columns) {
    constexpr int kSheetWidth = 1800;
    constexpr Seconds kFrame = 0.02s;
    gallery::Stage();
    // Cells are 4:3 and share a sheet width of 1800: 6 columns give 300 by 225 each.
    gallery::Resize(kSheetWidth / columns, kSheetWidth / columns * 3 / 4);
    std::vector<Image> pictures;
    for (const Exhibit& exhibit : exhibits) {
        // Aims at the object's own height, but no lower than a tenth of the distance: something on
        // the floor seen from 14 is aimed at 1.4 up.
        const Vector3 middle = kUp * std::max(exhibit.height, exhibit.distance * 0.1f);
        // The direction is very nearly of length 1, so `distance` is the true distance to within
        // one percent.
        gallery::Look(middle + Vector3{0.45f, 0.3f, 0.85f} * exhibit.distance, middle, 40);
        SceneObject& object = Scene::Create("Exhibit");
        // Kept inactive while it is built, so that it does not begin to age before its first
        // frame.
        object.SetActive(false);
        exhibit.build(object);
        for (Seconds left = exhibit.age; left > 0s; left -= kFrame) {
            // Counts down to the middle: with speed 8 and age 0.6 s it starts at x = -4.8. The
            // position is set before the object is switched on, so a trail does not begin at the
            // origin.
            object.SetPosition({-exhibit.speed * left.count(), exhibit.height, 0});
            object.SetActive(true);
            Advance(kFrame);
        }
        pictures.push_back(gallery::Capture());
        // The exhibits share one scene, so this one has to vanish before the next is captured.
        object.SetActive(false);
    }
    gallery::Save(gallery::Sheet(pictures, columns));
}

void Props() {
    std::vector<Exhibit> exhibits;
    for (const std::string_view name : art::ObstacleNames()) {
        // The two larger obstacles are seen from further away to fit the same cell.
        exhibits.push_back({[name](SceneObject& object) { art::BuildObstacle(object, name); },
                            name == "ObstacleSystem" || name == "Wall" ? 9.0f : 6});
    }
    // A stand is shown with a weapon on it, in the material of a pickup.
    const auto armedStand = [](SceneObject& stand) {
        art::BuildGunStand(stand);
        SceneObject& weapon = stand.AddChild("Weapon");
        art::BuildWeapon(weapon, "Scar");
        weapon.Get<MeshRenderer>()->material = art::PickupMaterial();
    };
    const auto minedGate = [](SceneObject& gate) {
        art::BuildGate(gate);
        art::BuildDynamite(gate.AddChild("Dynamite", {0, 2, 0.15f}));
    };
    exhibits.insert(exhibits.end(), {{armedStand, 2.6f, 1},
                                     {art::BuildAmmoCase, 2.6f, 1},

                                     {minedGate, 13},
                                     {art::BuildEvacuationPoint, 14},
                                     {art::BuildCapturePoint, 15},
                                     {art::BuildSpawnMarker, 8},
                                     {art::BuildHelicopter, 18, 3},

                                     {art::BuildBoss, 14}});
    Exhibition(exhibits, 4);
}

void Projectiles() {
    std::vector<Exhibit> exhibits;
    for (const std::string_view name : art::ProjectileNames()) {
        // Sorts by size: the large ones are seen from 8, the others from 3.
        const bool large = name == "BlackHoleBall" || name == "PushBall" || name == "Saw" || name == "Flame";
        exhibits.push_back(
            {[name](SceneObject& object) { art::BuildProjectile(object, name); }, large ? 8.0f : 3, 1.6f, 0.6s, 8});
    }
    Exhibition(exhibits, 5);
}

// The name is kept as a view, so it has to outlive the exhibit; the callers pass string literals.
Exhibit Effect(std::string_view name, float distance, float height, Seconds age) {
    return {[name](SceneObject& object) { art::BuildEffect(object, name); }, distance, height, age};
}

void SmallEffects() {
    std::vector<Exhibit> exhibits;
    // Flashes are over almost at once and are taken after two frames; the bursts below get 0.14 s
    // to spread.
    for (const char* flash : {"GunFire", "GunFireLow", "PlasmaMuzzle", "TeslaMuzzle", "RailGunMuzzle", "VoidMuzzle",
                              "BulletHole", "BloodProjector01", "BloodProjector02", "MeleeEffect"}) {
        exhibits.push_back(Effect(flash, 3, 1, 0.03s));
    }
    for (const char* burst : {"FlameMuzzle", "LauncherSmoke", "BulletShell", "BurstEffect", "BloodSplash",
                              "BloodSplashHX", "BloodSpray", "DudSmoke", "PlasmaSmokeBurst", "PlasmaWallBurst"}) {
        exhibits.push_back(Effect(burst, 4, 1, 0.14s));
    }
    exhibits.push_back(Effect("MedicHealEffect", 4, 2, 0.5s));
    exhibits.push_back(Effect("TracerRed", 14, 1, 0.02s));
    exhibits.push_back({art::BuildStunMarker, 3, 1});
    exhibits.push_back({art::BuildCatchAura, 3, 1, 1s});
    // 10 flashes, 10 bursts and 4 single exhibits fill four rows of 6 exactly.
    Exhibition(exhibits, 6);
}

void LargeEffects() {
    const auto burningZombie = [](SceneObject& body) {
        art::BuildZombie(body, art::ZombieLook::Civilian);
        art::BuildBurning(body.AddChild("Fire", kUp * 1.5f));
    };
    const auto slime = [](SceneObject& puddle) {
        // `Exhibition` sets only the position, so this turn stays in force.
        puddle.SetEulerAngles({90, 0, 0});
        art::BuildSlimePuddle(puddle);
    };
    // The same burst at four ages fills the first row and reads as a sequence. The 13 exhibits
    // leave three cells of the last row empty.
    Exhibition({Effect("GrenadeBurst", 16, 0, 0.08s),
                Effect("GrenadeBurst", 16, 0, 0.25s),
                Effect("GrenadeBurst", 16, 0, 0.5s),
                Effect("GrenadeBurst", 16, 0, 1.1s),
                Effect("MolotovBurst", 12, 0, 0.25s),
                Effect("FireBallBurst", 12, 0, 2s),
                Effect("IncendiaryEffect", 12, 0, 3s),
                Effect("DarkSphereWallBurst", 14, 1, 0.2s),
                Effect("MedicBurst", 14, 0, 0.35s),
                Effect("TranslatingRed", 8, 0, 0.25s),
                {burningZombie, 8, 0, 1.5s},
                {art::BuildPoisonCloud, 12, 1, 1s},
                {slime, 14, 0, 1s}},
               4);
}

const gallery::Area props([] {
    gallery::Add("props/world", Props);
    gallery::Add("props/projectiles", Projectiles);
    gallery::Add("effects/small", SmallEffects);
    gallery::Add("effects/large", LargeEffects);
});

}  // namespace
