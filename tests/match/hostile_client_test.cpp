/*
 * Lets one client send random commands with extreme arguments and checks that the host and an
 * honest second client play on. Nasty makes a value for each parameter type, SendNasty fills a
 * whole command with them, and kEveryCommand is the table that SendSome draws from. The fixture
 * sends a few commands per frame through different match states and looks at the host's units
 * after each frame. A last test sends far more, and expects the sender to be dropped.
 */
#include <limits>

#include "director/count_down.h"
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/math/random.h"
#include "net/manager.h"
#include "player/control/player_control.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

using Hub = NetworkPlayerCtrl;

template <class T>
T OneOf(std::initializer_list<T> choices) {
    // The upper bound has to be exclusive, or the index could run past the list. A choice that is
    // listed twice is drawn twice as often.
    return choices.begin()[Random::Range(0, static_cast<int>(choices.size()))];
}

/// An extreme value, or often enough a usable one, so that the checks behind the first are reached too.
template <class T>
T Nasty() {
    using Limits = std::numeric_limits<T>;
    // Has to come before the integral branch, which would otherwise take the net ids as well. The
    // sender's own id fills two of the five places, as many commands go no further without it.
    if constexpr (std::is_same_v<T, std::uint32_t>) {
        return OneOf<T>({0, OwnHub().NetId(), OwnHub().NetId(), static_cast<T>(Random::Range(1, 200)), Limits::max()});
    } else if constexpr (std::is_same_v<T, float>) {
        return OneOf<T>({0, 1, -1, 0.05f, 9999, -9999, Limits::denorm_min(), Limits::max(), Limits::lowest(),
                         Limits::infinity(), Limits::quiet_NaN()});
    } else if constexpr (std::is_integral_v<T>) {
        // The casts wrap for unsigned types: as a std::uint8_t, -1 becomes 255, while lowest() is
        // 0.
        return OneOf<T>({0, 1, static_cast<T>(6), static_cast<T>(-1), Limits::max(), Limits::lowest()});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        // Half of the six choices lie within 3 units of the camera, so that checks of reach are
        // often passed.
        const Vector3 nearby = PlayerControl::singleton->cameraObj->Position() + Random::InsideUnitSphere() * 3.f;
        return OneOf<T>(
            {kZero, nearby, nearby, nearby, Vector3(9999), {Nasty<float>(), Nasty<float>(), Nasty<float>()}});
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return OneOf<T>({kNoRotation, Euler(90, 0, 180), {Nasty<float>(), Nasty<float>(), Nasty<float>(), 0}});
    } else if constexpr (std::is_same_v<T, std::string>) {
        // Usable names stand beside a path, markup with format placeholders, bytes that are not
        // UTF-8, and a text of 2000 characters.
        return OneOf<T>({"", "Soldiers", "../Player", "Frag", "Molotov", "Shield", "RailGun", "M79", "stun_zombies",
                         "<color=#FF0000>{0}%s", "\xFF\xFE", T(2000, 'x')});
    } else {
        // The version is the right one, since a client with another one is disconnected and could
        // send nothing more. A command with a new parameter type fails to compile here, unless a
        // PlayerVerification converts to it, until it gets a branch of its own.
        return Hub::PlayerVerification{Store().version};
    }
}

template <auto Command, class... Parameters>
void SendNasty(void (Hub::*)(Parameters...)) {
    // The member pointer is passed as an argument too, just so that its parameter types can be
    // deduced. References and const are stripped, because Nasty makes plain values.
    OwnHub().ToHost<Command>(Nasty<std::remove_cvref_t<Parameters>>()...);
}

// Each lambda captures nothing and so converts to a plain function pointer, which lets commands of
// different signatures share one vector.
template <auto... Commands>
const std::vector<void (*)()> kSenders{[] { SendNasty<Commands>(Commands); }...};

// A new command of the hub has to be added here, and only once: EveryCommandOfTheHubIsTried
// compares nothing but the counts.
const auto& kEveryCommand =
    kSenders<&Hub::CmdStartTpsPlayer, &Hub::CmdPlayerReplaceAIRequest, &Hub::CmdPlayerReplaceZombieRequest,
             &Hub::CmdPlayerSetZombieTargetPos, &Hub::CmdPlayerSetZombieAttack, &Hub::CmdPlayerSetZombieSpit,
             &Hub::CmdClientPlayerFire, &Hub::CmdClientPlayerMelee, &Hub::CmdClientPlayerReload, &Hub::CmdMoveGroup,
             &Hub::CmdClientChangeGroupAI, &Hub::CmdClientPlayerSyncPos, &Hub::CmdClientPlayerSyncRot,
             &Hub::CmdClientPlayerSyncLD, &Hub::CmdClientPlayerSyncW, &Hub::CmdClientPlayerSyncWL,
             &Hub::CmdClientPlayerSyncWR, &Hub::CmdClientPlayerSyncWB, &Hub::CmdClientPlayerSyncRun,
             &Hub::CmdClientPlayerSyncAim, &Hub::CmdClientPlayerSyncMelee, &Hub::CmdSendServerTime,
             &Hub::CmdClientThrowGrenade, &Hub::CmdSendPlayerInfoToServer, &Hub::CmdSendLoadedMsg,
             &Hub::CmdSendShadowMsg, &Hub::CmdSendShadowMsg2, &Hub::CmdCreatPlayerID, &Hub::CmdCreatPlayerStats,
             &Hub::CmdSetPlayerPosition, &Hub::CmdPlayerSwitchWeapon, &Hub::CmdReplaceWeapon,
             &Hub::CmdPlayerSendChatMessage, &Hub::CmdSendPlayerVerificationToServer, &Hub::CmdGetCurrentWaveCount,
             &Hub::CmdGetSoldierPosition, &Hub::CmdSpeedHackCheck, &Hub::CmdMvpPlaceObstacle, &Hub::CmdGiveUpHero,
             &Hub::CmdRequestWeaponStats, &Hub::CmdUseAdItemRequest>;

