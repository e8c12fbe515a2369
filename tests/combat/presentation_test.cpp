/*
 * Checks sounds and visuals that depend on the player's profile: cues and reports, footsteps,
 * graphics levels, decals and combined skins. The fixture creates the profile before each test
 * body runs, and tests change its sound switch or graphics level directly. Sounds are judged by
 * how often a source was played. Level changes take effect through an explicit call or event, so
 * tests raise it after writing the profile.
 */
#include "combat/guns_fireing_sound.h"
#include "combat/mesh_decals.h"
#include "combat/radio_sound.h"
#include "combat/skinned_mesh_combiner.h"
#include "combat/sound_effects.h"
#include "content/combat/combat.h"
#include "content/combat/templates.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "frontend/display/graphics_level_ctl.h"
#include "frontend/graphics_switches.h"
#include "frontend/setting_menu.h"
#include "match/data_base.h"
#include "support/engine_test.h"

namespace {

class Presentation : public EngineTest {
protected:
    static int Plays(const Component& speaker) { return speaker.Object().Get<AudioSource>()->PlayCount(); }

    DataBase& profile = Scene::Create("DataBase").Add<DataBase>();
    SceneObject& thing = Scene::Create("Thing");
};

TEST_F(Presentation, CuesHeedTheirCoolDownsAndTheSoundSwitch) {
    Scene::Build(content::BuildSoundCues);
    StepFrame();
    SoundEffects& cues = *SoundEffects::singleton;
    // Requests come at 0, 0.12 and 0.24 seconds. Two are heard, so the cool-down swallows the
    // middle one and is over by the third.
    for (int i = 0; i < 3; ++i) {
        cues.PlaySoundEffect("bullet");
        Advance(0.12s);
    }
    cues.PlaySoundEffect("no such cue");
    EXPECT_EQ(Plays(cues), 2);

    RadioSound& radio = *RadioSound::radioSound;
    radio.PlayStandby();
    radio.PlayTeleport();
    EXPECT_EQ(Plays(radio), 2) << "the teleport is heard, but not its line";

    profile.sound = false;
    cues.PlaySoundEffect("melee");
    EXPECT_EQ(Plays(cues), 2);
}

TEST_F(Presentation, ALoopingReportRunsUnbrokenUntilJustAfterTheLastShot) {
    GunsFireingSound& report = content::AddReport(thing, "chain_gun", 1);
    for (int shot = 0; shot < 10; ++shot) {
        report.FireSound();
        Advance(0.06s);
    }
    // Shots 0.06 seconds apart keep the first playback going instead of restarting it; 0.12
    // seconds after the last shot it has stopped.
    EXPECT_EQ(Plays(report), 1);
    Advance(0.06s);
    EXPECT_FALSE(thing.Get<AudioSource>()->IsPlaying());
}

TEST_F(Presentation, OnlyAStrideAlongTheGroundIsAFootstep) {
    content::AddSoldierSounds(thing);
    StepFrame();
    // A move of 2 is too short, and going back again does not add up to a stride. Rising by 9
    // counts for nothing, while 2.5 along the ground makes one step.
    const std::pair<Vector3, int> walk[] = {{{2, 0, 0}, 0}, {kZero, 0}, {{0, 9, 0}, 0}, {{0, 0, 2.5f}, 1}};
    for (const auto& [place, steps] : walk) {
        thing.SetPosition(place);
        StepFrame();
        EXPECT_EQ(thing.Find("Footsteps")->Get<AudioSource>()->PlayCount(), steps);
    }
}

TEST_F(Presentation, SmoothingAndMaterialsFollowTheGraphicsLevel) {
    const auto& smoothing = thing.Add<Antialiasing>();
    auto& effects = thing.Add<ImageEffectManager>();
    const auto& renderer = thing.Add<MeshRenderer>();
    const std::vector materials{Material::Make({}), Material::Make({}), Material::Make({})};
    thing.Add<MaterialManager>().materials = materials;

    // The levels go down as well as up, so a setting left over from the level before would show.
    for (const int level : {3, 1, 2, 0}) {
        profile.graphicsLevel = level;
        effects.ChangeEffect();
        SettingMenu::materialEvent.Raise();
        EXPECT_EQ(smoothing.Enabled(), level >= 2);
        // Level 3 shares the last of the three materials with level 2.
        EXPECT_EQ(renderer.material, materials[std::min(level, 2)]);
    }
}

// A level chosen while the game runs puts everything as a fresh start at that level would.
TEST_F(Presentation, TheProjectedShadowAndLevelledThingsFollowALevelChosenLater) {
    profile.graphicsLevel = 1;
    SceneObject& projector = Scene::Create("ShadowProjector");
    projector.Add<Projector>();
    projector.Add<ShadowProjector>();
    auto& lamp = Scene::Create("Lamp").Add<Light>();
    // On an object with a light the level governs its shadows, whereas the plain prop below is
    // switched as a whole.
    lamp.shadows = true;
    lamp.Object().Add<GraphicsLevelCtl>().targetGraphics = 2;
    SceneObject& prop = Scene::Create("Prop");
    prop.Add<GraphicsLevelCtl>().targetGraphics = 2;
    StepFrame();
    for (const int level : {1, 3, 0, 1, 2}) {
        profile.graphicsLevel = level;
        // The prop is inactive after level 1 and has to return at level 3, so the call must also
        // reach objects that are switched off.
        ApplyGraphicsLevel();
        EXPECT_EQ(projector.ActiveSelf(), level == 1) << level;
        EXPECT_EQ(lamp.shadows, level >= 2) << level;
        EXPECT_EQ(prop.ActiveSelf(), level >= 2) << level;
    }
}

TEST_F(Presentation, AMeshDecalEndsAtTheEdgeOfItsSurface) {
    thing.Add<MeshRenderer>(Mesh::Cube());
    thing.Add<MeshTemp>().FindMeshRenderer();
    auto& decal = Scene::Create("Decal").Add<MeshDecal>();
    decal.material = Material::Make({});
    // The decal spans x from 0.25 to 1.25, but the cube's face ends at 0.5, so the part beyond is
    // cut away. It floats 0.01 in front of the face at z = 0.5.
    decal.Object().SetPosition({0.75f, 0, 0.5f});

    DecalInGame::BuildDecal(decal);
    const Bounds covered = decal.Object().Get<MeshRenderer>()->WorldBounds();
    EXPECT_NEAR(covered.min.x, 0.25f, 1e-4);
    EXPECT_NEAR(covered.max.x, 0.5f, 1e-4);
    EXPECT_NEAR(covered.min.z, 0.51f, 1e-4);
}

TEST_F(Presentation, CombinedSkinsKeepTheirPlacesAndBones) {
    for (const float x : {-1.0f, 1.0f}) {
        thing.AddChild("Skin", {x, 0, 0}).Add<SkinnedMeshRenderer>(Mesh::Quad()).Bind({thing.AddChild("Bone")});
    }
    thing.Add<SkinnedMeshCombiner>();
    StepFrame();

    const auto skins = thing.GetAllInChildren<SkinnedMeshRenderer>();
    ASSERT_EQ(skins.size(), 1u);
    // The left skin must keep bone 0 and the right one bone 1; without shifting the indices when
    // merging, both would follow the first bone.
    for (const Vertex& vertex : skins[0]->mesh->Data().vertices) EXPECT_EQ(vertex.bone, vertex.position.x > 0);
    // Quads one unit wide, centred at -1 and 1, reach from -1.5 to 1.5.
    EXPECT_FLOAT_EQ(skins[0]->mesh->LocalBounds().Size().x, 3);
}

}  // namespace
