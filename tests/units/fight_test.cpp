#include "combat/object_pool.h"
#include "combat/weapons_manager.h"
#include "director/ai_main.h"
#include "director/ai_system.h"
#include "player/control/player_control.h"
#include "support/relay.h"
#include "units/body_pools.h"
#include "units/units_test.h"

namespace {

int BodiesAndWeaponsOut() {
    int out = 0;
    for (const auto pool : kSoldierPools) out += ObjectPool::Named(pool)->GetActivedObjectCount();
    for (const auto& model : kZombieModels) out += ObjectPool::Named(model.pool)->GetActivedObjectCount();
    for (const auto& gun : Scene::FindComponents<Guns>()) out += gun->gunStandard ? 0 : 1;
    return out;
}

/// This peer's body of a unit.
UnitBody& BodyOf(std::uint32_t record) { return *net::FindSpawned(record)->Get<UnitSync>()->obj->Get<UnitBody>(); }

class Round : public HostedMatch {
protected:
    /// Plays a Survival round with nobody at the controls, watched by a client. True for a victory.
    bool PlayOut(int difficulty) {
        Host({.difficulty = difficulty, .clients = 1});
        Join(0);
        WaveManager& waves = *WaveManager::waveManagerScript;
        EXPECT_TRUE(AdvanceUntil([&] { return !waves.waveStarted; }, 900s));
        const bool won = waves.IsVictoryLastWave();
        EXPECT_FALSE(Logged("executed by system"));
        EXPECT_FALSE(Logged("Position Detected"));

        // The next round's reset, with no new units to follow it.
        Advance(4s);
        RulesMenu::singleton->edited.zbStartTime = RulesMenu::singleton->edited.huStartTime = 60;
        waves.ResetRound();
        Advance(7s);
        EXPECT_EQ(BodiesAndWeaponsOut(), 0);
        EXPECT_EQ(Client(0).Run(&BodiesAndWeaponsOut), 0);
        EXPECT_EQ(Match().currentAISoldierAmount, 0);
        return won;
    }
};

TEST_F(Round, TheAIAloneWinsTheEasiestSurvival) { EXPECT_TRUE(PlayOut(0)); }

TEST_F(Round, TheAIAloneLosesTheHardestSurvival) { EXPECT_FALSE(PlayOut(2)); }

using Peers = UnitsTest;

TEST_F(Peers, AClientShowsWhatTheHostsUnitsDoAndALateJoinerToo) {
    Host({.clients = 2, .quiet = true});
    RulesMenu::singleton->difficulty = 0;
    Join(0);
    PlayerState& soldier = SpawnSoldier({.at = WayPoint(0), .weaponIndex = 2, .kind = 3});
    EnemyState& zombie = Zombie(Kind::Crawler, {.at = WayPoint(1), .hp = 500});
    zombie.ZbUnderAttack(kZero, 0, 1, 120, EnemyState::DamageType::Stun);
    Match().freezing = true;
    soldier.Damaged(30);
    soldier.CancelAllTimers();
    Join(1);
    Advance(1.5s);
    const std::uint32_t soldierId = soldier.unitSyncScript->NetId(), zombieId = zombie.unitSyncScript->NetId();
    for (const int client : {0, 1}) {
        Client(client).Run(
            [soldierId, zombieId](Vector3 soldierAt, Vector3 zombieAt, const std::string& weapon) {
                const auto& human = static_cast<PlayerState&>(BodyOf(soldierId));
                EXPECT_EQ(human.characterType, Class::Mercenary);
                EXPECT_EQ(human.hp, 90);
                EXPECT_EQ(human.gunScript->Object().name, weapon);
                EXPECT_LT(Distance(human.Position(), soldierAt), 0.05f);
                const auto& crawler = static_cast<EnemyState&>(BodyOf(zombieId));
                EXPECT_EQ(crawler.enemyType, Kind::Crawler);
                EXPECT_EQ(crawler.hp, 380);
                EXPECT_LT(Distance(crawler.Position(), zombieAt), 0.05f);
            },
            soldier.Position(), zombie.Position(), soldier.selectGunTemp);
    }
    zombie.RemoveUnit();
    Advance(0.2s);
    EXPECT_TRUE(Client(1).Run([zombieId] { return BodyOf(zombieId).isDead; }));
}

}  // namespace
