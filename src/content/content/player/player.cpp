/*
 * Assembles the object tree of the local player for a match. BuildPlayer creates the root and
 * fills in PlayerControl, then makes the camera rig, the canvas and the pool of names. The
 * controller is the shared hub: most builders take it and leave in it references to what they
 * made, or bind buttons to its methods. Order matters throughout, as the camera reads the start
 * position, the readouts read the camera rig, and the general buttons look up components that the
 * chat and support builders put under the canvas.
 */
#include "content/player/player.h"

#include "content/combat/combat.h"
#include "content/director/director.h"
#include "content/maps/map_plan.h"
#include "content/player/sections.h"
#include "director/count_down.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "frontend/ads/in_game_ads.h"
#include "frontend/effects/looping_effects.h"
#include "frontend/effects/start_fade_in_effect.h"
#include "frontend/graphics_switches.h"
#include "frontend/line.h"
#include "match/layers.h"
#include "player/camera_collider.h"
#include "player/chat_manager.h"
#include "player/control/player_control.h"
#include "player/game_end.h"
#include "player/hud_effects.h"
#include "player/hud_readouts.h"
#include "player/record_board.h"
#include "player/shadow_g.h"

namespace content {
namespace {

/// On the rig: over the right shoulder.
constexpr Vector3 kCameraPlace{0.88f, -0.1f, -3.1f};
/// A little ahead, so that the camera's rearmost probe starts clear of a wall at the soldier's back.
constexpr Vector3 kCameraTarget{0, 0, 0.1f};

// Handed to the controller as a recipe and not run in BuildPlayer. Without gravity the body does
// not sink, without friction it slides along what it touches, and with its rotation frozen a
// collision cannot turn it.
void BuildObserver(SceneObject& observer) {
    observer.SetLayer(Layer::kObserver);
    observer.Add<SphereCollider>(0.6f);
    auto& body = observer.Add<RigidBody>();
    body.useGravity = false;
    body.friction = 0;
    body.freezeRotation = true;
    body.interpolates = true;
}

CameraCollider& AddCamera(PlayerControl& control) {
    // Reads originalSpawnPos, so that has to be set before this runs. The rig starts 2 units above
    // it.
    SceneObject& rig = control.Object().AddChild("CameraRig", control.originalSpawnPos + kUp * 2.f);
    control.cameraObj = rig;
    SceneObject& camera = rig.AddChild("Main Camera", kCameraPlace);
    camera.Add<Camera>();
    camera.Add<Bloom>();
    camera.Add<Antialiasing>();
    camera.Add<ImageEffectManager>();

    auto& flashlight = camera.Add<Light>();
    flashlight.type = Light::Type::Spot;
    flashlight.color = Color::Hex(0xFFF4DC);
    flashlight.intensity = 0.8f;
    flashlight.range = 38;
    flashlight.spotAngle = 48;
    // Configured in full but off at the start, so switching it on needs no further setup.
    flashlight.SetEnabled(false);

    // A child of the player and not of the rig, so that turning or moving the camera does not
    // carry the projector along.
    SceneObject& shadows = control.Object().AddChild("ShadowProjector");
    shadows.Add<Projector>();
    shadows.Add<ShadowProjector>();

    auto& collider = camera.Add<CameraCollider>();
    // A sibling of the camera under the rig: it follows the rig, but stays put when the camera
    // alone is moved towards it or away.
    collider.targetTransform = rig.AddChild("Target", kCameraTarget);
    return collider;
}

/// The buttons that open windows, at the top right.
void AddGeneralButtons(ui::Node canvas, PlayerControl& control, RecordBoard& board) {
    // Larger on a phone, where the buttons are pressed with a finger.
    const float side = Application::IsPhone() ? 56 : 40;
    const auto row = canvas.AddRow("GeneralButtons", 16).At(ui::kTopRight, {-ui::kMargin, -ui::kMargin + 6});
    const auto add = [&](const char* name, ui::Icon icon) { return row.RoundButton(icon, side).Named(name); };
    // Hidden while a window is open, over which they could not be pressed; support would also close the board that
    // holds the way to the next round.
    const auto duringPlay = [](ui::Node button) {
        // Gives the button back so that its hotkey, hint and click can still be chained on.
        button.Fadable().Add<ControlUIDisplay>();
        return button;
    };

    // AddSupportWindow put this component on the canvas, so the window has to be built before the
    // buttons.
    InGameAds& support = canvas.Get<InGameAds>();
    support.adsButton = duringPlay(add("SupportButton", ui::Icon::Radio))
                            .Hotkey(Input::BoundKey("Support"))
                            .OnClick(support, &InGameAds::AdsMenuOnClick);
    control.recordboardButton = duringPlay(add("RecordboardButton", ui::Icon::Scores))
                                    .Hint(Input::BoundKey("Score"))
                                    .OnClick(board, &RecordBoard::RecordBoardButtonClick);
    // The chat manager sits on the chat column and is looked up from the canvas, so AddChat must
    // have run by now.
    duringPlay(add("ChatButton", ui::Icon::Chat))
        .Hotkey(Input::BoundKey("Chat"))
        .OnClick(canvas.Get<ChatManager>(), &ChatManager::StartTyping);
    duringPlay(add("ExitButton", ui::Icon::Menu)).Hint(Key::Escape).OnClick(control, &PlayerControl::IOSExit);
    // Under the windows, which were added first because the buttons are bound to them.
    row.Object().SetSiblingIndex(canvas["Chat"].Object().SiblingIndex());
}

void AddWaitingPanel(ui::Node canvas) {
    const auto row = ui::Panel(canvas, "WaitServer").Centered().Row(14).Aligned(Align::Center);
    row.Icon(ui::Icon::Spinner, 26).Tint(ui::kAccent).Add<ProcessingRotate>();
    row.Text(Line::WaitingForHost).Bold();
}

// The order of the calls is also the stacking order, with later children over earlier ones. The
// score window comes first among the windows because the support window needs its board, and the
// general buttons need both.
void AddCanvas(PlayerControl& control, CameraCollider& camera, const MapPlan& plan) {
    const auto canvas = ui::MakeCanvas(control.Object().AddChild("Canvas"));
    // Empty layers added ahead of the sights and readouts, so that what is put in them lies
    // beneath the rest of the display.
    for (const char* markers : {"BaseUI", "CaptainUI", "PlayerNames"}) canvas.Layer(markers);
    AddSights(canvas, control, camera);
    AddReadouts(canvas, control);
    AddActionButtons(canvas, control);
    AddChat(canvas);
    // The rounds' banners, beneath the windows.
    canvas.Layer("Banners");
    AddWaitingPanel(canvas);

    RecordBoard& board = AddScoreWindow(canvas, control, MapIndexOf(plan.name));
    AddSupportWindow(canvas, board);
    AddGeneralButtons(canvas, control, board);
    AddHeroWindow(canvas);
    AddSpawnWindow(canvas, control);
    AddExitWindow(canvas, control);

    // Starts both hidden and at zero opacity, so showing the object does not by itself cover the
    // screen; its opacity has to be raised too.
    control.nukeEffectUI = canvas.Fill("NukeEffect", Color::Hex(0xFFF6E0)).Stretch().Fadable(0).Hidden();
    control.nukeEffectUI->Add<NukeEffectUI>();
    // Added last, so that the black covers the windows and readouts as well when the match opens.
    canvas.Fill("FadeIn", kBlack).Stretch().Add<StartFadeInEffect>();
}

}  // namespace

void BuildPlayer(const MapPlan& plan) {
    SceneObject& player = Scene::Create("Player");
    auto& control = player.Add<PlayerControl>();
    // Has to precede AddCamera, which places the rig by this position.
    control.originalSpawnPos = plan.observerStart;
    control.observerObj = {"Observer", BuildObserver};
    control.spawner = SpawnPoint();
    control.obstacleSync = ObstacleHandle();
    player.Add<ShadowG>();
    player.Add<GameEnd>();
    player.AddChild("Groups");
    player.Add<AmmoReadout>();
    player.Add<ScoreReadout>();
    // The countdown and the round's clock share this one object.
    auto& clock = player.AddChild("CountDown");
    clock.Add<CountDown>();
    clock.Add<RoundClock>();

    // AddCamera is an argument here, so it has finished before AddCanvas begins. The radar depends
    // on that: it copies control.cameraObj while the canvas is being built.
    AddCanvas(control, AddCamera(control), plan);
    AddNamePool();
}

}  // namespace content
