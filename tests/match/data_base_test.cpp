/*
 * Checks how a player's profile is encoded, saved, loaded and replaced when it cannot be read. The
 * tests go through the one live DataBase, which is also reachable through a static pointer, and
 * compare it with UserData.dat in the test's folder. Some state, such as the player name, is
 * static and so outlives a store. Levels, skins and experience are checked across simulated
 * restarts, and one test kills a forked copy of the program amid its saves.
 */
#include "match/data_base.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/platform/application.h"
#include "framework/core/security/crypto.h"
#include "match/player_data.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

std::string ToBase64(std::string_view text) {
    return Lattice::Crypto::ToBase64(Lattice::Bytes(text.begin(), text.end()));
}

class ProfileStore : public EngineTest {
protected:
    /// As a new run of the program would.
    static DataBase& Start() {
        // A store added while another lives is removed, as ASecondStoreChangesNothing shows, so
        // the old one has to be gone before the new one is made.
        if (DataBase::dataBaseScript) DataBase::dataBaseScript->Object().Destroy();
        StepFrame();
        return Scene::Create("DataBase").Add<DataBase>();
    }
    // Reads the disk and not the live store, so a change that was never saved does not show up
    // here.
    PlayerData Saved() const { return PlayerData::Decode(Files::Read(file).value()).value(); }

    const Files::Path file = folder / "UserData.dat";
};

TEST(SaveFile, IsCompactJsonInBase64) {
    // The values are picked for their spelling: ë stays plain UTF-8, the quotes are escaped, and
    // 0.1f is written as 0.1 and not with the digits of its nearest double.
    const PlayerData data{
        .playerNameD = "Zoë \"Z\"", .playerLevelRamdomD = -5, .sensitivityD = 0.1f, .dataHashD = "id"};
    EXPECT_EQ(data.Encode(),
              ToBase64(R"({"playerNameD":"Zoë \"Z\"","playerLevelRamdomD":-5,"playerLevelCorrectD":0,)"
                       R"("playerExpRandomD":0,"playerExpCorrectD":0,"autoFireD":false,"soundD":true,"showFpsD":false,)"
                       R"("bloodyD":true,"blockChatD":false,"graphicsLevelD":1,"sensitivityD":0.1,"maxFpsValueD":1,)"
                       R"("alreadySetMaxFpsD":false,"languageD":0,"roundTypeD":0,"humanSkinD":1,"equipmentD":0,)"
                       R"("dataHashD":"id"})"));
}

TEST_F(ProfileStore, TheFirstStartWritesAProfileThatTheNextOneFinds) {
    DataBase& first = Start();
    EXPECT_EQ(first.GetPlayerLevel(), 0);
    EXPECT_TRUE(Saved().alreadySetMaxFpsD);
    const std::string id = Saved().dataHashD;
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));

    // Level 0 costs 200 points, so 250 give level 1 with 50 left over.
    first.AddPlayerExp(250);
    first.maxFpsValue = 3;
    first.humanSkin = 4;  // On trial, so not saved.
    first.Save();

    const DataBase& second = Start();
    EXPECT_EQ(second.GetPlayerLevel(), 1);
    EXPECT_EQ(second.GetPlayerExp(), 50);
    EXPECT_EQ(second.dataHash, id);
    EXPECT_EQ(second.humanSkin, 1);
    EXPECT_EQ(Application::targetFrameRate, 120);
}

TEST_F(ProfileStore, MissingKeysKeepTheirDefaults) {
    // The absent alreadySetMaxFpsD falls back to false, and the stored frame rate choice of 0 ends
    // up as 1. A playerLevelCorrectD of 9 without its playerLevelRamdomD reads as level 0.
    Files::Replace(file, ToBase64(R"({"playerNameD":"Old","maxFpsValueD":0,"playerLevelCorrectD":9})"));
    const DataBase& store = Start();
    EXPECT_EQ(DataBase::playerName, "Old");
    EXPECT_TRUE(store.sound);
    EXPECT_EQ(store.maxFpsValue, 1);
    EXPECT_EQ(store.GetPlayerLevel(), 0);
}

