/*
 * Sends single commands from a client to the host and checks which ones the host obeys, and with
 * what result. Send runs the command in the client's process and then lets time pass, so each
 * check on the host sees the finished effect. Most tests first send a command that lacks one
 * condition, such as a living soldier, the right id or enough reach, and then the same command
 * with it. Others cover loadout weight, clock speed, soldier reservations and the countdown.
 */
#include <limits>

#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/object_sync.h"
#include "combat/obstacle_sync.h"
#include "combat/weapons_manager.h"
#include "director/count_down.h"
#include "director/rules/rules_menu.h"
#include "director/squads/group_data.h"
#include "director/wave_manager.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"
#include "units/unit_sync.h"

namespace {

using Hub = NetworkPlayerCtrl;

class PlayerCommands : public HostedMatch {
protected:
    /// Sends a command from a client, and plays until it has had its effect.
    template <auto Command, class... Args>
    void Send(int client, const Args&... arguments) {
        // The arguments are handed to Run and not captured, as the lambda is executed by the
        // client and not by the test.
        Client(client).Run([](const Args&... sent) { OwnHub().ToHost<Command>(sent...); }, arguments...);
        // Leaves time for the command to travel and take effect; without it the checks would look
        // at the state from before.
        Advance(0.2s);
    }
    void AskForSoldier(int client, const std::string& primary, int specificity = 1) {
        // The second gun, the place and the last numbers are fixed, so tests vary only what they
        // are about.
        Send<&Hub::CmdStartTpsPlayer>(client, primary, Key(40), WayPoint(0), std::string("Name"), 0.f,
                                      static_cast<std::uint8_t>(specificity), 0, 7);
    }
    // Both fields belong together: the soldier on offer and the one player who may take it.
    static void ReserveFor(const Hub& hub) {
        Match().replacingController = SpawnSoldier({.at = WayPoint(0)});
        Match().replacingPlayer = hub.NetId();
    }
    static std::string Key(int index) { return WeaponsManager::weaponsManagerScript->weapons.at(index)->name; }
    template <class T>
    static int Count() {
        return static_cast<int>(Scene::FindComponents<T>().size());
    }
};

TEST_F(PlayerCommands, AReservationServesOnlyItsPlayerAndExpires) {
    Host({.clients = 2, .quiet = true});
    const Hub& anna = Join(0);
    const Hub& ben = Join(1);
    // Nothing is reserved yet, so the request must give no soldier.
    AskForSoldier(0, "AKM");
    EXPECT_FALSE(anna.GetUnitSync());

    ReserveFor(anna);
    AskForSoldier(1, "AKM");
    EXPECT_FALSE(ben.GetUnitSync());
    // Ben's request must neither use up Anna's reservation nor extend it; after 6.5 s more it has
    // run out.
    Advance(6.5s);
    EXPECT_FALSE(Match().replacingController);

    ReserveFor(anna);
    // Kept because the test has to look at the replaced soldier after the request.
    const Ref<PlayerState> replaced = Match().replacingController;
    // "Soldiers" is no gun a player can take, so UMP45 comes instead, and a specificity of 9 is
    // cut to 6.
    AskForSoldier(0, "Soldiers", 9);
    ASSERT_TRUE(anna.GetUnitSync());
    EXPECT_EQ(*anna.GetUnitSync()->selectedGun, "UMP45");
    EXPECT_EQ(*anna.GetUnitSync()->specificity, 6);
    EXPECT_LE(replaced->hp, 0);
    EXPECT_TRUE(Match().StatsOf(anna.NetId())->isAlive);
}

TEST_F(PlayerCommands, AHeroGetsItsLoadoutWhateverItAsksFor) {
    Host({.clients = 1, .quiet = true});
    Hub& hero = Join(0);
    hero.isHero = true;
    // With the wave count at 3, the hero's loadout is entry 2 of heroItems.
    WaveManager::waveManagerScript->wavesCurrent = 3;
    RulesMenu::singleton->weightGrow = 2;
    ReserveFor(hero);
    // Asks for an ordinary gun. The gun, perk factor and resistance checked below must come from
    // the hero's loadout instead, and must not count as overweight.
    AskForSoldier(0, Key(10));
    const UnitSync& unit = *hero.GetUnitSync();
    EXPECT_EQ(unit.heroItem, Match().heroItems.at(2));
    EXPECT_EQ(*unit.selectedGun, unit.heroItem.primaryWeapon);
    EXPECT_EQ(unit.perkFactor, 6);
    EXPECT_FLOAT_EQ(unit.resistance, 0.3f);
    EXPECT_TRUE(Match().blackList.empty());
}

TEST_F(PlayerCommands, TheHostFollowsAClientsPoseAndDropsAnImpossibleOne) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    const PlayerState& soldier = GiveSoldier(0);
    Client(0).Run([] { PlayerControl::player->SetEulerAngles({0, 90, 0}); });
    Advance(1s);
    const Vector3 place = soldier.Position();
    const Quaternion facing = soldier.Rotation();
    // One position is read on the host and the other in the client's process, so this compares two
    // separate worlds.
    EXPECT_LT(Distance(place, Client(0).Run([] { return PlayerControl::player->Position(); })), 0.1f);

