/*
 * Plays the part of a client that uses weapons, grenades, stands and ammo cases against a host on
 * the firing range. `Client(0).Run` executes a function on the client and brings back its result,
 * while code outside it sees the host's objects. A test acts through input or a command and then
 * advances time until both sides show the outcome. Loops over weapons rely on `ExpectHit` to leave
 * the range empty for the next round.
 */
#include "combat/ammo_case_sync.h"
#include "combat/gun_standard.h"
#include "combat/guns.h"
#include "combat/object_destory.h"
#include "combat/object_pool.h"
#include "combat/weapons_manager.h"
#include "content/combat/weapon_table.h"
#include "content/props/props.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/control/player_control.h"
#include "support/firing_range.h"
#include "units/unit_sync.h"

namespace {

// Counts on the peer that runs it, so `ExpectHit` calls it once directly for the host and once
// through the client.
int ProjectilesInUse() {
    int count = 0;
    for (const auto pool : art::ProjectileNames()) count += InUse(pool);
    return count;
}

/// Sights from the muzzle, so that bullets and projectiles take the same line, and raises the gun.
void AimAt(const Vector3& target) {
    SceneObject& sight = Scene::FindOrCreate("/Sight");
    if (!sight.Get<Camera>()) sight.Add<Camera>();
    // Set anew on each call, because the sight is reused while the gun, and with it the muzzle,
    // changes.
    sight.SetPosition(PlayerControl::singleton->Soldier()->gunScript->gunsFire->Position());
    sight.LookAt(target);
    // The weapon test aims twice for each weapon, so the tap is sent just when the gun is not
    // raised yet.
    if (!PlayerControl::singleton->IsAiming()) InputFeed::Tap(Input::BoundKey("Aim"));
}

/// A client with a soldier, on the firing range.
class Arsenal : public FiringRange {
protected:
    void SetUp() override {
        Open(1);
        soldier = GiveSoldier(0);
    }

    // The host's running total for this client. It grows over a whole test, so a hit shows as a
    // rise and not as a fixed value.
    float Credited() { return Match().StatsOf(HubOf(0).NetId())->damage; }

    /// Plays until what the client has just let fly is over, and checks all that should have come of it. A blow or
    /// a shot that hits at once shows on the client as the effect of `impact`.
    void ExpectHit(EnemyState& zombie, bool projectile, const std::string& impact = "BloodSplash") {
        const float credited = Credited();
        bool shown = false;
        const auto landed = [&] {
            // Remembered once seen: a projectile may be gone again by the time its damage is
            // counted, so the three conditions need not hold in the same frame.
            shown |= Client(0).Run(
                [projectile](const std::string& effect) {
                    return projectile ? ProjectilesInUse() > 0 : InUse(effect) > 0;
                },
                impact);
            return shown && Lost(zombie) > 0 && Credited() > credited;
        };
        EXPECT_TRUE(AdvanceUntil(landed, 8s)) << "shown " << shown << ", damage " << Lost(zombie);
        // Both sides must be rid of projectiles, or one left over would count as shown for the
        // next weapon.
        EXPECT_TRUE(AdvanceUntil([&] { return ProjectilesInUse() + Client(0).Run(&ProjectilesInUse) == 0; }, 25s));
        zombie.RemoveUnit();
        // Fire may outlast its target, so the wait also covers the burning effects, which could
        // otherwise reach the next zombie.
        EXPECT_TRUE(AdvanceUntil(
            [&] { return !zombie.Object().IsActive() && InUse("FireBallBurst") + InUse("MolotovBurst") == 0; }, 30s));
    }

