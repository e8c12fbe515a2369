/*
 * Moves the local player's character, shows its looks and counts its coins. The name label is
 * refreshed for every character, but only the local one goes on to `Move` and `Steer`. `Move` runs
 * first, so it uses the speeds that `Steer` set in the frame before.
 */
#include "samples/mini_game/mini_player_controller.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/scene/lx_helper.h"
#include "net/manager.h"
#include "samples/mini_game/floating_label.h"
#include "samples/mini_game/mini_coin.h"
#include "samples/mini_game/mini_game_ui.h"

constexpr float kAutoWalkSpeedShare = 0.7f;
constexpr float kAutoWalkTurnShare = 0.3f;
constexpr float kDirectionAlpha = 0.5f;

void MiniPlayerController::OnWake() {
    controller = Object().Get<CharacterController>();
    controller->blocksOthers = false;
}

void MiniPlayerController::OnStartLocalPlayer() {
    Direction->tint = CurrentPlayerColor.WithAlpha(kDirectionAlpha);
    Shape->tint = CurrentPlayerColor;
    if (MiniGameUi::Instance) MiniGameUi::Instance->OnPlayerSpawned(*this);
}

void MiniPlayerController::ShowLooks() {
    // Models are matched by object name, so a name that no child bears hides them all.
    for (const auto& model : Weapon->Children()) model->SetActive(model->name == *WeaponSpriteName);
    Flag->Object().Parent()->SetActive(!FlagColor->empty());
    if (!FlagColor->empty()) Flag->tint = Lattice::LxHelper::HexToColor(FlagColor);
}

void MiniPlayerController::OnFrame() {
    NameLabel->Text = Name->empty() ? "." : *Name;
    if (!IsLocalPlayer()) return;
    Move();
    Steer();
}

void MiniPlayerController::Move() {
    const float time = Clock::Delta();
    if (controller->IsGrounded()) fallVelocity = 0;
    // Full fall speed is reached after one second: with a maximum of 10, a frame of 0.02 s adds
    // 0.2. As the reset comes before this, a grounded character is still pressed down a little.
    fallVelocity = std::min(fallVelocity + MaxFallVelocity * time, MaxFallVelocity);
    controller->Move((Object().Forward() * forwardSpeed - kUp * fallVelocity) * time);
    Object().Rotate(kUp * rotationVelocity * time);
    if (Position().y < DeathHeight) MoveToRandomSpawnPoint();
}

void MiniPlayerController::Steer() {
    const bool isAutoWalk = MiniGameUi::Instance && MiniGameUi::Instance->IsAutoWalk;
    // Auto-walk replaces the input with fixed shares of both speeds, which leads the character
    // round in a circle.
    forwardSpeed = MaxForwardSpeed * (isAutoWalk ? kAutoWalkSpeedShare : Input::Axis("Vertical"));
    rotationVelocity = MaxRotationVelocity * (isAutoWalk ? kAutoWalkTurnShare : Input::Axis("Horizontal"));
}

void MiniPlayerController::MoveToRandomSpawnPoint() {
    const auto starts = Scene::FindComponents<net::StartPosition>();
    // The scene must hold at least one `net::StartPosition`, since one is picked by index.
    Object().SetPosition(
        starts.at(static_cast<std::size_t>(Random::Range(0, static_cast<int>(starts.size()))))->Position());
}

void MiniPlayerController::OnTriggerEnter(Collider& other) {
    // Counted on the server only, so that one touch is not added by several peers.
    if (IsServer() && other.Object().Get<MiniCoin>()) Coins += 1;
}