    // A quaternion of zeros is no rotation. The position is finite, but its square overflows a
    // float, so a check for infinity alone would let it through.
    Send<&Hub::CmdClientPlayerSyncRot>(0, Quaternion(0, 0, 0, 0));
    Send<&Hub::CmdClientPlayerSyncPos>(0, Vector3(3e38f), 0.f, false);
    EXPECT_LT(Distance(soldier.Position(), place), 0.1f);
    EXPECT_LT(Angle(soldier.Rotation(), facing), 1);

    // A jump of 5.5 units is still accepted, so the host drops only what is impossible and not
    // whatever is fast.
    Send<&Hub::CmdClientPlayerSyncPos>(0, place + Vector3(0, 5.5f, 0), 0.f, false);
    EXPECT_NEAR(soldier.Position().y, place.y + 5.5f, 0.01f);
}

TEST_F(PlayerCommands, GrenadesNeedALiveSoldierAndCoolDown) {
    Host({.clients = 1, .quiet = true});
    const std::uint32_t id = Join(0).NetId();
    const auto throwGrenade = [this](std::uint32_t thrower) {
        Send<&Hub::CmdClientThrowGrenade>(0, WayPoint(1) + kUp, kZero, WayPoint(1), kNoRotation, std::string("Frag"),
                                          thrower);
        return Count<ObjectSync>();
    };
    // The three conditions are tried in turn: no soldier, a soldier but somebody else's id, and
    // then both right.
    EXPECT_EQ(throwGrenade(id), 0);
    GiveSoldier(0);
    EXPECT_EQ(throwGrenade(OwnHub().NetId()), 0);
    EXPECT_EQ(throwGrenade(id), 1);
    // The cool-down ends between this wait and the next, after more than 113 s and less than 116
    // s. The count of 0 also shows that the first grenade is gone by then. Steps of 0.1 s keep the
    // long wait cheap.
    Advance(113s, 0.1s);
    EXPECT_EQ(throwGrenade(id), 0);
    Advance(2s);
    EXPECT_EQ(throwGrenade(id), 1);
}

TEST_F(PlayerCommands, AStandGivesOnlyItsOwnWeaponAndOnlyWithinReach) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    PlayerState& soldier = GiveSoldier(0);
    const auto standAt = [](Vector3 place) {
        WeaponsManager::weaponsManagerScript->CreatGunStandard("AKM", place);
        Advance(1s);
        // The newest stand is last in the list, so this is the one just made.
        return Match().gunStandard.back();
    };
    const std::string carried = soldier.selectGunTemp;
    // The far stand is assigned by hand, so that only the distance can be the reason for the
    // refusal.
    soldier.gunStandard = standAt(WayPoint(1));
    Send<&Hub::CmdReplaceWeapon>(0, std::string("AKM"));
    // This stand is within reach but holds an AKM, so a request for a RailGun must change nothing.
    standAt(soldier.Position() + kUp);
    Send<&Hub::CmdReplaceWeapon>(0, std::string("RailGun"));
    EXPECT_EQ(soldier.selectGunTemp, carried);
    Send<&Hub::CmdReplaceWeapon>(0, std::string("AKM"));
    EXPECT_EQ(soldier.selectGunTemp, "AKM");
}