    Ref<PlayerState> soldier;
};

TEST_F(Arsenal, EveryWeaponWorksFromAClient) {
    for (const content::WeaponRow& weapon : content::WeaponTable()) {
        SCOPED_TRACE(weapon.key);
        soldier->unitSyncScript->ToAll<&UnitSync::RpcReplaceWeapon>(weapon.key);
        // The shield never fires: its button strikes.
        EnemyState& zombie = Dummy(weapon.shield ? 1.2f : weapon.stats.bullets > 1 ? 5 : 9);
        // Raising the gun moves its muzzle, so the aim is taken a second time from where the
        // muzzle has come to rest.
        for (int settling = 0; settling < 2; ++settling) {
            Client(0).Run(&AimAt, zombie.Position() + kUp * 1.15f);
            Advance(0.6s);
        }
        Client(0).Run([] { InputFeed::Tap(Input::BoundKey("Fire1")); });
        ExpectHit(zombie, weapon.projectile.has_value(), weapon.shield ? "MeleeEffect" : "BloodSplash");
    }
    // Ordinary fire with the whole table of weapons must not get an honest client blacklisted by
    // the host.
    EXPECT_FALSE(Match().BlackListCheck(HubOf(0).NetId()));
}

TEST_F(Arsenal, EveryGrenadeWorksFromAClient) {
    for (const std::string grenade : {"Frag", "Incendiary", "Molotov"}) {
        SCOPED_TRACE(grenade);
        EnemyState& zombie = Dummy(9);
        // The throw is sent as a command instead of a key press, which lets the test put the hand
        // at 8, one short of the zombie at 9.
        Client(0).Run(
            [](const std::string& type, const Vector3& hand) {
                OwnHub().ToHost<&NetworkPlayerCtrl::CmdClientThrowGrenade>(hand, kZero, hand, Euler(89, 0, 0), type,
                                                                           OwnHub().NetId());
            },
            grenade, Downrange(8) + kUp);
        ExpectHit(zombie, true);
        Advance(115s, 0.1s);  // The grenade's cool-down.
    }
}

TEST_F(Arsenal, AStandTradesItsWeaponForTheOneInHand) {
    const std::string old = soldier->selectGunTemp;
    WeaponsManager::weaponsManagerScript->CreatGunStandard("M249", soldier->Position() + kUp);
    // The client must have learnt of the offer before it can accept it.
    ASSERT_TRUE(AdvanceUntil(
        [&] { return Client(0).Run([] { return PlayerControl::singleton->OfferedWeapon() == "M249"; }); }, 3s));
    // Kept from before the trade, to show below that this stand is gone and that the soldier's
    // stand is another one, holding the old weapon.
    const Ref<GunStandard> stand = soldier->gunStandard;

    Client(0).Run([] { PlayerControl::singleton->ReplaceWeapon(); });
    Advance(2s);
    EXPECT_EQ(soldier->gunScript->Object().name, "M249");
    EXPECT_FALSE(stand);
    EXPECT_EQ(*soldier->gunStandard->weaponName, old);
    EXPECT_EQ(Client(0).Run([] { return PlayerControl::singleton->OfferedWeapon(); }), old);
}

TEST_F(Arsenal, ACaseServesEachPlayerOnceAndVanishesOnlyForThem) {
    const int reserve = soldier->gunScript->maxAmmo;
    const Vector3 beside = soldier->Position() + kUp;
    auto& ammoCase = *net::Spawn(WeaponsManager::weaponsManagerScript->ammoCase, beside).Get<AmmoCaseSync>();
    // The case comes to the soldier, goes away and comes back, so the last place is a second visit
    // by a player already served.
    for (const Vector3& place : {beside, Downrange(10), beside}) {
        ammoCase.Object().SetPosition(place);
        Advance(0.5s);
    }
    // One serving is a quarter of the default reserve: with a default of 100 that adds 25, and a
    // second serving would make it 50.
    EXPECT_EQ(soldier->gunScript->maxAmmo, reserve + soldier->gunScript->GetMaxAmmoDefault() / 4);
    // The host's copy stays visible, since other players may still use the case; the client that
    // was served no longer sees it.
    EXPECT_TRUE(ammoCase.meshObj->IsActive());
    EXPECT_FALSE(Client(0).Run(
        [id = ammoCase.NetId()] { return net::FindSpawned(id)->Get<AmmoCaseSync>()->meshObj->IsActive(); }));
}

TEST_F(Arsenal, AClientShowsNothingOfALaunchAtTheOrigin) {
    soldier->unitSyncScript->ToAll<&UnitSync::RpcReplaceWeapon>(std::string("M79"));
    Client(0).Run([] { Scene::Create("Sight").Add<Camera>().Object().SetPosition(kUp); });
    Advance(0.5s);
    const Vector3 start = Downrange(2) + kUp * 2.0f;
    Client(0).Run(
        [](const Vector3& from) {
            OwnHub().ToHost<&NetworkPlayerCtrl::CmdClientPlayerFire>(from, from + kUp, 0.0f, std::uint8_t{0}, 0u,
                                                                     kZero);
        },
        start);

    ASSERT_TRUE(AdvanceUntil([&] { return Client(0).Run(&ProjectilesInUse) > 0; }, 1s));
    // Read as soon as the client shows the grenade, when it cannot have flown far. One that is
    // first drawn somewhere else and moved later would be caught by the distance below.
    const Vector3 seenAt = Client(0).Run(
        [] { return ObjectPool::Named("M79Grenade")->Object().GetInChildren<ObjectDestory>()->Position(); });
    EXPECT_LT(Distance(seenAt, start), 3);
    EXPECT_EQ(Client(0).Run([] { return InUse("BulletHole"); }), 0);
}

}  // namespace
