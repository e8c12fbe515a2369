/*
 * Plays fights on a host with joined clients and compares what the peers hold. The Round fixture
 * lets the AI fight a whole Survival round, while the other tests start a quiet match, act on the
 * host or through a client's input, and read the counterpart on the other side. Units are matched
 * between peers by net id, which BodyOf turns into the local body. Game time has to be advanced
 * between an action and its check, so that the messages can arrive.
 */
#include "combat/object_pool.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "player/player_name_ui.h"
#include "player/weapon_allocate_menu.h"
#include "support/relay.h"
#include "units/body_pools.h"
#include "units/ragdoll_controller.h"
#include "units/ragdoll_part.h"
#include "units/units_test.h"

namespace {

// Adds the active bodies of the soldier and zombie pools to the guns whose gunStandard is unset,
// so zero means that a reset has put all of them back. It takes no arguments and captures nothing,
// which lets PlayOut run the same count on the client.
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
    bool PlayOut(int difficulty, int victoryLevel) {
        Host({.difficulty = difficulty, .clients = 1});
        Join(0);
        WaveManager& waves = *WaveManager::waveManagerScript;
        waves.wavesVictory = victoryLevel;
        EXPECT_TRUE(AdvanceUntil([&] { return !waves.waveStarted; }, 900s));
        const bool won = waves.IsVictoryLastWave();
        // A unit that ends up far outside the map is killed with this message, as the test
        // OneThatIsLostIsExecuted shows. Such deaths would decide the round by something other
        // than the fight.
        EXPECT_FALSE(Logged("executed by system"));
        EXPECT_FALSE(Logged("Position Detected"));

        // The next round's reset, with no new units to follow it.
        Advance(4s);
        // The start times must outlast the 7 s advanced below, or fresh units would be counted as
        // leftovers of the old round.
        RulesMenu::singleton->edited.zbStartTime = RulesMenu::singleton->edited.huStartTime = 60;
        waves.ResetRound();
        Advance(7s);
        EXPECT_EQ(BodiesAndWeaponsOut(), 0);
        EXPECT_EQ(Client(0).Run(&BodiesAndWeaponsOut), 0);
        EXPECT_EQ(Match().currentAISoldierAmount, 0);
        return won;
    }
};

TEST_F(Round, TheAIAloneWinsTheEasiestSurvival) { EXPECT_TRUE(PlayOut(0, 1)); }

// Together with the test above this brackets the balance: difficulty 0 with a victory level of 1
// must be won, and difficulty 2 with a level of 20 must be lost.
TEST_F(Round, TheAIAloneLosesALateRoundOfTheHardestSurvival) { EXPECT_FALSE(PlayOut(2, 20)); }

using Peers = UnitsTest;

TEST_F(Peers, AnotherPlayersNameShowsItsHealthAndGoesWithItsSoldier) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    PlayerState& soldier = GiveSoldier(0);
    // A timer that still ran could change the health between the assignment and the frame that
    // colours the tag, and the cases sit close to the limits.
    soldier.CancelAllTimers();
    const auto tag = soldier.unitSyncScript->playerNameScript;
    EXPECT_EQ(tag->playerName->text, "Client 0");
    // A health of 60 still counts as white and 59.9 is yellow, which pins the first limit; 29.9
    // must already be red.
    for (const auto& [hp, color] :
         {std::pair{60.0f, tag->whiteColor}, {59.9f, tag->yellowColor}, {29.9f, tag->redColor}}) {
        soldier.hp = hp;
        StepFrame();
        EXPECT_EQ(tag->playerName->color, color) << hp;
    }

    soldier.RemoveUnit();
    StepFrame();
    EXPECT_FALSE(tag->Object().IsActive());
}

TEST_F(Peers, AnAISoldierWithTheSameWeaponsTakesALeaversPlace) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    const PlayerState& soldier = GiveSoldier(0);
    // Weapons and position are copied while the soldier lives, because its body is pooled and its
    // state may change after death.
    const auto weapons = std::pair(soldier.selectGunTemp, soldier.secondaryTemp);
    const Vector3 post = soldier.Position();
    Client(0).Run([] { net::Manager::singleton->StopClient(); });
    ASSERT_TRUE(AdvanceUntil([&] { return soldier.isDead && !Match().soldierPool.empty(); }, 5s));
    const PlayerState& standIn = *Match().soldierPool.front();
    EXPECT_TRUE(standIn.aiControlled);
    EXPECT_EQ(std::pair(standIn.selectGunTemp, standIn.secondaryTemp), weapons);
    EXPECT_LT(Distance(standIn.Position(), post), 1);
}

