/*
 * Turns weapon designs into shared meshes, icons and scene objects. The first request for a key
 * runs its design and keeps the result as a blueprint; later requests for that key reuse it.
 * BuildWeapon then hangs components and children on an object at the points that the blueprint
 * holds. Designs measure in kit units, and everything is converted to metres before it leaves
 * here.
 */
#include "content/weapons/weapon_models.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "content/weapons/gun_kit.h"
#include "engine/render/renderer.h"

namespace art {

namespace {

/// What all copies of one weapon share. Points are in metres.
struct Blueprint {
    MeshPtr frame;
    /// Null for a weapon that is all one piece.
    MeshPtr loose;
    TexturePtr icon;
    Vector3 muzzle;
    Vector3 supportHand;
    std::optional<Vector3> ejectionPort;
    std::optional<Vector3> spinAxis;
    Carry carry;
};

// The order of the groups matters if two designs share a key: the lookup stops at the first match,
// while ModelledWeapons lists both.
std::vector<WeaponDesign> AllDesigns() {
    std::vector<WeaponDesign> all;
    for (const auto group : {RifleDesigns(), SidearmDesigns(), ShotgunDesigns(), HeavyDesigns(), ExoticDesigns()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

// Starts from a new kit on every call, so a caller can take the meshes out of it without robbing
// another.
GunKit Modelled(const WeaponDesign& design) {
    GunKit kit;
    design.model(kit);
    return kit;
}

Image PhotographIcon(const WeaponDesign& design) {
    // Gun metal would vanish on the interface's dark panels.
    constexpr float kLift = 0.24f;
    GunKit kit = Modelled(design);
    MeshBuilder whole;
    whole.Append(kit.frame.Take());
    // Shifts whatever is appended while this object lives, so it must come after the frame and
    // before the loose part, which is modelled about its own spin axis. Without an axis the shift
    // is zero.
    const auto onAxis = whole.Place(kit.spinAxis.value_or(kZero) * GunKit::kMetresPerUnit);
    whole.Append(kit.loose.Take());
    MeshData data = whole.Take();
    for (Vertex& vertex : data.vertices) {
        // The strongest channel decides how far a colour is lifted. At 0.62 nothing is blended in,
        // at 0.46 half of kLift, which is 0.12, and at 0.3 the full 0.24.
        const float brightness = std::max({vertex.color.r, vertex.color.g, vertex.color.b});
        vertex.color =
            Lerp(vertex.color.Shaded(0.88f), Color{0.85f, 0.92f, 1}, kLift * InverseLerp(0.62f, 0.3f, brightness));
        vertex.glow /= 4;
    }

    StudioShot shot{.width = 384, .height = 192, .yaw = -90, .pitch = 6};
    if (kit.carry == Carry::Shield) shot.yaw = 200;
    if (kit.carry == Carry::Pistol) shot.margin = 0.14f;
    return Renderer::Current()->Photograph(Mesh::FromData(std::move(data)), Material::Plain(), shot);
}

/// Keeps the points and lets the triangles go: a process without a window never asks for them again.
Blueprint Draft(const WeaponDesign& design) {
    // An absent point stays absent, so a weapon without a port or an axis keeps none. A plain
    // point such as the muzzle always yields a value, which is why it can be dereferenced below.
    const auto metres = [](std::optional<Vector3> point) {
        return point ? std::optional(*point * GunKit::kMetresPerUnit) : std::nullopt;
    };
    GunKit kit = Modelled(design);
    // Must be known now, as BuildWeapon decides by a null mesh whether to add a magazine.
    const bool hasLoosePart = !kit.loose.Take().indices.empty();
    // The lambdas copy the design because they can run later, when the list that it came from is
    // gone.
    return {.frame = Mesh::Make([design] { return Modelled(design).frame.Take(); }),
            .loose = hasLoosePart ? Mesh::Make([design] { return Modelled(design).loose.Take(); }) : nullptr,
            .icon = Texture::Make([design] { return PhotographIcon(design); }, {.repeat = false}),
            .muzzle = *metres(kit.muzzle),
            .supportHand = *metres(kit.supportHand),
            .ejectionPort = metres(kit.ejectionPort),
            .spinAxis = metres(kit.spinAxis),
            .carry = kit.carry};
}

const Blueprint& BlueprintOf(std::string_view key) {
    // The keys are views of the designs' own text, not of the caller's, which might not outlive
    // the call. Entries of a map do not move, so a returned reference stays valid as others are
    // added.
    static std::map<std::string_view, Blueprint> drafted;
    if (const auto found = drafted.find(key); found != drafted.end()) return found->second;
    for (const WeaponDesign& design : AllDesigns()) {
        if (design.key == key) return drafted.emplace(design.key, Draft(design)).first->second;
    }
    throw std::out_of_range(fmt::format("The weapon \"{}\" has no model", key));
}

}  // namespace

WeaponModel BuildWeapon(SceneObject& weapon, std::string_view key) {
    static const MaterialPtr oiled = Material::Make({.gloss = 0.35f});
    const Blueprint& blueprint = BlueprintOf(key);

    auto& grip = weapon.Add<WeaponGrip>();
    grip.carry = blueprint.carry;
    grip.supportHand = blueprint.supportHand;
    grip.renderer = weapon.Add<MeshRenderer>(blueprint.frame, oiled);

    WeaponModel model{.grip = weapon.AddChild("IK"), .muzzle = weapon.AddChild("Muzzle", blueprint.muzzle)};
    if (blueprint.ejectionPort) model.shellPort = weapon.AddChild("ShellPort", *blueprint.ejectionPort);
    if (blueprint.loose) {
        // Sits on the spin axis, so that turning the object spins the mesh about it; other loose
        // parts stay at the weapon's origin.
        model.magazine = weapon.AddChild("Magazine", blueprint.spinAxis.value_or(kZero));
        model.magazine->Add<MeshRenderer>(blueprint.loose, oiled);
        if (blueprint.spinAxis) model.gatling = model.magazine;
    }
    return model;
}

// Drafts the blueprint if need be, and so throws for an unknown key just as BuildWeapon does.
TexturePtr WeaponIcon(std::string_view key) { return BlueprintOf(key).icon; }

std::vector<std::string_view> ModelledWeapons() {
    std::vector<std::string_view> keys;
    for (const WeaponDesign& design : AllDesigns()) keys.push_back(design.key);
    return keys;
}

MaterialPtr PickupMaterial() {
    static const MaterialPtr material = Material::Make({.emission{0.42f, 0.24f, 0.08f}, .gloss = 0.6f});
    return material;
}

}  // namespace art
