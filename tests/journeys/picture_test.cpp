// What the renderer really draws, read back from the driver.

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/graphics_quality.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace {

constexpr int kSide = 64;

class Pictures : public EngineTest {
protected:
    Pictures() {
        // SDL reads this variable when its video starts, so it must be set before the display is
        // made. That is why the display is an optional filled in here.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        display.emplace(Window::Options{.hidden = true});
    }

    // The cube has sides of length 1, so the scale is the block's size in world units.
    static MeshRenderer& Block(Vector3 center, Vector3 size, bool isStatic) {
        SceneObject& object = Scene::Create("Block");
        object.SetPosition(center);
        object.SetLocalScale(size);
        auto& renderer = object.Add<MeshRenderer>(Mesh::Cube());
        renderer.isStatic = isStatic;
        renderer.tint = kGrey;
        return renderer;
    }

    std::optional<Display> display;
};

TEST_F(Pictures, TheLevelCastsShadowsAtEveryQualityAndMovingThingsAtTheHigherOnes) {
    Scene::Create("Air").Add<Atmosphere>(AtmosphereSettings{.sunElevation = 45, .sunAzimuth = 0});
    // One unit thick and centred half a unit down, so the ground's surface lies at height 0.
    Block({0, -0.5f, 0}, {40, 1, 40}, true);
    // With the sun at 45 degrees, a block 6 above the ground throws its shadow 6 to the side. From
    // z = 6 it lands at z = 0, the picture's middle row, clear of the block itself.
    MeshRenderer& still = Block({-4, 6, 6}, Vector3(2), true);
    Block({4, 6, 6}, Vector3(2), false);
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    camera.Object().SetPose({0, 12, 0}, Euler(90, 0, 0));
    // The view is 16 units across, or 4 pixels a unit. The blocks at x = -4 and x = 4 thus have
    // their shadows at columns 16 and 48.
    camera.orthographicSize = 8;

    const auto shaded = [&](int x) {
        // Compares with the middle pixel, which lies on lit ground between the two shadows, so a
        // level's overall brightness does not matter.
        const Image picture = Renderer::Current()->Capture(&camera, kSide, kSide);
        return picture.At(x, kSide / 2).r < picture.At(kSide / 2, kSide / 2).r * 0.8f;
    };
    for (int level = 0; level <= 2; ++level) {
        GraphicsQuality::Current() = GraphicsQuality::ForLevel(level);
        EXPECT_TRUE(shaded(kSide / 4)) << level;
        EXPECT_EQ(shaded(kSide * 3 / 4), level == 2) << level;
    }
    // With the still block gone its shadow must go too, which also proves that the dark spot was
    // not something else.
    still.SetEnabled(false);
    EXPECT_FALSE(shaded(kSide / 4));
}

TEST_F(Pictures, ASkinFollowsItsBoneAndEqualMeshesShareADrawCall) {
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& body = Scene::Create("Body");
    SceneObject& bone = body.AddChild("Bone");
    auto& skin = body.Add<SkinnedMeshRenderer>(Mesh::Cube(), Material::Make({.color = kRed, .unlit = true}));
    skin.Bind({bone});
    // Moved after binding, so the skin has to follow. The body stays at the origin, where the
    // camera is, and only the bone brings the cube in front of it.
    bone.SetPosition({0, 0, 4});
    EXPECT_EQ(Renderer::Current()->Capture(&camera, kSide, kSide).At(kSide / 2, kSide / 2), Pixel::From(kRed));
    EXPECT_TRUE(skin.IsVisible());

    const int calls = Renderer::Current()->Statistics().drawCalls;
    // Twenty blocks with the same mesh may add one draw call to the count of the first picture,
    // not twenty.
    for (int i = 0; i < 20; ++i) Block({0, 2, 10 + i}, Vector3(1), false);
    Renderer::Current()->Capture(&camera, kSide, kSide);
    EXPECT_EQ(Renderer::Current()->Statistics().drawCalls, calls + 1);
}

TEST_F(Pictures, ASurfaceNearTheEyeThinsOutAndThenGoes) {
    Camera& camera = Scene::Create("Camera").Add<Camera>();
    SceneObject& box = Scene::Create("Box");
    box.SetPosition({0, 0, 0.55f});
    box.SetLocalScale(Vector3(0.2f));
    auto& renderer = box.Add<MeshRenderer>(Mesh::Cube(), Material::Make({.color = kRed, .unlit = true}));
    // Its near face is 0.45 away, and fills the middle of the picture.
    const auto redInTheMiddle = [&](float nearFade) {
        renderer.nearFade = nearFade;
        const Image picture = Renderer::Current()->Capture(&camera, kSide, kSide);
        int red = 0;
        // Samples 8 by 8 pixels, so 64 means that the surface is whole. Only exact red counts: a
        // thinned surface must drop whole pixels, as blended ones would all fail the comparison.
        for (int y = kSide / 2 - 4; y < kSide / 2 + 4; ++y)
            for (int x = kSide / 2 - 4; x < kSide / 2 + 4; ++x) red += picture.At(x, y) == Pixel::From(kRed);
        return red;
    };
    // The face at 0.45 is whole with a fade distance of 0.4, partly drawn with 0.6 and gone with
    // 0.9.
    EXPECT_EQ(redInTheMiddle(0), 64);
    EXPECT_EQ(redInTheMiddle(0.4f), 64);
    const int thinned = redInTheMiddle(0.6f);
    EXPECT_GT(thinned, 16);
    EXPECT_LT(thinned, 48);
    EXPECT_EQ(redInTheMiddle(0.9f), 0);
}

TEST_F(Pictures, TheOverlayIsClippedAndMayShowAPhotographThatIsTakenOnDemand) {
    const auto photograph = Texture::Make(
        [] {
            return Renderer::Current()->Photograph(Mesh::Sphere(), Material::Make({.color = kGreen, .unlit = true}),
                                                   {.width = kSide, .height = kSide});
        },
        kFlatTexture);
    Overlay overlay;
    const auto corner = [](float u, float v) {
        // The same u and v give the place and the texture coordinate, so the photograph is
        // stretched over the whole picture.
        return OverlayVertex{Vector2(u, v) * float{kSide}, {u, v}, Pixel::From(kWhite)};
    };
    overlay.SetClip(Rect{{0, 0}, {kSide, kSide / 2}});
    const OverlayVertex quad[] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    overlay.AddTriangles(photograph, quad);

    // Without a camera there is no scene behind the overlay, so what it leaves out stays black.
    const Image picture = Renderer::Current()->Capture(nullptr, kSide, kSide, &overlay);
    // The clip ends at row 32: row 30 shows the sphere and row 34 nothing. The corner pixel is
    // inside the clip but beside the round sphere.
    EXPECT_EQ(picture.At(kSide / 2, kSide / 2 - 2), Pixel::From(kGreen));
    EXPECT_EQ(picture.At(kSide / 2, kSide / 2 + 2), Pixel::From(kBlack));
    EXPECT_EQ(picture.At(1, 1), Pixel::From(kBlack));
}

}  // namespace