TEST_F(Peers, AClientShowsWhatTheHostsUnitsDoAndALateJoinerToo) {
    Host({.clients = 2, .quiet = true});
    RulesMenu::singleton->difficulty = 0;
    Join(0);
    PlayerState& soldier = SpawnSoldier({.at = WayPoint(0), .weaponIndex = 2, .kind = 3});
    EnemyState& zombie = Zombie(Kind::Crawler, {.at = WayPoint(1), .hp = 500});
    // The hit of 120 takes the crawler from 500 to the 380 that the clients are asked for below.
    zombie.ZbUnderAttack(kZero, 0, 1, 120, EnemyState::DamageType::Stun);
    Match().freezing = true;
    // A Mercenary starts with 120, so this leaves 90. Its regeneration would move that figure
    // during the 1.5 s below, hence the cancelled timers.
    soldier.Damaged(30);
    soldier.CancelAllTimers();
    // The second client joins after the hits, so it cannot have followed them as they happened and
    // must get the resulting state on joining.
    Join(1);
    Advance(1.5s);
    // The lambda runs on a client, where the host's references mean nothing; ids and plain values
    // are what can be handed over.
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

/// Keeps the view on a zombie's head, as this peer shows it.
struct HeadTracker : Component {
    explicit HeadTracker(UnitBody& zombie) : zombie(zombie) {}
    void OnFrame() override {
        // The pose is applied before the head is looked up, so that the camera turns to where the
        // bone is in this frame.
        zombie->animator->Pose();
        Camera::Main()->Object().LookAt(zombie->Object().FindDescendant("HeadCollider")->Position());
    }
    Ref<UnitBody> zombie;
};

TEST_F(Peers, ALaggingClientHitsTheHeadOfARunnerUnlessAWallIsInTheWay) {
    Host({.clients = 1, .quiet = true});
    Relay relay(hostPort, {.delay = 0.1s});
    const std::uint32_t player = Join(0, relay.Port()).NetId();
    PlayerState& soldier = GiveSoldier(0);
    EnterYard(1);
    Client(0).Run([] { PlayerControl::player->SetPosition(At(0, 0)); });
    // The health is far beyond what six shots can take, so the zombie survives both passes and its
    // loss can be measured.
    EnemyState& zombie = SpawnZombie({.at = At(-40, 12), .hp = 100000, .speed = 9, .strength = 40});
    // The controlling id differs from the client's, so the zombie runs where PlayerSetTargetPos
    // sends it while the client's player remains a soldier.
    zombie.EnablePlayerControl(player + 1, Scene::Create("Puppeteer"));
    const std::uint32_t soldierId = soldier.unitSyncScript->NetId(), zombieId = zombie.unitSyncScript->NetId();
    Client(0).Run([zombieId] { Scene::Create("Tracker").Add<HeadTracker>(BodyOf(zombieId)); });

    // The run of 80 at speed 9 takes about 8.9 s. After 4.3 s the zombie has covered some 38.7 and
    // is almost level with the soldier at x = 0, where the three shots fall. The closing 5 s let
    // it finish the run, so the next call starts from the other end.
    const auto fireAsItRunsTo = [&](float x) {
        zombie.PlayerSetTargetPos(At(x, 12));
        Advance(4.3s);
        for (int shot = 0; shot < 3; ++shot) {
            Client(0).Run([] { InputFeed::Press(Key::MouseLeft); });
            Advance(0.06s);
            Client(0).Run([] { InputFeed::Release(Key::MouseLeft); });
            Advance(0.3s);
        }
        Advance(5s);
    };
    Client(0).Run([] { InputFeed::Tap(Key::MouseRight); });
    const float full = zombie.hp, round = soldier.gunScript->damage;
    fireAsItRunsTo(40);
    EXPECT_EQ(soldier.gunScript->ammo, soldier.gunScript->ammoDefault - 3);
    // The two peers' strides are out of step, so a shot at a bobbing head may strike the neck.
    EXPECT_GE(full - zombie.hp, 2 * 3 * round);

    const float wounded = zombie.hp;
    // The wall is built on the host alone. The client still has a clear view and spends three more
    // rounds, so the unchanged health shows that the host's world decides whether a shot lands.
    Wall(At(0, 5), {30, 6, 0.3f});
    fireAsItRunsTo(-40);
    EXPECT_EQ(soldier.gunScript->ammo, soldier.gunScript->ammoDefault - 6);
    EXPECT_EQ(zombie.hp, wounded);

    soldier.Damaged(25);
    Advance(0.4s);
    EXPECT_EQ(Client(0).Run([=] { return BodyOf(soldierId).hp + BodyOf(zombieId).hp; }), soldier.hp + zombie.hp);
    EXPECT_LT(Distance(Client(0).Run([=] { return BodyOf(soldierId).Position(); }), soldier.Position()), 0.05f);
    EXPECT_LT(Distance(Client(0).Run([=] { return BodyOf(zombieId).Position(); }), zombie.Position()), 0.05f);
}

TEST_F(Peers, AClientsSoldierFallsOnEveryPeerAndLeavesNoPoseToItsBodysNextLife) {
    Host({.clients = 2, .quiet = true});
    Join(0);
    Join(1);
    PlayerState& soldier = GiveSoldier(0);
    const std::uint32_t id = soldier.unitSyncScript->NetId();
    const auto kind = soldier.specificity;
    // The soldier dies in the middle of a melee, so that its body goes back to the pool with that
    // animation state to clear.
    Client(0).Run([] { PlayerControl::player->Get<PlayerState>()->StartMelee(); });
    Advance(0.2s);
    soldier.Damaged(1000);
    Advance(0.9s);
    // Gives the height of the topmost ragdoll bone above the body's origin. It starts from -1, so
    // a body without ragdoll parts fails the lower bound of the matcher below.
    const auto height = [](std::uint32_t record) {
        const UnitBody& body = BodyOf(record);
        float top = -1;
        for (const auto& bone : body.ragdollController->GetAllRagdollPart())
            top = std::max(top, bone->Position().y - body.Position().y);
        return top;
    };
    const auto lying = testing::AllOf(testing::Gt(0), testing::Lt(1.2f));
    EXPECT_THAT(height(id), lying);
    for (const int client : {0, 1}) EXPECT_THAT(Client(client).Run(height, id), lying) << client;

    ASSERT_TRUE(ReturnsToPool(soldier));
    // The equal address proves that the pool handed out the very same body; on another one the
    // melee check would say nothing about leftovers.
    ASSERT_EQ(&SpawnSoldier({.at = WayPoint(0), .kind = kind}), &soldier);
    EXPECT_FALSE(soldier.animator->GetBool("melee"));
}

TEST_F(Peers, AClientSteersASpitterAheadOfTheHostAndSpitsWhereItLooks) {
    Host({.clients = 1, .quiet = true});
    Relay relay(hostPort, {.delay = 0.2s});
    const std::uint32_t player = Join(0, relay.Port()).NetId();
    EnterYard(1);
    Advance(6s);
    RulesMenu::singleton->infection = true;
    const PlayerState& prey = Dummy(At(0, 0));
    EnemyState& spitter = Zombie(Kind::Mucus, {.at = At(0, -55), .damage = 20, .speed = 6});
    const std::uint32_t id = spitter.unitSyncScript->NetId();
    // The client asks to take over a zombie, and the spitter is the only one that this test has
    // spawned.
    HubOf(0).CmdPlayerReplaceZombieRequest(player);
    Client(0).Run([] { WeaponAllocateMenu::singleton->Apply(); });
    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run([] { return PlayerControl::zombieControlled; }); }, 3s));

    Client(0).Run([] { InputFeed::Press(Key::W); });
    Advance(3s);
    const auto shown = [&] { return Client(0).Run([id] { return BodyOf(id).Position(); }); };
    // Speed 6 over a delay of 0.2 s is 1.2 of ground, so a lead of more than 0.5 shows that the
    // client moves its own body without waiting for the host.
    EXPECT_GT(shown().z, spitter.Position().z + 0.5f);
    ASSERT_TRUE(AdvanceUntil([&] { return spitter.Position().z > At(0, -15).z; }, 10s));
    Client(0).Run([] { InputFeed::Release(Key::W); });
    Advance(3s);
    EXPECT_LT(Distance(shown(), spitter.Position()), 1);
    EXPECT_EQ(prey.hp, 100) << "it does not spit of its own accord";

    // The wall stands just behind the prey as seen from the spitter. It is built on both peers, so
    // the view ahead ends at the same place on each.
    Wall(At(0, 2), {30, 10, 1});
    Client(0).Run([] {
        Wall(At(0, 2), {30, 10, 1});
        InputFeed::Tap(Key::MouseRight);
    });
    EXPECT_TRUE(AdvanceUntil([&] { return prey.hp < 100; }, 4s));
}

TEST_F(Peers, ClientsOfAGameServerSeeASoldierFallThoughTheServerParksIt) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    PlayerState& soldier = SpawnSoldier({.at = WayPoint(0)});
    const std::uint32_t id = soldier.unitSyncScript->NetId();
    // The place is kept before the hit, because the server moves the dead body to the origin
    // within the next 0.5 s, while the client must still show it where it fell.
    const Vector3 place = soldier.Position();
    Store().gameServer = true;
    soldier.Damaged(1000);
    Advance(0.5s);
    EXPECT_EQ(soldier.Position(), kZero);
    EXPECT_LT(Distance(Client(0).Run([id] { return BodyOf(id).Position(); }), place), 0.1f);
}

}  // namespace
