// Every window of the title scene, in five languages and at two sizes.

#include "content/ui/ui.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "framework/core/dialog_box_data.h"
#include "framework/core/nexa.h"
#include "framework/core/nexa_dict_keys.h"
#include "frontend/languages.h"
#include "frontend/online/account/auth_ui_controller.h"
#include "frontend/online/chat/chat_ui.h"
#include "frontend/online/games_list_ui.h"
#include "frontend/online/multiplayer_connect.h"
#include "frontend/title_scene_name.h"
#include "gallery/gallery.h"
#include "support/widget_driver.h"

namespace {

using Language = Languages::Language;

// Looks the canvas up anew on each call, so a path is resolved in the scene that is loaded now.
// The result of Find is dereferenced unchecked: a root object named Canvas has to exist.
ui::Node At(std::string_view path) { return ui::Node(*Scene::Find("/Canvas"))[path]; }

void Click(std::string_view path) { At(path).Get<Button>().Click(); }

// The short wait lets the change made just before, such as a click or an opened window, reach the
// screen before the picture is taken.
void Snap(const std::string& name) {
    Advance(0.1s);
    gallery::SnapWindow(name);
}

// The picture is named after the object. The window ends up inactive even if it was active before,
// so a caller that needs it afterwards has to open it again, as is done with Register and
// CreateRoom.
void SnapAlone(SceneObject& window) {
    window.SetActive(true);
    Snap(window.name);
    window.SetActive(false);
}

// The steps build on each other: each panel is reached from the state the last one left, and the
// notices come late because the Military and Store tabs fill in some of their texts first.
void SnapMenus() {
    Snap("Title");
    for (const std::string tab : {"Play", "Military", "Store", "Settings", "Help"}) {
        Click("MainButtons/Tabs/" + tab);
        Advance(0.1s);
        if (tab == "Store") Click("Panels/Store/Sides/Shelf/M870");
        Snap(tab);
        if (tab == "Play") {
            // The map list open, over the buttons below it.
            ClickOn(ui::Node(*At("Panels/CreateGame").Object().FindDescendant("Map")));
            Snap("PlayMaps");
        }
        // These fill in the questions that are taken below.
        if (tab == "Military" || tab == "Store") {
            // Pressed only after the tab's own picture, which would otherwise have the question
            // over it. Closing all notices then clears the view for the next tab, while their
            // texts stay for the loop over the notices below.
            Click(tab == "Store" ? "Panels/Store/Sides/Counter/Buy" : "Panels/Military/Sides/Recruiting/Recruit");
            for (const auto& notice : At("Notices").Object().Children()) notice->SetActive(false);
        }
    }
    // Relies on Help being the last tab opened above, so that its panel is the one showing.
    for (const std::string page : {"Mercenary", "Commander", "MainMenu"}) {
        Click("Panels/Help/Tabs/" + page);
        Snap("Help" + page);
    }
    Click("MainButtons/Choices/LocalGame");
    Snap("Local");
    Click("Panels/LocalChoices/Back");
    Click("MainButtons/Choices/Inventory");
    for (const std::string page : {"Characters", "Equipment", "Tracers", "Other"}) {
        Click("Panels/Inventory/Panel/Tabs/" + page);
        Snap("Inventory" + page);
    }
    Click("Panels/Inventory/Panel/Header/Back");
    // A notice that shares a dimmer, the layer before it, is shown over it as in the game.
    Ref<SceneObject> dimmer;
    // The order of the children matters. A child without children of its own is taken as a dimmer
    // and remembered until the next such child. With a dimmer, a notice of alpha 0 and one of
    // alpha 1 in a row, the first is shown over the dimmer and the second without it.
    for (const auto& notice : At("Notices").Object().Children()) {
        if (notice->ChildCount() == 0) {
            dimmer = notice;
            continue;
        }
        // Once a dimmer has been seen, every later notice that has children needs a Graphic, as
        // its colour is read unchecked.
        const bool isDimmed = dimmer && notice->Get<Graphic>()->color.a == 0;
        if (isDimmed) dimmer->SetActive(true);
        SnapAlone(*notice);
        if (isDimmed) dimmer->SetActive(false);
    }
    for (const char* window : {"Panels/About", "Loading", "Exit"}) SnapAlone(At(window).Object());
}

void FillGamesList() {
    using namespace Lattice;
    std::vector<GameInfoPacket> games;
    for (const char* name : {"Night shift", "Last ones out", "No medics", "Friday horde"}) {
        // Read before the new entry is added, so the games count from 0 to 3. Game 1 is the one
        // with a password, and the last has 4 of 10 players.
        const int number = static_cast<int>(games.size());
        GameInfoPacket& game = games.emplace_back();
        // Assigns the whole packet, so the properties have to be set after it or they would be
        // lost.
        game = {.Name = name,
                .IsPasswordProtected = number == 1,
                .MaxPlayers = 4 + 2 * number,
                .OnlinePlayers = 1 + number};
        game.Properties[NexaDictKeys::MapName] = number % 2 == 0 ? "CoastalTown" : "Metro";
        game.Properties[NexaDictKeys::GameMode] = std::to_string(number);
        game.Properties[NexaDictKeys::GameDifficulty] = std::to_string(number % 3);
    }
    const ui::Node list = At("Panels/Online/GamesList");
    list.Get<GamesListUi>().Setup(games);
    // Comes after Setup, so that the click meets a list that already has its games.
    list.Get<GamesListUiItem>().OnClick();
    list.Get<ChatUi>().OnMessageReceived(
        {ChatMessagePacket::ChannelMessage, "Global", "Mara", "Anyone for Evacuation?"});
    list.Get<ChatUi>().OnMessageReceived(
        {ChatMessagePacket::PrivateMessage, "", "Theo", "The password is <b>raven</b>"});
}

// Has to run after SnapMenus: it hides the main buttons, which SnapMenus clicks, and does not
// bring them back.
void SnapOnlineWindows() {
    // There is no master, and it would close the games list for that.
    At("Panels/Online").Get<MultiplayerConnect>().SetEnabled(false);
    At("MainButtons").Hidden();
    SnapAlone(At("Panels/Online/Connecting").Object());
    for (const auto& window : At("Panels/Online/Accounts").Object().Children()) SnapAlone(*window);
    // Every check fails: the error lines grow below the button, which stays where it was.
    At("Panels/Online/Accounts/Register").Object().SetActive(true);
    Click("Panels/Online/Accounts/Register/Panel/Submit");
    Snap("RegisterErrors");
    At("Panels/Online/Accounts/Register").Object().SetActive(false);
    // Stays open to the end, since the windows that follow are its children and would not show
    // without it.
    At("Panels/Online/GamesList").Object().SetActive(true);
    FillGamesList();
    Snap("GamesList");
    // As a guest back from a match, whose account name is remembered.
    const ui::Node remembered = At("Panels/Online/GamesList/Account/Panel/Remembered");
    // The text comes from the controller at run time, so fmt cannot check it while compiling and
    // needs to be told so. It must hold a valid format string, or fmt throws.
    remembered.Get<Label>().text =
        fmt::format(fmt::runtime(Lattice::MasterServer::AuthUiController::Instance->RememberedAccountText), "mara");
    remembered.Object().SetActive(true);
    for (const std::string window : {"CreateRoom", "CreateProgress", "ConfirmReport", "Account"}) {
        SnapAlone(At("Panels/Online/GamesList/" + window).Object());
    }
    const ui::Node create = At("Panels/Online/GamesList/CreateRoom");
    create.Object().SetActive(true);
    // Gives the reopened window time to be laid out before the click on its map list.
    Advance(0.1s);
    ClickOn(ui::Node(*create.Object().FindDescendant("Map")));
    Snap("CreateRoomMaps");
    create.Object().SetActive(false);
    Lattice::Nexa::ShowDialog(Lattice::DialogBoxData::CreateTextInput(
        "Room is password protected. Please enter the password to proceed", {}));
    Snap("Dialog");
}

// Needs no title scene: it makes its own canvas. Icons are numbered from 0 up to Count, so Count
// has to stay last in the enum. Each 56 wide icon in a 76 wide cell leaves 10 on either side.
void SnapIcons() {
    const ui::Node canvas = ui::MakeCanvas(Scene::Create("Canvas"));
    const ui::Node grid = ui::Panel(canvas, "Icons").Stretch().Column().AddGrid("Grid", {76, 76});
    for (int icon = 0; icon < static_cast<int>(ui::Icon::Count); ++icon) {
        grid.Fill("Cell", ui::kCard).Icon(static_cast<ui::Icon>(icon), 56).Centered();
    }
    Snap("");
}

const gallery::Area title([] {
    gallery::Add("title/icons", SnapIcons);
    for (const auto& [code, language] : {std::pair{"en", Language::English},
                                         {"fr", Language::French},
                                         {"ru", Language::Russian},
                                         {"ja", Language::Japanese},
                                         {"zh", Language::SimplifiedChinese}}) {
        for (const int height : {540, 1080}) {
            gallery::Add(fmt::format("title/{}{}", code, height), [language, height] {
                // Multiplying first keeps the division exact: 540 * 16 / 9 is 960 and 1080 gives
                // 1920. With 16 / 9 worked out first, integer division would make the window
                // square.
                gallery::Resize(height * 16 / 9, height);
                LoadScene(kTitleScene);
                Advance(1s);
                // The dropdown counts its entries from 0 and sits one below the enum, so the
                // language with value 1 is entry 0. It is set before any picture, so that all
                // windows appear in that language.
                At("Panels/Settings")
                    .Object()
                    .FindDescendant("Language")
                    ->Get<Dropdown>()
                    ->SetValue(static_cast<int>(language) - 1);
                SnapMenus();
                SnapOnlineWindows();
            });
        }
    }
});

}  // namespace
