#pragma once

#include "combat/guns.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "match/layers.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

/// A quiet match whose units stand in a bare, walled yard of 120 m, so that no map's layout decides a test.
class UnitsTest : public HostedMatch {
protected:
    using Class = PlayerState::CharacterType;
    using Kind = EnemyState::EnemyType;

    /// A place in the yard, measured from its middle.
    static Vector3 At(float x, float z) { return {300 + x, 0, 300 + z}; }

    void Open() {
        Host({.quiet = true});
        EnterYard(0);
    }
    /// Builds the yard on the host and on that many clients, which have joined.
    void EnterYard(int clients) {
        BuildYard();
        for (int client = 0; client < clients; ++client) Client(client).Run([] { BuildYard(); });
        RulesMenu::singleton->difficulty = 0;
        // Keeps the director from punishing soldiers whom the map's zombies cannot reach.
        Store().allowChangeRules = true;
    }

    static SceneObject& Wall(Vector3 foot, Vector3 size, int layer = Layer::kSightBlocker) {
        SceneObject& wall = Scene::FindOrCreate("/Yard").AddChild("Wall", foot + kUp * (size.y / 2));
        wall.SetLayer(layer);
        wall.tag = Tag::kEnvironment;
        wall.Add<BoxCollider>(size);
        return wall;
    }

    /// A soldier of the host's player, whom nobody steers. Plays until it can be hurt.
    static PlayerState& PlayersSoldier(Vector3 at, SoldierLoadout loadout = {}) {
        if (loadout.primary.empty()) loadout.primary = "UMP45";
        if (loadout.secondary.empty()) loadout.secondary = "M870";
        UnitSync& record = OwnHub().SpawnSoldier(loadout, at, "Host");
        Advance(1.1s);
        return *record.playerState;
    }
    /// One that does nothing at all: it neither swings nor heals.
    static PlayerState& Dummy(Vector3 at, const SoldierLoadout& loadout = {}) {
        PlayerState& soldier = PlayersSoldier(at, loadout);
        soldier.CancelAllTimers();
        return soldier;
    }
    static EnemyState& Zombie(Kind kind, ZombieOptions options) {
        options.kind = static_cast<int>(kind);
        return SpawnZombie(options);
    }
    static bool ReturnsToPool(const UnitBody& body) {
        return AdvanceUntil([&] { return !body.Object().IsActive(); }, 6s);
    }

private:
    static void BuildYard() {
        Wall(At(0, 0) + kDown, {122, 1, 122}, Layer::kGround);
        for (const float side : {-60.5f, 60.5f}) {
            Wall(At(side, 0), {1, 30, 122});
            Wall(At(0, side), {122, 30, 1});
        }
        Scene::Find("/Yard")->Add<NavSurface>(Layer::kWorld);
    }
};
