// The renderer's work that needs no window. Its pictures are checked in tests/journeys/picture_test.cpp.

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/level_geometry.h"
#include "engine/render/light.h"
#include "engine/render/light_volume.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "support/engine_test.h"

namespace {

// Collects the blocks a test places, so that level geometry and light can be baked from them. The
// pointers don't own the renderers, which belong to the objects made in the scene.
class Render : public EngineTest {
protected:
    void Block(Vector3 center, Vector3 size) {
        SceneObject& object = Scene::Create("Block");
        object.SetPosition(center);
        object.SetLocalScale(size);
        blocks.push_back(&object.Add<MeshRenderer>(Mesh::Cube()));
    }

    std::vector<const MeshRenderer*> blocks;
};

TEST_F(Render, ScreenPointsAndRaysAgreeAndTheLastCameraEnabledIsTheMainOne) {
    Camera& first = Scene::Create("First").Add<Camera>();
    Camera& camera = Scene::Create("Second").Add<Camera>();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.Object().SetPose({3, 2, 1}, Euler(20, 130, 0));

    const Vector3 upRight = camera.Object().PointToWorld({1, 1, 10});
    const Vector3 onScreen = camera.WorldToScreenPoint(upRight);
    EXPECT_GT(onScreen.x, Screen::width / 2);
    // The point is 1 up at a depth of 10, a slope of 0.1. Half the vertical view is 30 degrees, so
    // it lies 0.1 / 0.577 = 0.173 of the half height above the middle.
    EXPECT_NEAR(onScreen.y, Screen::height / 2 * (1 + 0.1f / std::tan(Radians(30))), 0.01f);
    // The ray is measured by distance from the eye, here the root of 102 or about 10.1, not by the
    // depth of 10.
    EXPECT_LT(Distance(camera.ScreenPointToRay(onScreen).At(Distance(upRight, camera.Position())), upRight), 0.001f);
    EXPECT_LT(camera.WorldToScreenPoint(camera.Object().PointToWorld(-kForward)).z, 0);
    // The eye itself has a depth of zero, where a plain perspective divide would give infinity or
    // NaN.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint(camera.Position())));

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(Render, NothingIsBuiltWithoutAWindow) {
    // Through the comma operator, each builder below reports the failure and still returns a value
    // of the type its maker needs.
    const auto never = [] { ADD_FAILURE() << "It was built"; };
    SceneObject& object = Scene::Create("Thing");
    object.Add<Camera>();
    object.Add<MeshRenderer>(Mesh::Make([&] { return never(), MeshData(); }),
                             Material::Make({.texture = Texture::Make([&] { return never(), Image(); })}));
    const auto& emitter = object.Add<ParticleEmitter>(ParticleSettings{.burst = 10});
    Advance(0.1s);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(Render, ARoofShutsTheSkyOutAndAWallKeepsALampIn) {
    Block({0, -0.5f, 0}, {40, 1, 40});
    Block({0, 4, 0}, {10, 0.3f, 10});
    for (const float side : {-5.f, 5.f}) {
        // The walls reach up to 4 and the roof's underside is at 3.85, so they overlap and leave
        // no gap for light.
        Block({side, 2, 0}, {0.3f, 4, 10});
        Block({0, 2, side}, {10, 4, 0.3f});
    }
    Light& lamp = Scene::Create("Lamp").Add<Light>();
    lamp.Object().SetPosition({3, 3.8f, 0});
    lamp.range = 12;

    const LevelGeometry level(blocks);
    const LightVolume light(level, std::array<const Light*, 1>{&lamp}, level.bounds, 0.2f, 256);
    // The second point is about 3.9 from the lamp, well within its range of 12, so only the wall
    // can keep it dark.
    const Pixel inside = light.At({3, 2, 0}), behindWall = light.At({6.5f, 2, 0}), open = light.At({15, 2, 15});
    // Alpha holds the sky's share, which under the roof falls to the 0.2 given above: 51 of 255.
    // Red holds the lamp's light.
    EXPECT_NEAR(inside.a, 0.2f * 255, 3);
    EXPECT_GT(inside.r, 100);
    EXPECT_EQ(behindWall.r, 0);
    EXPECT_EQ(light.At({3, 5, 0}).r, 0);
    EXPECT_GT(open.a, 250);
}

TEST_F(Render, BatchesKeepMirroredFacesOutwardAndDropSmallThingsFirst) {
    Block({5, 0, 5}, Vector3(0.2f));
    // The negative width mirrors the cube, which reverses the winding of its triangles unless the
    // batch turns them back.
    Block({5, 0, 5}, {-4, 4, 4});
    const LevelGeometry level(blocks);
    ASSERT_EQ(level.chunks.size(), 1u);
    // Two cubes of 12 triangles give 72 indices; the next level of detail keeps only the 36 of the
    // larger.
    EXPECT_EQ(level.chunks[0].IndexCount(), 72u);
    EXPECT_EQ(level.chunks[0].IndexCount(1), 36u);
    for (std::size_t i = 0; i < 36; i += 3) {
        const auto corner = [&](std::size_t which) {
            return level.vertices[level.indices[i + which]].position - Vector3(5, 0, 5);
        };
        // For the large cube this is 16 * 2 = 32, or -32 if a face points inward. The small one
        // would give 0.004, so the limit of 1 also proves that the larger cube comes first, though
        // it was added second.
        EXPECT_GT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), 1);
    }
}

TEST_F(Render, APooledEffectPlaysAnewWhereItIsPlacedAfterBeingEnabled) {
    SceneObject& effect = Scene::Create("Effect");
    auto& emitter = effect.Add<ParticleEmitter>(ParticleSettings{.burst = 3, .lifetime = 1});
    emitter.Animate(0.1f);
    effect.SetActive(false);
    effect.SetActive(true);
    // Moved only after being enabled: a burst released at once on enabling would appear at the old
    // place.
    effect.SetPosition({0, 0, 20});
    emitter.Animate(0.1f);

    DrawList list;
    list.Begin({Scene::Create("Camera").Add<Camera>(), 1}, 0);
    emitter.Submit(list);
    // Three particles of four corners each; any left over from the first play would add to the 12.
    ASSERT_EQ(list.corners.size(), 12u);
    for (const auto& corner : list.corners) EXPECT_NEAR(corner.position.z, 20, 0.01f);
    emitter.Animate(1);
    EXPECT_EQ(emitter.ParticleCount(), 0u);
}

TEST_F(Render, ParticlesAreDrawnWhereverTheyHaveFlownAndNotWhenNoneIsInView) {
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& effect = Scene::Create("Effect");
    // Made behind the camera and thrown forward past it, in the effect's own space, which is turned half round. One
    // more is made behind it each second.
    effect.SetPose({0, 0, -10}, Euler(0, 180, 0));
    auto& emitter = effect.Add<ParticleEmitter>(
        ParticleSettings{.burst = 4, .rate = 1, .localSpace = true, .lifetime = 10, .speed = -15});
    const auto drawn = [&] {
        DrawList list;
        list.Begin({camera, 1}, 0);
        const bool seen = emitter.Submit(list);
        return std::pair(seen, list.corners.size());
    };
    emitter.Animate(0.01f);
    EXPECT_EQ(drawn(), std::pair(false, std::size_t{0}));
    // At 15 a second the burst has gone from -10 to about 5.15, in front of the eye. The particle
    // made since is still behind it and adds no corners to the 16.
    emitter.Animate(1);
    EXPECT_EQ(drawn(), std::pair(true, std::size_t{16}));
    // Particles in local space turn with the effect, which puts the burst at about -25, behind the
    // eye again.
    effect.SetRotation(kNoRotation);
    EXPECT_EQ(drawn(), std::pair(false, std::size_t{0}));
}

TEST_F(Render, ABodyNearTheEyeFadesWhereItWouldOtherwiseShowOnlyItsShadow) {
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& body = Scene::Create("Body");
    auto& skin = body.Add<SkinnedMeshRenderer>(Mesh::Cube());
    skin.Bind({body});
    const auto drawn = [&](float metres) {
        body.SetPosition(kForward * metres);
        DrawList list;
        list.Begin({camera, 1}, 0);
        const bool seen = skin.Submit(list);
        // An empty list gives -1, so that it can't be taken for a mesh drawn with a fade of 0.
        return std::pair(seen, list.meshes.empty() ? -1.f : list.meshes[0].nearFade);
    };
    // At 0.3 the eye is inside the cube, whose half width is 0.5, and without a fade the body
    // isn't drawn.
    EXPECT_FALSE(drawn(0.3f).first);
    skin.nearFade = 0.5f;
    EXPECT_EQ(drawn(0.3f), std::pair(true, 0.5f));
    EXPECT_EQ(drawn(5), std::pair(true, 0.f));
}

}  // namespace