TEST_F(ProfileStore, AnUndecodableFileIsKeptAside) {
    // One sample for each way to fail: no Base64, an empty file, JSON cut short, an array in place
    // of an object, a wrong type, a number too large for its field, and two level parts whose sum
    // overflows an int.
    const std::vector<std::string> damaged{"not base64!",
                                           "",
                                           ToBase64("{\"soundD\":"),
                                           ToBase64("[]"),
                                           ToBase64(R"({"soundD":"yes"})"),
                                           ToBase64(R"({"humanSkinD":300})"),
                                           ToBase64(R"({"playerLevelRamdomD":2147483647,"playerLevelCorrectD":1})")};
    for (const std::string& content : damaged) {
        Files::Replace(file, content);
        EXPECT_THAT(Start().availableItem, ElementsAre(1, 2, 3));
        EXPECT_FALSE(Saved().dataHashD.empty());
    }
    // The copies are compared by content in any order, since their names do not matter. All seven
    // must be there, so a later copy may not overwrite an earlier one.
    std::vector<std::string> keptAside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path() != file) keptAside.push_back(*Files::Read(entry.path()));
    }
    EXPECT_THAT(keptAside, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(ProfileStore, LevelsUnlockSkinsAndStopAtTheCap) {
    DataBase& store = Start();
    const auto skinsAfter = [&store](int levels) {
        store.AddPlayerLevel(levels);
        store.Save();
        store.ResetEquipData();
        return store.availableSkin;
    };
    // Skin 2 comes with level 10: nine levels are one short of it, and the next call adds the
    // missing one.
    EXPECT_THAT(skinsAfter(9), ElementsAre(1, 6));
    EXPECT_THAT(skinsAfter(1), ElementsAre(1, 2, 6));

    store.AddPlayerLevel(28);
    // The store is at level 38 by now (9 + 1 + 28). Leaving it costs 7800 points, and the other
    // 7999 are one short of the 8000 that level 39 costs.
    store.AddPlayerExp(7800 + 7999);
    EXPECT_EQ(store.GetPlayerLevel(), 39);
    // Level 40 is the cap, and the points beyond it are dropped instead of being kept as
    // experience.
    store.AddPlayerExp(100000);
    EXPECT_EQ(store.GetPlayerLevel(), 40);
    EXPECT_EQ(store.GetPlayerExp(), 0);
    EXPECT_THAT(skinsAfter(0), ElementsAre(1, 2, 3, 4, 5, 6));
}

// The saving copy says through a pipe which save has come back; that one at least must be on disk after the kill.
TEST_F(ProfileStore, AKillAmidSavesLosesNoFinishedSaveAndDamagesNothing) {
    DataBase& store = Start();
    DataBase::playerName = std::string(2000, '0');  // So that a save takes long enough to be caught midway.
    store.Save();
    int saves = 0;
    for (int round = 0; round < 100; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // Only the child enters this loop, and it stays there until it is killed. The parent's
        // copy of the name is untouched, because fork gave the child its own memory.
        for (int save = round * 1000; game == 0; ++save) {
            // Twelve padded digits replace twelve characters, so the name stays 2000 long and its
            // start tells which save wrote the file.
            DataBase::playerName.replace(0, 12, fmt::format("{:012}", save));
            store.Save();
            // _exit ends the child without running the exit handlers it inherited from the test
            // program.
            if (write(pipe[1], &save, sizeof save) != sizeof save) _exit(1);
        }
        // With its own write end still open, the parent would wait forever for the end of the pipe
        // in the draining loop below.
        close(pipe[1]);
        int finished = -1;
        // Blocks until the child's first save is done, so the kill never comes before there is
        // something to lose.
        const bool hasSaved = read(pipe[0], &finished, sizeof finished) == sizeof finished;
        // The delay runs through 0, 97, 194 and so on below 3000 microseconds, so that the kills
        // fall on different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 97 % 3000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ASSERT_TRUE(hasSaved);
        // Drains the numbers written before the kill; the last one read is the newest save known
        // to have returned.
        for (int save = 0; read(pipe[0], &save, sizeof save) == sizeof save;) finished = save;
        close(pipe[0]);
        // Numbers start at round * 1000, so a last number of 2004 in round 2 stands for five
        // saves.
        saves += finished - round * 1000 + 1;

        const auto saved = PlayerData::Decode(Files::Read(file).value_or(""));
        ASSERT_TRUE(saved) << "damaged by kill " << round;
        ASSERT_EQ(saved->playerNameD.size(), 2000u);
        // The file may be newer than the last number, as the kill can fall between a save and its
        // message.
        EXPECT_GE(std::stoi(saved->playerNameD.substr(0, 12)), finished) << "kill " << round;
    }
    Log::Info("{} saves came back before the 100 kills, and the last of each was kept", saves);
}

TEST_F(ProfileStore, ASecondStoreChangesNothing) {
    DataBase& first = Start();
    // The name is static, so a second store that loaded the file would replace it with the saved
    // one.
    DataBase::playerName = "Not saved yet";
    const Ref<DataBase> second = Scene::Create("Another").Add<DataBase>();
    StepFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(DataBase::dataBaseScript, &first);
    EXPECT_EQ(DataBase::playerName, "Not saved yet");
}

}  // namespace
