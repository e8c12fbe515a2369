/*
 * Runs a hosted match, in some tests with one remote client, and checks what the host records and
 * announces: stats by network id, the choice of MVP and hero, chat lines, and the quota of advert
 * rewards. Credits recorded directly on the host's hub are read back at once. Requests sent with
 * ToHost, and chat lines, are looked at only after time has been advanced.
 */
#include "director/rules/rules_menu.h"
#include "director/wave_manager.h"
#include "engine/ui/label.h"
#include "frontend/ads/in_game_ads.h"
#include "support/chat_lines.h"
#include "support/hosted_match.h"
#include "units/enemy_state.h"
#include "units/player_state.h"

namespace {

using Hub = NetworkPlayerCtrl;
using Scores = HostedMatch;
using Chat = HostedMatch;
using Adverts = HostedMatch;
using testing::ElementsAre;

TEST_F(Scores, KillsAssistsAndHealingAreCreditedOnlyDuringAWave) {
    Host({.clients = 1, .quiet = true});
    const std::uint32_t helper = Join(0).NetId();
    const std::uint32_t dealer = OwnHub().NetId();
    HitCredit hit{
        .damageNetID = dealer, .assistID = helper, .reward = 7, .damage = 10, .stunTime = 1, .haveAssist = true};
    // All three hits of 10 count towards the 30 damage, but the expected 14 money and 2 kills come
    // from the two killing hits at a reward of 7 each.
    OwnHub().RecordDamageMsg(hit);
    hit.isKill = hit.isSpecialZ = hit.isHeadShoot = true;
    OwnHub().RecordDamageMsg(hit);
    // A dealer named as its own assistant earns no assist, and the helper keeps the single one
    // from the hit before.
    hit.assistID = dealer;
    OwnHub().RecordDamageMsg(hit);
    OwnHub().RecordHealData(helper, 4);
    // With the wave over, the same hit and healing must change nothing: damage stays 30 and not
    // 40, heal 4 and not 8.
    WaveManager::waveManagerScript->waveStarted = false;
    OwnHub().RecordDamageMsg(hit);
    OwnHub().RecordHealData(helper, 4);

    const PlayerStats& own = *Match().StatsOf(dealer);
    EXPECT_EQ(std::tuple(own.money, own.kill, own.assist, own.headShot, own.damage), std::tuple(14, 2, 0, 2, 30.f));
    EXPECT_EQ(DataTemp::GetTotalScore(own), 12);
    const PlayerStats& other = *Match().StatsOf(helper);
    EXPECT_EQ(std::tuple(other.money, other.assist, other.heal), std::tuple(3, 1, 4));
}

TEST_F(Scores, ANewRoundMakesTheBestPlayerMvpAndHero) {
    Host({.clients = 1, .quiet = true});
    Hub& best = Join(0);
    RulesMenu::singleton->heroAmount = 1;
    // Healing of 5 puts the client ahead of the host, which has done nothing, so the one hero has
    // to be the client.
    OwnHub().RecordHealData(best.NetId(), 5);
    Match().AddToBlackList(best.NetId());
    // The choice rests on the old round's stats although heal reads 0 afterwards, and having been
    // on the blacklist does not keep the client from being chosen.
    Match().ResetPlayerStats();
    Advance(1.2s);

    EXPECT_FALSE(OwnHub().isHero);
    EXPECT_TRUE(best.isHero);
    EXPECT_TRUE(Match().StatsOf(best.NetId())->isHero);
    EXPECT_EQ(Match().StatsOf(best.NetId())->heal, 0);
    EXPECT_TRUE(Match().blackList.empty());
    // The host's draw is passed in because Match() inside the lambda is the client's own copy.
    Client(0).Run(
        [](const std::vector<HeroItem>& drawn) {
            EXPECT_TRUE(OwnHub().isHero && OwnHub().isMVP);
            EXPECT_EQ(Match().heroItems, drawn);
            OwnHub().ToHost<&Hub::CmdGiveUpHero>();
        },
        Match().heroItems);
    Advance(0.2s);
    EXPECT_FALSE(best.isHero || Match().StatsOf(best.NetId())->isHero);
}

TEST_F(Chat, LinesAreCutLimitedAndCarryTheRecordedName) {
    Host({.clients = 1, .quiet = true});
    Join(0);
    const auto say = [this](const std::string& text) {
        // The client sends the name "Admin", yet the lines expected below carry "Client 0".
        Client(0).Run([](const std::string& line) { OwnHub().ToHost<&Hub::CmdPlayerSendChatMessage>("Admin", line); },
                      text);
        Advance(0.2s);
    };
    say(std::string(50, 'x'));
    say("second");
    Advance(9s);
    // The first two lines went out at about 0 s and 0.2 s. This one at 9.4 s is still dropped, and
    // the one at 10.6 s passes.
    say("too early");
    Advance(1s);
    say("third");
    EXPECT_THAT(ChatLines(), ElementsAre("Client 0: " + std::string(36, 'x'), "Client 0: second", "Client 0: third"));
}

TEST_F(Chat, InfectionsAreAnnouncedOnlyUnderThatRule) {
    Host({.quiet = true});
    const std::uint32_t own = OwnHub().NetId();
    Match().SendZombiePlayerKillingMessage(own, 0);
    RulesMenu::singleton->infection = true;
    // Neither a zero second id nor a first id that no player has gives a line, while a zero first
    // id with a known second one is shown as BOT.
    Match().SendZombiePlayerKillingMessage(0, 0);
    Match().SendZombiePlayerKillingMessage(own + 1000, own);
    Match().SendZombiePlayerKillingMessage(0, own);
    Advance(0.1s);
    EXPECT_THAT(ChatLines(), ElementsAre("BOT ☣ Player"));
}

TEST_F(Adverts, EachTypeWorksTwiceAndThreeInAllEachRound) {
    Host({.quiet = true});
    const EnemyState& zombie = SpawnZombie({.at = WayPoint(1)});
    PlayerState& soldier = SpawnSoldier({.at = WayPoint(0), .kind = 1});
    soldier.hp = 10;
    const auto use = [](std::initializer_list<const char*> types) {
        for (const char* type : types) OwnHub().ToHost<&Hub::CmdUseAdItemRequest>(type);
        Advance(0.1s);
    };
    // The third stun is refused because its type was used twice, and super_resistance because the
    // two stuns and the healing make three in all.
    use({"stun_zombies", "stun_zombies", "stun_zombies", "heal_all_human", "super_resistance"});
    EXPECT_EQ(zombie.hp, 98);
    EXPECT_EQ(soldier.hp, 40);
    EXPECT_FALSE(Match().AdsResistance);
    EXPECT_THAT(ChatLines(),
                ElementsAre("Player: Stun all zombies.", "Player: Stun all zombies.", "Player: Heal all humans."));

    Match().ResetAdItemTypes();
    use({"super_resistance"});
    Advance(2s);
    // Comes 2.1 s after the first use. The resistance must still hold 2.6 s after this second use
    // and be gone 3.6 s after it.
    use({"super_resistance"});
    Advance(2.5s);
    EXPECT_TRUE(Match().AdsResistance);
    Advance(1s);
    EXPECT_FALSE(Match().AdsResistance);
}

TEST_F(Adverts, EveryRequestIsAnsweredWithWhatIsLeft) {
    Host({.quiet = true});
    std::vector<std::string> answers;
    const Trackable listener;
    InGameAds::singleton->serverCallback.Add(listener, [&](const std::string& type, std::int16_t left) {
        answers.push_back(fmt::format("{} {}", type, left));
    });
    // An unknown type spends the quota too: two uses of junk are counted, the third is refused,
    // and "more" takes the last one. From then on the answer names "all" instead of the type.
    for (const char* type : {"junk", "junk", "junk", "more", "stun_zombies"})
        OwnHub().ToHost<&Hub::CmdUseAdItemRequest>(type);
    Advance(0.1s);
    EXPECT_THAT(answers, ElementsAre("junk 1", "junk 0", "junk 0", "all 0", "all 0"));
    EXPECT_THAT(ChatLines(), testing::IsEmpty());
    // Once the quota is spent, nothing that a client names is kept.
    EXPECT_THAT(OwnHub().AdItemTypes(), ElementsAre(testing::Key("junk"), testing::Key("more")));
}

}  // namespace