void SendSome(int count) {
    for (int i = 0; i < count; ++i) kEveryCommand[Random::Range(0, static_cast<int>(kEveryCommand.size()))]();
}

// A client that was dropped may have no manager left, so that is asked first.
bool IsConnected() { return net::Manager::singleton && net::Manager::singleton->IsClientConnected(); }

class HostileClient : public HostedMatch {
protected:
    static constexpr int kVillain = 0;
    static constexpr int kHonest = 1;

    /// As many commands as the host will take without calling it a flood.
    void Abuse(Seconds span) {
        for (; span > 0s; span -= kTestFrame) {
            Client(kVillain).Run([] { SendSome(4); });
            StepFrame();
            // Both flags stay set once they are true. The test reads them at the end to prove that
            // the commands really reached units and were not all turned down early.
            hadSoldier = hadSoldier || std::ranges::count(Match().soldierPool, false, &PlayerState::aiControlled) > 0;
            hadZombie = hadZombie || std::ranges::any_of(Match().zombiePool, &EnemyState::controlledByPlayer);
            // A failed assertion here ends only Abuse, not the test that called it.
            for (const auto& soldier : Match().soldierPool) ASSERT_TRUE(IsFinite(soldier->Position()));
            for (const auto& zombie : Match().zombiePool)
                ASSERT_TRUE(IsFinite(zombie->Position()) && zombie->hp > -1e9f);
        }
    }

    void ExpectTheOthersPlayOn() {
        // The value is set on the host alone. If the honest client shows about 77 after 1.5 s, it
        // is still being served.
        CountDown::time = 77;
        Advance(1.5s);
        // The host's units are counted before the lambda goes to the client. Two may be missing
        // there, for units that have just come or gone.
        Client(kHonest).Run([units = Match().LivingUnits()] {
            ASSERT_TRUE(IsConnected());
            EXPECT_NEAR(CountDown::time, 77, 2);
            EXPECT_FALSE(Match().playerStatsArray.empty());
            EXPECT_GE(std::ssize(Scene::FindComponents<UnitBody>()), units - 2);
        });
    }

    bool hadSoldier = false;
    bool hadZombie = false;
};

TEST_F(HostileClient, EveryCommandOfTheHubIsTried) {
    const auto isHubCommand = [](const net::RemoteCall* call) {
        return call->className == "NetworkPlayerCtrl" && call->direction == net::Direction::ToHost;
    };
    EXPECT_EQ(std::ranges::count_if(net::AllRemoteCalls(), isHubCommand), std::ssize(kEveryCommand));
}

TEST_F(HostileClient, ExtremeValuesInEveryStateLeaveTheMatchRunning) {
    // Sandbox checks no loadout, so the villain's soldiers live to take its commands.
    Host({.mode = Rules::Preset::Sandbox, .clients = 2, .quiet = true});
    const std::uint32_t villain = Join(kVillain).NetId();
    Join(kHonest);
    const Hub& hub = HubOf(kVillain);
    // The first round of abuse comes before the villain has any unit or role.
    Abuse(3s);

    // Some commands work only for the MVP or only with infection on. Granting both gets the nasty
    // values past those first checks.
    Match().mvpNetID = villain;
    RulesMenu::singleton->infection = true;
    for (int life = 0; life < 12; ++life) {
        // The high hp keeps the zombie alive through the abuse, and twelve lives go through the
        // six kinds twice.
        SpawnZombie({.at = WayPoint(0) + Vector3(3, 0, 0), .hp = 100000, .damage = 1, .speed = 4, .kind = life % 6});
        // Now and then no soldier is on offer, and the villain takes a zombie.
        if (life % 4 != 3) {
            Match().replacingController = SpawnSoldier({.at = WayPoint(0)});
            Match().replacingPlayer = villain;
        }
        Abuse(5s);
        Match().RemoveAllUnits();
        Match().ResetAdItemTypes();
        // Goes on while the units are being removed, so that commands also meet dead or vanishing
        // ones.
        Abuse(1.5s);
    }
    // An open connection also shows that four commands per frame do not count as a flood.
    EXPECT_TRUE(hub.Owner().IsOpen() && hadSoldier && hadZombie) << "Not all of the abuse reached a unit";

    // The commands are then tried on the victory screen and once more after the round is reset.
    OwnHub().ToAll<&Hub::RpcSyncWaveCompleteUI>(WaveManager::kVictory);
    Abuse(3s);
    WaveManager::waveManagerScript->ResetRound();
    Abuse(3s);
    ExpectTheOthersPlayOn();
}

TEST_F(HostileClient, AFloodGetsItsSenderDropped) {
    Host({.clients = 2});
    // Keeps the connection and not the hub, which need not outlive the dropped player.
    const net::Connection villain = Join(kVillain).Owner();
    Join(kHonest);
    EXPECT_TRUE(AdvanceUntil(
        [&] {
            // Sends nothing once the client has noticed the drop, since there is then no host to
            // send to.
            Client(kVillain).Run([] { SendSome(IsConnected() ? 1000 : 0); });
            return !villain.IsOpen();
        },
        5s));
    ExpectTheOthersPlayOn();
}

}  // namespace