TEST_F(PlayerCommands, OnlyALivingMvpPlacesAnObstacleAndThenWaits) {
    Host({.clients = 1, .quiet = true});
    const std::uint32_t id = Join(0).NetId();
    const auto place = [this, id] {
        // Waits before each try, so that a refusal is not merely due to two commands coming close
        // together.
        Advance(1s);
        Send<&Hub::CmdMvpPlaceObstacle>(0, id, WayPoint(1), kNoRotation);
        return Count<ObstacleSync>();
    };
    Match().mvpNetID = id;
    // Refused without a soldier, and below with a soldier but another MVP; only both together
    // place an obstacle.
    EXPECT_EQ(place(), 0);
    Match().mvpNetID = OwnHub().NetId();
    GiveSoldier(0);
    EXPECT_EQ(place(), 0);
    Match().mvpNetID = id;
    EXPECT_EQ(place(), 1);
    // The count stays at 1: the MVP has to wait longer than a second before placing another.
    EXPECT_EQ(place(), 1);
}

TEST_F(PlayerCommands, ZombiesAndSquadsObeyOnlyTheirOwnPlayer) {
    Host({.clients = 1, .quiet = true});
    const std::uint32_t id = Join(0).NetId();
    const EnemyState& zombie = SpawnZombie({.at = WayPoint(1)});
    // Refused because infection is off. The next request is refused although it is on, because it
    // names the host's id and not the sender's.
    Send<&Hub::CmdPlayerReplaceZombieRequest>(0, id);
    RulesMenu::singleton->infection = true;
    Send<&Hub::CmdPlayerReplaceZombieRequest>(0, OwnHub().NetId());
    EXPECT_FALSE(zombie.controlledByPlayer);
    Send<&Hub::CmdPlayerReplaceZombieRequest>(0, id);
    EXPECT_EQ(zombie.controllerId, id);

    OwnHub().CreatGroup({.targetPos = WayPoint(0), .buildings = {1}, .secondaryTemp = "M870"});
    Advance(0.2s);
    const auto squad = Scene::FindComponent<GroupData>();
    // The squad was made by the host's hub, so the client's order is ignored, while the same order
    // from the host moves it.
    Send<&Hub::CmdMoveGroup>(0, squad->Object().name, WayPoint(1));
    EXPECT_NE(squad->targetPos, WayPoint(1));
    OwnHub().ToHost<&Hub::CmdMoveGroup>(squad->Object().name, WayPoint(1));
    Advance(0.1s);
    EXPECT_EQ(squad->targetPos, WayPoint(1));
}

TEST_F(PlayerCommands, OverweightLoadoutsAreBlackListed) {
    Host({.quiet = true});
    RulesMenu::singleton->weightGrow = 0;
    const std::string primary = Key(10);
    const std::string secondary = Key(40);
    // Without weight growth a resistance of 0.05 passes and 0.1 is too much. A perk of -9 does no
    // harm, but a resistance of -1 must not make up for a perk of 2. The same gun twice is caught,
    // light or heavy. The largest int, with and without 3e38, must not overflow into a weight that
    // passes.
    const struct {
        std::string first, second;
        float resistance;
        int perk;
        bool caught;
    } cases[] = {
        {primary, secondary, 0.05f, 0, false},
        {primary, secondary, 0.05f, -9, false},
        {primary, secondary, 0.1f, 0, true},
        {primary, secondary, -1, 2, true},
        {primary, primary, 0, 0, true},
        {secondary, secondary, 0, 0, true},
        {primary, secondary, 0, std::numeric_limits<int>::max(), true},
        {primary, secondary, 3e38f, std::numeric_limits<int>::max(), true},
    };
    for (const bool sandbox : {false, true}) {
        // Where the rules may be changed, none of these loadouts is listed.
        Store().allowChangeRules = sandbox;
        for (const auto& [first, second, resistance, perk, caught] : cases) {
            // The list keeps its entries, so without this a caught case would make the next ones
            // look caught too.
            Match().blackList.clear();
            OwnHub().WeightHackCheck(first, second, resistance, perk);
            EXPECT_EQ(Match().BlackListCheck(OwnHub().NetId()), caught && !sandbox) << resistance << ' ' << perk;
        }
    }
}

