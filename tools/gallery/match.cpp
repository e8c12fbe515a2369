// A match as its player sees it: every mode's display and every window, on the desktop and on a phone.

#include "content/scenes/store.h"
#include "director/rules/rules.h"
#include "director/wave_manager.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "frontend/languages.h"
#include "gallery/gallery.h"
#include "match/data_base.h"
#include "match/data_temp.h"
#include "match/hub/network_player_ctrl.h"
#include "match/layers.h"
#include "player/camera_collider.h"
#include "player/chat_manager.h"
#include "player/control/player_control.h"
#include "player/hero_menu.h"
#include "player/record_board.h"
#include "player/unit_spawn_menu.h"
#include "player/weapon_allocate_menu.h"
#include "support/ports.h"
#include "support/scripted_player.h"
#include "units/player_state.h"

namespace {

using Language = Languages::Language;
using Preset = Rules::Preset;

// Usable only after `Host` has loaded a scene with a player in it, since the singleton is
// dereferenced unchecked.
PlayerControl& Controller() { return *PlayerControl::singleton; }
// Calls the button itself, without going through the pointer. The path is relative to the player's
// canvas.
void Click(std::string_view path) { Scene::Find("/Player/Canvas")->Find(path)->Get<Button>()->Click(); }

// The 300 s are game time on the hand-driven clock. The exception ends the whole shot, so no
// picture is taken of a moment that never came.
void PlayUntil(const std::function<bool()>& condition) {
    if (!AdvanceUntil(condition, 300s)) throw std::runtime_error("The match never came to the moment of the picture");
}

// Starts a match as its server, and returns once the first wave runs. The order counts: the store
// has to exist before its fields are set, and the fields have to be set before the scene that
// plays by them is loaded.
void Host(Preset mode, Language language = Language::English) {
    // Ports are picked afresh for each match, so that it does not collide with another one running
    // on the same machine.
    Settings::Override(fmt::format("network.port = {}\nnetwork.discovery_port = {}", FreePort(), FreePort()));
    Scene::Build([] { content::BuildStore(); });
    DataBase& store = *DataBase::dataBaseScript;
    store.gameMode = static_cast<int>(mode);
    store.gameLanguage = static_cast<int>(language);
    // Only the sandbox lets the rules be changed, and it is there that `SnapSandbox` opens the
    // rules menu.
    store.allowChangeRules = mode == Preset::Sandbox;
    store.soloMode = mode == Preset::Survival;
    store.graphicsLevel = 2;
    store.equipment = 1;
    store.networkInfo.isServer = true;
    // Added after the language is stored, and given a frame before the match is loaded.
    Scene::Create("Languages").Add<Languages>();
    StepFrame();
    LoadScene("Isolated");
    PlayUntil([] { return WaveManager::waveManagerScript->waveStarted; });
}

// The short advance lets the widgets react to whatever the caller has just clicked or changed.
// Text that is cut off in any of these pictures makes the shot fail, although the picture is still
// written.
void Snap(const std::string& name) {
    Advance(0.06s);
    gallery::SnapWindow(name);
}

/// Plays until the player's shots have killed that many.
ScriptedPlayer& Fight(int kills = 2) {
    ScriptedPlayer& player = ScriptedPlayer::Start();
    // Both conditions must hold in the same step, so the picture may come later than the last kill
    // that was asked for.
    PlayUntil([kills] { return PlayerControl::fired && DataTemp::dataTemp->playerStats.at(0).kill >= kills; });
    // Still playing when it is returned; callers switch it off when they need the soldier left
    // alone.
    return player;
}

// Carries on from a finished fight, with the scripted player already off, so nothing else steers
// the soldier between the two pictures.
void SnapSights() {
    Controller().Soldier()->SpeedDown();
    Controller().Soldier()->Damaged(75);
    Controller().ShowReplaceWeaponUI("AKM");
    Snap("Hurt");
    Advance(1.5s);
    Scene::FindComponent<CameraCollider>()->SniperAimSwitch(true);
    Snap("Scope");
}

// Fills the board with two invented players beside the real one. The rows go into the match's own
// data, not into a copy, and stay there after the board is closed.
void SnapScoreBoard() {
    RecordBoard& board = *WaveManager::waveManagerScript->recordBoard;
    auto& players = DataTemp::dataTemp->playerStatsArray;
    players.push_back({.networkID = 901,
                       .name = "Mara",
                       .kill = 41,
                       .damage = 23840,
                       .stun = 12,
                       .headShot = 17,
                       .specialZombie = 3,
                       .isAlive = true,
                       .isHero = true});
    // Leaves out the fields for being alive and a hero, so that the two rows differ in their
    // state.
    players.push_back(
        {.networkID = 902, .name = "Theo", .kill = 18, .damage = 9120, .stun = 31, .headShot = 4, .heal = 26});
    board.result = true;
    board.CauculateAndShowRecord();
    // The buttons come up some time after the board does, and the picture should include them.
    PlayUntil([&] { return board.buttons->ActiveSelf(); });
    Snap("Score");
    // Closed again, or it would still be up in the windows photographed next.
    board.DisableRecordBoard();
}

// One continuous session, in which each step relies on the one before: the loadout is applied
// before the hero is chosen, and only then does the player control a soldier whose display can be
// shown.
void SnapWindows() {
    Advance(6s);
    Snap("Loadout");
    WeaponAllocateMenu::singleton->Apply();
    HeroMenu::singleton->RefreshCharacterIcon();
    HeroMenu::singleton->TurnOnMenu();
    Snap("Hero");
    HeroMenu::singleton->Apply(0);
    PlayUntil([] { return PlayerControl::soldierControlled; });

    ChatManager::singleton->ShowConsoleMessage("Mara: Heal all humans.", kGreen);
    ChatManager::singleton->ShowMessage("Theo", "They are coming round the back");
    Advance(1s);
    Snap("Display");
    // The best player of the wave also places an obstacle: the most buttons that a soldier has.
    NetworkPlayerCtrl::networkCtrl->isMVP = true;
    Controller().mvpObstacleUI->SetActive(true);
    Snap("Best");
    // Both changes are undone, so the extra button does not show up in the later pictures.
    NetworkPlayerCtrl::networkCtrl->isMVP = false;
    Controller().mvpObstacleUI->SetActive(false);
    Click("GeneralButtons/SupportButton");
    Snap("Support");
    SnapScoreBoard();
    Click("GeneralButtons/ExitButton");
    Snap("Exit");
    // Goes on from the exit panel opened just above.
    Click("ExitPanel/Panel/Weapons");
    Click("ExitPanel/GunSelect/Panel/Scroll/Content/Weapons/M249");
    Snap("Weapons");
}

void SnapSandbox() {
    Advance(7s);
    Snap("Observer");
    Controller().FreezeButtonOnClick();
    Snap("Frozen");
    // The same handler switches the freeze on and off, so this second call lets the match run
    // again.
    Controller().FreezeButtonOnClick();
    Controller().UnitSpawnMenuOnClick();
    Snap("Soldier");
    // The same menu again, now set to the other type of unit.
    UnitSpawnMenu::unitSpawnMenuScript->unitTypeUI->SetValue(static_cast<int>(UnitSpawnMenu::UnitType::Zombie));
    Snap("Zombie");
    // A second call closes the spawn menu before the rules open.
    Controller().UnitSpawnMenuOnClick();
    Controller().RulesMenuOnClick();
    Snap("Rules");
}

const gallery::Area match([] {
    for (const auto& [name, mode] : {std::pair{"checkpoint", Preset::CheckPoint},
                                     {"survival", Preset::Survival},
                                     {"evacuation", Preset::Evacuation}}) {
        // The lambda runs long after this loop has ended, so it keeps its own copy of the mode.
        gallery::Add(fmt::format("match/{}", name), [mode] {
            Host(mode);
            // The Evacuation's squad is large, and leaves the player few zombies.
            ScriptedPlayer& player = Fight(mode == Preset::Evacuation ? 1 : 2);
            Snap("");
            // Switched off only after the picture, which should show the player in action.
            player.SetEnabled(false);
            if (mode == Preset::Survival) SnapSights();
        });
    }
    gallery::Add("match/infection", [] {
        Host(Preset::Infection);
        ScriptedPlayer::Start();
        // The damage below is meant to kill, so it waits until the soldier exists and is no longer
        // protected.
        PlayUntil([] { return Controller().Soldier() && !Controller().Soldier()->IsInvincible(); });
        Controller().Soldier()->Damaged(10'000);
        PlayUntil([] { return PlayerControl::zombieControlled; });
        // Soon, for the risen zombie stands among the squad, whose guns it meets when its protection ends.
        Advance(0.4s);
        Snap("");
        // The humans hold out, and the risen player learns whose victory it is.
        WaveManager::SendWaveComplete(WaveManager::kVictory);
        // Waits for the board itself rather than its buttons, and then gives it half a second.
        PlayUntil([] { return WaveManager::waveManagerScript->recordBoard->recordBoard->ActiveSelf(); });
        Advance(0.5s);
        Snap("Result");
    });
    gallery::Add("match/camera", [] {
        Host(Preset::CheckPoint);
        ScriptedPlayer& player = ScriptedPlayer::Start();
        PlayUntil([] { return PlayerControl::soldierControlled; });
        // Just deployed, among the squad.
        Advance(0.3s);
        Snap("Allies");
        player.SetEnabled(false);
        // Backed against a wall, the camera is pushed in to the soldier's shoulders, then into its head.
        PlayerState& soldier = *Controller().Soldier();
        SceneObject& wall = Scene::Create("Wall");
        wall.SetLayer(Layer::kSightBlocker);
        wall.tag = Tag::kEnvironment;
        // The collider and the visible cube below have the same measures, 8 by 4 by 0.3, so what
        // blocks is also what is seen.
        wall.Add<BoxCollider>(Vector3(8, 4, 0.3f));
        SceneObject& look = wall.AddChild("Look");
        look.SetLocalScale({8, 4, 0.3f});
        look.Add<MeshRenderer>(Mesh::Cube(), Material::Make({.color = Color::Hex(0xB5A48C)}));
        for (const auto& [gap, name] : {std::pair{0.9f, "Wall"}, {0.55f, "WallTight"}}) {
            // The gap runs to the middle of the wall, so 0.9 leaves 0.75 to its near face and 0.55
            // leaves 0.4. Raised by 2, half its height, the wall stands at the level of the
            // soldier's position.
            wall.SetPose(soldier.Position() - soldier.Object().Forward() * gap + kUp * 2.f,
                         soldier.Object().Rotation());
            Advance(1s);
            Snap(name);
        }
    });
    gallery::Add("match/phone", [] {
        // Has to precede `Host`, so that the whole match is built for a phone. The override of the
        // ports in there is a separate one.
        Settings::Override("platform.kind = 'android'");
        Host(Preset::Survival);
        ScriptedPlayer& player = Fight();
        Snap("");
        player.SetEnabled(false);
        Click("GeneralButtons/ExitButton");
        Snap("Exit");
        Click("ExitPanel/Panel/Layout");
        ScriptedPlayer::Press("ExitPanel/LayoutEditor/Aim");
        Snap("Layout");
        // The round ends, and the next begins, while the player is still moving buttons.
        WaveManager::SendWaveComplete(WaveManager::kDefeat);
        PlayUntil([] { return WaveManager::waveManagerScript->recordBoard->buttons->ActiveSelf(); });
        Snap("LayoutAtRoundEnd");
        // Begins the next round without closing the layout editor, which is the case the last
        // picture is about.
        WaveManager::waveManagerScript->ResetRound();
        PlayUntil([] { return WaveManager::waveManagerScript->waveStarted; });
        Advance(1s);
        Snap("LayoutAtWaveStart");
    });
    for (const auto& [code, language] : {std::pair{"en", Language::English},
                                         {"fr", Language::French},
                                         {"ru", Language::Russian},
                                         {"ja", Language::Japanese},
                                         {"zh", Language::SimplifiedChinese}}) {
        // Five languages, two heights and two sets of windows make 20 shots, such as
        // "match/windows_en540".
        for (const int height : {540, 1080}) {
            const auto add = [&](const char* name, Preset mode, void (*take)()) {
                gallery::Add(fmt::format("match/{}_{}{}", name, code, height), [=] {
                    // The size is set before the match is built: 540 gives 960 by 540, and 1080
                    // gives 1920 by 1080.
                    gallery::Resize(height * 16 / 9, height);
                    Host(mode, language);
                    take();
                });
            };
            add("windows", Preset::CheckPoint, SnapWindows);
            add("sandbox", Preset::Sandbox, SnapSandbox);
        }
    }
});

}  // namespace
