// The shipped program in a real window, played with real keys and clicks.

#include <regex>

#include "content/scenes/catalog.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/widget.h"
#include "frontend/title_scene_name.h"
#include "match/data_base.h"
#include "support/engine_test.h"
#include "support/ports.h"
#include "support/program.h"
#include "support/virtual_display.h"

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr int kFragGrenade = 1;
/// Generous, because the software driver shares the machine with other tests.
constexpr Seconds kPatience = 400s;

Vector2 MiddleOf(std::string_view path) { return Scene::Find(path)->Get<Widget>()->ScreenRect().Center(); }

/// Where things are on the screen, measured on a windowless copy of the same scenes.
struct Places {
    Places() {
        Screen::width = kWidth;
        Screen::height = kHeight;
        Settings::Override(fmt::format("network.port = {}\nnetwork.discovery_port = {}", FreePort(), FreePort()));
        content::RegisterScenes();
        LoadScene(kTitleScene);
        // The program starts from this save file.
        DataBase::dataBaseScript->graphicsLevel = 0;
        DataBase::dataBaseScript->equipmentS = kFragGrenade;
        DataBase::dataBaseScript->Save();

        const std::string create = "/Canvas/Panels/CreateGame/";
        toSoloSurvival = {MiddleOf("/Canvas/MainButtons/Choices/LocalGame"),
                          MiddleOf("/Canvas/Panels/LocalChoices/Create")};
        for (const char* choice : {"Sides/Choices/Mode", "Sides/Choices/Solo"}) {
            toSoloSurvival.push_back(MiddleOf(create + choice));
            toSoloSurvival.push_back(Scene::Find<Dropdown>(create + choice)->RowRect(1).Center());
        }
        toSoloSurvival.push_back(MiddleOf(create + "Buttons/Start"));
        quit = MiddleOf("/Canvas/MainButtons/Choices/Quit");
        confirmQuit = Scene::Find("/Canvas/Exit")
                          ->GetAllInChildren<Control>(Inactive::Include)
                          .back()
                          ->Object()
                          .Get<Widget>()
                          ->ScreenRect()
                          .Center();

        DataBase::dataBaseScript->networkInfo.isServer = true;
        LoadScene("Isolated");
        deploy = MiddleOf("/Player/Canvas/WeaponAllocateMenu/Menu/Panel/Footer/Apply");
        leave = MiddleOf("/Player/Canvas/ExitPanel/Panel/Row/Leave");
        LoadScene(kTitleScene);
    }

    std::vector<Vector2> toSoloSurvival;
    Vector2 deploy, leave, quit, confirmQuit;
};

class FirstMatch : public EngineTest {
protected:
    void Click(Vector2 place) const { display.Click(RoundToInt(place.x), kHeight - RoundToInt(place.y)); }

    /// Does `action` again and again until the game has said something that matches.
    bool RepeatUntil(const std::string& pattern, const std::function<void()>& action) const {
        const std::regex wanted(pattern);
        const auto said = [&] { return std::regex_search(game.Output(), wanted); };
        return WaitFor([&] { return said() || (action(), WaitFor(said, 0.5s)); }, kPatience);
    }

    const Places places;
    const VirtualDisplay display{folder, kWidth, kHeight};
    Program game{{.folder = folder,
                  .settings = fmt::format(
                      "window.width = {}\nwindow.height = {}\nnetwork.port = {}\nnetwork.discovery_port = {}", kWidth,
                      kHeight, FreePort(), FreePort()),
                  .environment = display.Environment()}};
};

TEST_F(FirstMatch, FromTheTitleThroughASoloKillAndOutAgain) {
    ASSERT_TRUE(game.WaitForOutput("Scene: MainMenu", kPatience));
    for (const Vector2& place : places.toSoloSurvival) Click(place);
    ASSERT_TRUE(game.WaitForOutput("Scene: Isolated", kPatience));
    ASSERT_TRUE(RepeatUntil("Playing a soldier", [&] { Click(places.deploy); }));

    // It cannot see, so it aims at the ground ahead and lets the zombies come into its shots and grenades.
    display.Send({"mousemove_relative", "0", "400", "click", "3"});
    ASSERT_TRUE(RepeatUntil("kills: [1-9]", [&] {
        display.Send({"mousemove_relative", "300", "0", "mousedown", "1", "sleep", "0.2", "mouseup", "1"});
        const std::size_t said = game.Output().size();
        for (const char* key : {"g", "Tab", "Tab"}) display.Press(key);
        // The score board logs when it opens. Waiting for that keeps keys from piling up in a slow game.
        std::ignore = WaitFor([&] { return game.Output().size() > said; }, 20s);
    }));

    ASSERT_TRUE(RepeatUntil("Scene: Isolated[^]*Scene: MainMenu", [&] {
        display.Press("Escape");
        Click(places.leave);
    }));
    EXPECT_TRUE(WaitFor(
        [&] {
            Click(places.quit);
            Click(places.confirmQuit);
            return game.WaitForExit(2s).has_value();
        },
        kPatience));
    EXPECT_EQ(game.WaitForExit(), 0);
    EXPECT_THAT(game.Output(), testing::Not(testing::ContainsRegex("[Ee]rror")));
}

}  // namespace
