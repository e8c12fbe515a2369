// The title scene of the shipped program in a real window, worked with real clicks and keys.

#include "content/scenes/catalog.h"
#include "engine/platform/screen.h"
#include "engine/ui/dropdown.h"
#include "frontend/title_scene_name.h"
#include "match/data_base.h"
#include "match/player_data.h"
#include "support/engine_test.h"
#include "support/online_service.h"
#include "support/virtual_display.h"
#include "support/widget_driver.h"

namespace {

constexpr Seconds kPatience = 300s;

/// Places are measured on a windowless copy of the scene in this process.
class TitleWindow : public EngineTest {
protected:
    TitleWindow() {
        content::RegisterScenes();
        LoadScene(kTitleScene);
        // The program starts from this save file.
        DataBase::dataBaseScript->graphicsLevel = 0;
        // Has to happen before Start, and it also gives Saved a file to read from the beginning.
        DataBase::dataBaseScript->Save();
    }

    void Start(const std::string& settings = {}) {
        game.emplace(Program::Options{.folder = folder, .settings = settings, .environment = display.Environment()});
        // Clicks are sent only after this line, when the title is up to receive them.
        ASSERT_TRUE(game->WaitForOutput("Ads Initialized", kPatience));
    }

    // Widgets measure height from the bottom and the display from the top: on a screen 480 high,
    // 100 becomes 380. The height is read at each click, so it follows a resize.
    void Click(Vector2 place) const { display.Click(RoundToInt(place.x), Screen::height - RoundToInt(place.y)); }
    void Click(std::string_view path) const { Click(CenterOf(WidgetAt(path))); }
    static ui::Node Below(std::string_view path, const char* name) {
        return *WidgetAt(path).Object().FindDescendant(name);
    }

    // The first click opens the list in the program. The row's place comes from the copy in this
    // process, whose own list is never opened.
    void Pick(ui::Node dropdown, int option) const {
        Click(CenterOf(dropdown));
        Click(dropdown.Get<Dropdown>().RowRect(option).Center());
    }

    PlayerData Saved() const { return PlayerData::Decode(Files::Read(folder / "UserData.dat").value()).value(); }

    const VirtualDisplay display{folder, Screen::width, Screen::height};
    // Declared after the display so that the program is destroyed first and never outlives the
    // screen it draws on.
    std::optional<Program> game;
};

TEST_F(TitleWindow, AButtonADropdownAndAnInputFieldWorkBeforeAndAfterAResize) {
    Start();
    Click("MainButtons/Tabs/Settings");
    // For these dropdowns row 0 means on and row 1 off, so this choice is saved as false and the
    // one for AutoFire below as true.
    Pick(Below("Panels/Settings", "Blood"), 1);
    ASSERT_TRUE(WaitFor([this] { return !Saved().bloodyD; }, kPatience));

    // The copy in this process is resized along with the real window; otherwise the places
    // measured from here on would belong to the old layout.
    Screen::width = 1000;
    Screen::height = 480;
    display.Send({"search", "--name", "^Cordon$", "windowsize", "--sync", "1000", "480", "sleep", "1"});
    Pick(Below("Panels/Settings", "AutoFire"), 0);
    Click("MainButtons/Profile/NameRow/Name");
    // Text is sent only once the program has opened its entry.
    EXPECT_TRUE(WaitFor([this] { return Saved().autoFireD; }, kPatience));
    // The surplus letter is there to be deleted: "Marax" less one letter must be saved as "Mara",
    // which tests typing, erasing and confirming together.
    display.Send({"sleep", "1", "type", "Marax"});
    display.Press("BackSpace");
    display.Press("Return");
    EXPECT_TRUE(WaitFor([this] { return Saved().playerNameD == "Mara"; }, kPatience));

    Click("MainButtons/Choices/Inventory");
    Click("Panels/Inventory/Panel/Tabs/Equipment");
    Click("Panels/Inventory/Panel/Pages/Equipment/Item2/Buttons/Equip");
    EXPECT_TRUE(WaitFor([this] { return Saved().equipmentD == 2; }, kPatience));
}

TEST_F(TitleWindow, MultiplayerLeadsToAMatchOnASpawnedGameServer) {
    OnlineService service(folder / "service");
    Start(service.Settings());
    Click("MainButtons/Choices/Multiplayer");
    ASSERT_TRUE(game->WaitForOutput("Logged in as Guest", kPatience));

    const std::string games = "Panels/Online/GamesList";
    Click(games + "/Panel/Footer/Actions/Create");
    Pick(Below(games + "/CreateRoom", "Mode"), 1);
    Click(CenterOf(Below(games + "/CreateRoom", "RoomName")));
    display.Send({"sleep", "2", "type", "Night shift"});
    display.Press("Return");

    // A separate guest asks the master for the list, so the match is confirmed from outside the
    // program under test.
    OnlineGuest watcher(service);
    ASSERT_TRUE(WaitFor(
        [&] {
            const auto listed = watcher.FindGames();
            // The list may still be empty at first, so that is checked before its first entry. One
            // online player means that the program has reached the game server, not merely created
            // the room.
            return !listed.empty() && listed[0].OnlinePlayers == 1;
        },
        kPatience));
    EXPECT_TRUE(game->WaitForOutput("Scene: Isolated"));
    EXPECT_EQ(watcher.FindGames().at(0).MaxPlayers, 6);
}

}  // namespace
