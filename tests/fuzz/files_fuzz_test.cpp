/*
 * Feeds damaged content to the readers of the player's save, the button layout and the advert
 * cool-downs. The save and the cool-downs pass through a real file in the data folder, while the
 * layout is parsed from memory. Apart from the layout's round trip, a test asks only that the
 * process and its log survive.
 */
#include <fstream>

#include "content/scenes/store.h"
#include "framework/core/security/crypto.h"
#include "frontend/ads/ads_cooldown.h"
#include "fuzz/fuzzer.h"
#include "match/data_base.h"
#include "match/player_data.h"
#include "player/hud_layout.h"
#include "support/engine_test.h"

namespace {

using FilesFuzz = EngineTest;

void Store(std::string_view name, const std::string& content) {
    std::ofstream(Files::InDataFolder(name), std::ios::binary) << content;
}

TEST_F(FilesFuzz, SaveFile) {
    AllowError("UserData.dat");
    Scene::Build([] { content::BuildStore(); });
    DataBase& store = *DataBase::dataBaseScript;
    // Goes on to use what was loaded, since a bad number may do its harm only when experience is
    // added and the level worked out.
    const auto load = [&](const std::string& file) {
        Store("UserData.dat", file);
        store.Load();
        store.Inital();
        store.AddPlayerExp(1999);
        store.CalculatePlayerlevel();
    };
    // The mutations go both over the file and, to get past its Base64, over the JSON inside.
    const std::string file = PlayerData{}.Encode();
    Fuzz("save_file", {InputOf(file), Lattice::Crypto::FromBase64(file).value()}, [&](const FuzzInput& input) {
        load(TextOf(input));
        load(Lattice::Crypto::ToBase64(input));
    });
}

TEST_F(FilesFuzz, ButtonLayout) {
    HUD layout;
    layout.positions.fill({100, 100, 0});
    layout.scales.fill(Vector3(1));
    Fuzz("button_layout", {InputOf(layout.ToJson())}, [](const FuzzInput& input) {
        const auto read = HUD::FromJson(TextOf(input));
        // Input may be refused, but a layout that was accepted must be readable again from its own
        // output.
        EXPECT_TRUE(!read || HUD::FromJson(read->ToJson()));
    });
}

TEST_F(FilesFuzz, AdvertCoolDowns) {
    const auto seed =
        InputOf(R"({"dataList":[{"id":"Exp","remainingHours":2.5}],"lastDateTime":"12/24/2026 18:30:00"})");
    Fuzz("advert_cool_downs", {seed}, [](const FuzzInput& input) {
        Store("AdsData.dat", TextOf(input));
        auto& coolDowns = Scene::Create("Ads").Add<AdsCooldown>();
        // The file is in place before this frame starts the component. Another frame follows its
        // destruction, so that the next input gets a fresh one.
        StepFrame();
        coolDowns.Refresh();
        coolDowns.Object().Destroy();
        StepFrame();
    });
}

}  // namespace