TEST_F(PlayerCommands, AFastClockIsBlackListedAndAnHonestOneIsNot) {
    Host({.clients = 2, .quiet = true});
    Store().antiCheat = true;
    const std::uint32_t cheat = Join(0).NetId();
    Join(1);
    // The client's clock gains 30 s during the 60 s that the host plays.
    Client(0).Run([] { Clock::scale = 1.5f; });
    Advance(60s, 0.1s);
    // Exactly one entry: the honest client must not be listed.
    EXPECT_THAT(Match().blackList, testing::ElementsAre(cheat));
}

TEST_F(PlayerCommands, AReservedSoldierThatIsBackInItsPoolIsLeftThere) {
    Host({.clients = 1, .quiet = true});
    const Hub& hub = Join(0);
    ReserveFor(hub);
    // A plain reference will do, because a pooled soldier is switched off and not destroyed.
    PlayerState& reserved = *Match().replacingController;
    // Between waves a reservation does not expire.
    WaveManager::waveManagerScript->waveStarted = false;
    Match().RemoveAllUnits();
    // The test goes on only when the reserved soldier is back in the pool, though the reservation
    // still points to it.
    ASSERT_TRUE(AdvanceUntil([&] { return !reserved.Object().IsActive(); }, 6s));
    AskForSoldier(0, Key(10));
    ASSERT_TRUE(hub.GetUnitSync());

    WaveManager::waveManagerScript->waveStarted = true;
    ASSERT_FALSE(reserved.isDead);
    // The next spawn has to hand out this very soldier, alive, which shows that the request did
    // not use it up or kill it.
    EXPECT_EQ(&SpawnSoldier({.at = WayPoint(0)}), &reserved);
}

TEST_F(PlayerCommands, AnUnknownTracerOrSlotIsHarmlessAndTheDeadDoNothing) {
    Host({.clients = 1, .quiet = true});
    const Hub& hub = Join(0);
    PlayerState& soldier = GiveSoldier(0);
    const Ref<Guns> gun = soldier.gunScript;
    const auto fire = [&](std::uint8_t tracer) {
        const Vector3 eye = soldier.shootRayOrigin->Position();
        Send<&Hub::CmdClientPlayerFire>(0, eye, eye + kForward + kDown * 0.1f, 0.f, tracer, 0U, kZero);
    };
    fire(6);
    fire(255);
    // Both shots cost a round, so an unknown tracer number does not cancel the shot itself.
    EXPECT_EQ(gun->ammo, gun->ammoDefault - 2);
    // The host keeps gun 0 when asked for a slot it does not know.
    Send<&Hub::CmdPlayerSwitchWeapon>(0, std::uint8_t{2});
    EXPECT_EQ(hub.GetUnitSync()->currentGun, 0);

    // From here on the soldier is dead, and neither the shot nor the switch to slot 1 may have an
    // effect.
    soldier.RemoveUnit();
    fire(0);
    Send<&Hub::CmdPlayerSwitchWeapon>(0, std::uint8_t{1});
    EXPECT_EQ(hub.GetUnitSync()->currentGun, 0);
}

TEST_F(PlayerCommands, OnlyTheHostMakesTheClockGoOut) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    // Stops the hub's own timers, so that the total time can reach the client only through the
    // commands sent below.
    OwnHub().CancelAllTimers();
    const auto clientsTotal = [this] { return Client(0).Run([] { return CountDown::totalTime; }); };
    CountDown::totalTime = 5000;
    // The same command from a client must not publish the time; from the host's own hub it does.
    Send<&Hub::CmdSendServerTime>(0);
    EXPECT_LT(clientsTotal(), 5000);
    OwnHub().ToHost<&Hub::CmdSendServerTime>();
    Advance(0.2s);
    EXPECT_GE(clientsTotal(), 5000);
}

}  // namespace
