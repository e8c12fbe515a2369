/*
 * Builds meshes and figures and measures their geometry. Solids are built together with their
 * mirror image, and the signed volume is compared with the one worked out by hand. Zombies and
 * soldiers are driven through the parameters of their animators, advanced by fractions of a
 * second, and then measured at heads, palms, aim points and muzzles. The window flag of
 * Application is shared state that outlives a test, so the fixture clears it after each one.
 */
#include "content/art/mesh_builder.h"
#include "content/characters/characters.h"
#include "content/combat/weapon_table.h"
#include "content/weapons/weapon_grip.h"
#include "content/weapons/weapon_models.h"
#include "engine/animation/animator.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "support/engine_test.h"

namespace {

using art::MeshBuilder;

/// Right only for a closed surface whose triangles all look outward.
float EnclosedVolume(const MeshData& mesh) {
    // For a closed surface the choice of viewpoint cancels out. A face in a plane through the
    // viewpoint adds nothing, so measuring from the origin could overlook a missing face that lies
    // in a coordinate plane.
    const Vector3 viewpoint{3, 5, 7};
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position - viewpoint; };
        // Each triangle spans a tetrahedron with the viewpoint, and its volume is a sixth of the
        // triple product. The sign depends on the side the triangle shows, so near and far faces
        // subtract to leave the inside.
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilding, SolidsAreClosedAndFaceOutwardAlsoWhenMirrored) {
    // A 3 by 2 rectangle with a 1 by 1 notch in its top edge, so its area is 6 - 1 = 5. The notch
    // makes it concave, which a simple fan of triangles from one corner would not fill correctly.
    const MeshBuilder::Outline notched{{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // The same outline in the opposite winding; the prism made of it must still face outward.
    const MeshBuilder::Outline backward(notched.rbegin(), notched.rend());
    const struct {
        const char* name;
        float volume;
        std::function<void(MeshBuilder&)> model;
    } solids[] = {
        {"box", 6,
         [](MeshBuilder& mesh) {
             mesh.Box({5, 1, 1}, {1, 2, 3});
         }},
        {"bevelled box", 7.88f,
         [](MeshBuilder& mesh) {
             // Each of the 12 edges loses a triangle of 0.1 by 0.1 over a length of 2, which is
             // 0.01, so 8 - 0.12 = 7.88 remains.
             mesh.Box({}, {2, 2, 2}, 0.1f);
         }},
        {"upright beam", 2,
         [](MeshBuilder& mesh) {
             mesh.Beam(kUp * 4.0f, kZero, {1, 0.5f});
         }},
        {"cone", kPi,
         [](MeshBuilder& mesh) {
             // Radius 1 narrows to 0 over a height of 3, which gives pi * 3 / 3 = pi. It points
             // down, so its winding is tried against the usual direction.
             mesh.Cone({}, {0, -3, 0}, 1, 0, 64);
         }},
        {"sphere", 4 * kPi / 3,
         [](MeshBuilder& mesh) {
             mesh.Sphere({1, 0, 0}, 1, 48);
         }},
        {"torus", kPi * kPi, [](MeshBuilder& mesh) { mesh.Torus({}, kUp, 2, 1, 48, 48); }},
        {"hanging loft", 8,
         [](MeshBuilder& mesh) {
             // Two sections of 2 by 2, 2 apart, enclose 8. The second lies below the first, so the
             // loft runs downward.
             mesh.Loft({{kZero, {2, 2}}, {kDown * 2.0f, {2, 2}}}, 4);
         }},
        {"notched profile", 5, [&](MeshBuilder& mesh) { mesh.Profile(notched, 1); }},
        {"notched prism, drawn backward", 10, [&](MeshBuilder& mesh) { mesh.Prism(backward, 0, 2); }},
    };
    for (const auto& solid : solids) {
        MeshBuilder mesh;
        // The mesh then holds the solid and its mirror image, hence the halving below. An image
        // that kept its winding would count as negative and pull the sum towards 0.
        mesh.Mirrored([&] { solid.model(mesh); });
        EXPECT_NEAR(EnclosedVolume(mesh.Take()) / 2, solid.volume, solid.volume * 0.02f) << solid.name;
    }
}

// Tests on animated figures. Those that need a window set the flag themselves, and the destructor
// resets it even when an assertion has ended the test early.
class Bodies : public EngineTest {
protected:
    ~Bodies() override { Application::hasWindow = false; }

    // Gives the centre of the head in world space. Asking the bone for a world point also makes it
    // take a pose that is due, so this call can change what PoseIsDue answers. The model must have
    // a head segment.
    static Vector3 HeadOf(const art::CharacterModel& model) {
        const auto head = std::ranges::find(model.segments, true, &art::BodySegment::isHead);
        return head->bone->PointToWorld(head->center);
    }
};

TEST_F(Bodies, WithAWindowABodyIsPosedOnceItIsDrawnOrRead) {
    Application::hasWindow = true;
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& ahead = Scene::Create("Ahead");
    SceneObject& back = Scene::Create("Behind");
    ahead.SetPosition({0, 0, 6});
    // Beyond the reach of the shadows in view, too.
    back.SetPosition({0, 0, -30});
    // Both zombies have the same look and get the same parameters, so that their poses can be
    // compared once the position of each is subtracted.
    const art::ZombieModel seen = art::BuildZombie(ahead, art::ZombieLook(0));
    const art::ZombieModel behind = art::BuildZombie(back, art::ZombieLook(0));
    const auto head = [](const art::ZombieModel& zombie) {
        return std::ranges::find(zombie.segments, true, &art::BodySegment::isHead)->bone;
    };
    for (const art::ZombieModel* zombie : {&seen, &behind}) {
        zombie->animator->posesOnDemand = true;
        zombie->animator->stagger = 0;
        zombie->animator->SetBool("zbRun", true);
    }
    Advance(0.4s);
    EXPECT_TRUE(head(seen)->PoseIsDue());

    DrawList list;
    list.Begin({camera, 1}, 0);
    // Submitting every drawable is what poses the body in view; the one behind the camera stays
    // due.
    for (Drawable* drawable : Drawable::All()) drawable->Submit(list);
    EXPECT_FALSE(head(seen)->PoseIsDue());
    EXPECT_TRUE(head(behind)->PoseIsDue());
    // Read, it takes the pose that it would have had.
    EXPECT_LT(Distance(HeadOf(behind) - back.Position(), HeadOf(seen) - ahead.Position()), 1e-4f);
    EXPECT_FALSE(head(behind)->PoseIsDue());
}

// Samples the head's z every tenth of a second after the attack begins. The greatest value must be
// the fifth, at index 4, which is half a second in.
TEST_F(Bodies, TheBiteReachesFarthestHalfASecondIn) {
    for (int look = 0; look < art::kZombieLookCount; ++look) {
        const art::ZombieModel zombie = art::BuildZombie(Scene::Create("Zombie"), art::ZombieLook(look));
        Advance(0.3s);
        zombie.animator->SetBool("zbAttack", true);
        std::vector<float> reach;
        for (int tenth = 1; tenth <= 10; ++tenth) {
            Advance(0.1s);
            reach.push_back(HeadOf(zombie).z);
        }
        EXPECT_EQ(std::ranges::max_element(reach) - reach.begin() + 1, 5) << look;
    }
}

TEST_F(Bodies, ARunningZombiesAimPointLiesInItsFlesh) {
    for (int look = 0; look < art::kZombieLookCount; ++look) {
        const art::ZombieModel zombie = art::BuildZombie(Scene::Create("Zombie"), art::ZombieLook(look));
        zombie.animator->SetBool("zbRun", true);
        for (const float moveSpeed : {0.0f, 1.0f, 2.0f, 3.0f}) {
            zombie.animator->SetFloat("moveSpeed", moveSpeed);
            Advance(0.35s);
            EXPECT_TRUE(std::ranges::any_of(
                zombie.segments,
                [&](const art::BodySegment& segment) {
                    // In the bone's own space the segment is a capsule along y.
                    Vector3 offset = segment.bone->PointToLocal(zombie.aimPoint->Position()) - segment.center;
                    // Takes the straight part of the capsule out of y, leaving the distance from
                    // its axis. With height 1 and radius 0.2 the axis reaches 0.3 either way, so a
                    // y of 0.4 leaves 0.1 and a y of 0.2 leaves 0.
                    offset.y = MoveTowards(offset.y, 0, segment.height / 2 - segment.radius);
                    return Length(offset) < segment.radius;
                }))
                << "look " << look << " at speed " << moveSpeed;
        }
    }
}

TEST_F(Bodies, TheMuzzleFollowsTheViewWhileSidestepping) {
    const art::SoldierModel soldier = art::BuildSoldier(Scene::Create("Soldier"), art::SoldierLook::Ranger);
    const art::WeaponModel rifle = art::BuildWeapon(soldier.hand->AddChild("Rifle"), "M4A1");
    soldier.animator->SetBool("aimming", true);
    for (const char* step : {"standing", "walk", "walkLeft", "walkRight", "walkBack"}) {
        soldier.animator->SetBool(step, true);
        // The range is uneven: -1 stands for a pitch of 45 and 1 for -30, with 0 level.
        for (const auto& [look, pitch] : {std::pair{-1.0f, 45.0f}, {0.0f, 0.0f}, {1.0f, -30.0f}}) {
            soldier.animator->SetFloat("lookDirection", look);
            Advance(0.4s);
            EXPECT_LT(Angle(rifle.muzzle->Forward(), Euler(pitch, 0, 0) * kForward), 3) << step << " " << look;
        }
        // Cleared before the next step, so that only one movement is on at a time.
        soldier.animator->SetBool(step, false);
    }
}

TEST_F(Bodies, EveryWeaponOfTheRegistryIsHeldInBothHands) {
    constexpr Vector3 kPalm{0, -0.06f, 0};
    Application::hasWindow = true;
    for (const auto& row : content::WeaponTable()) {
        SceneObject& body = Scene::Create("Soldier");
        const art::SoldierModel soldier = art::BuildSoldier(body, art::SoldierLook::Normal);
        const bool isShield = row.key == "Shield";
        // A shield hangs on its own mount and is raised by its own parameter; every other weapon
        // goes to the hand.
        SceneObject& weapon = (isShield ? soldier.shield : soldier.hand)->AddChild("Weapon");
        art::BuildWeapon(weapon, row.key);
        soldier.animator->SetBool(isShield ? "shield" : "aimming", true);
        StepFrame();

        // The grip states the place of the supporting hand in the weapon's space, so it has to be
        // converted after the frame has posed the body.
        const Vector3 support = weapon.PointToWorld(weapon.Get<art::WeaponGrip>()->supportHand);
        EXPECT_LT(Distance(body.FindDescendant("RightHand")->PointToWorld(kPalm), weapon.Position()), 0.07f) << row.key;
        EXPECT_LT(Distance(body.FindDescendant("LeftHand")->PointToWorld(kPalm), support), 0.07f) << row.key;
    }
}

}  // namespace
