/*
 * Builds the lobby window and the window that creates a lobby. LobbyUi receives templates for
 * teams and members, its property component one for dropdown rows and its chat one for lines, so
 * the builder makes the frame and the rows come later, as the lobby's contents call for them. The
 * static functions above fill one object each and keep no state, which is why they can be handed
 * over as templates directly.
 */
#include "content/online/lobby_windows.h"

#include "content/ui/notices.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"
#include "frontend/online/lobby/lobby_chat_ui.h"
#include "frontend/online/lobby/lobby_create_ui.h"
#include "frontend/online/lobby/lobby_prop_controllers_ui.h"
#include "frontend/online/lobby/lobby_ui.h"

namespace content {
namespace {

using namespace Lattice;
using ui::Icon;
using ui::Node;

void BuildMemberRow(SceneObject& object) {
    const Node row = Node(object).Background(ui::kWell).Height(36).Pad(12, 6).Row();
    auto& user = row.Add<LobbyUserUi>();
    user.Username = row.Text("").Grow();
    user.Username->markup = true;
    // The badge is the background and the label is stretched over it, so colour and word can
    // change separately while the size stays fixed and the names end at the same place.
    const Node badge = row.Fill("Ready", ui::kFaint, ui::kCornerRadius).Size(104, 24);
    user.ReadyBackground = badge;
    user.ReadyText = badge.Text("").FontSize(ui::kSmallestSize).Bold().Stretch().Aligned(Align::Center);
}

// Makes the frame of one team. Its members go into the column kept as UsersLayoutGroup, which is
// empty at first and lies below the header.
void BuildTeamPanel(SceneObject& object) {
    const Node panel = Node(object).Background(ui::kCard).Pad(10).Column(6);
    auto& team = panel.Add<LobbyTeamUi>();
    const Node header = panel.AddRow("Header").Height(30);
    team.Header = header;
    team.TeamName = header.Text("").Bold().Grow();
    team.JoinButton = header.Button("Join", team, &LobbyTeamUi::OnJoinClick).Named("Join").Size(104, 30);
    team.UsersLayoutGroup = panel.AddColumn("Members", 4);
}

void BuildPropertyRow(SceneObject& object) {
    const Node row = Node(object).Row();
    auto& controller = row.Add<LobbyPropController>();
    controller.Label = row.Text("").Grow();
    // The dropdown starts without options, but its handler is connected at once, so changes reach
    // the controller from the start.
    controller.Dropdown = row.Dropdown({}).Width(170).OnChange(controller, &LobbyPropController::OnValueChanged);
}

LobbyChatUi& BuildChat(Node parent) {
    const Node box = parent.AddColumn("Chat", 6).Grow();
    auto& chat = box.Add<LobbyChatUi>();
    const Node lines = box.AddColumn("Messages").Background(ui::kWell).Pad(10, 6).Grow();
    // Scroll returns the node that takes the lines, which is what the chat needs for adding them;
    // the setting below is made on the node around it.
    chat.MessagesList = lines.Scroll("Lines", 0, 1);
    lines.Get<ScrollView>().followsEnd = true;
    chat.MessageTemplate = {"Line", [](SceneObject& line) {
                                Node(line).Add<Label>().wraps = true;
                                Node(line).FontSize(16);
                            }};
    const Node bar = box.AddRow("Bar", 6);
    chat.InputField = bar.Input("Say something").Named("Input").Grow();
    bar.IconButton(Icon::Send).Named("Send").OnClick(chat, &LobbyChatUi::OnSendClick);
    return chat;
}

}  // namespace

LobbyUi& BuildLobbyWindow(Node layer) {
    const ui::Modal window = ui::Dialog(layer, "Lobby", "", 1080, 660);
    // Full opacity, so that what lies behind the window does not show through.
    window.body.Tint(ui::kPanel.WithAlpha(1));
    auto& lobby = window.root.Add<LobbyUi>();
    lobby.LobbyName = window.header["Title"];
    lobby.LobbyType = window.header.Text("").Tint(ui::kAccent).Bold();
    lobby.PlayerCount = window.header.Caption("");

    // The height of 466 is given to this row and to both columns in it. Change the three together,
    // or the teams and the chat no longer end level.
    const Node sides = window.body.AddRow("Sides", 22).Aligned(Align::Start, Align::Start).Height(466);
    lobby.TeamsLayoutGroup = sides.AddColumn("Left").Grow().Height(466).Scroll("Teams", 0, 8);
    lobby.TeamTemplate = {"Team", BuildTeamPanel};
    lobby.UserTemplate = {"Member", BuildMemberRow};

    const Node right = sides.AddColumn("Right").Size(420, 466);
    const Node controls = right.AddColumn("Properties", 6);
    // The component must be stored before the two lines below, which reach it through this field.
    // The column that holds it is also the group for its rows.
    lobby.PropControllers = controls.Add<LobbyPropControllersUi>();
    lobby.PropControllers->PropertiesGroup = controls;
    lobby.PropControllers->ControllerTemplate = {"Property", BuildPropertyRow};
    lobby.Chat = BuildChat(right);

    window.body.Spacer();
    const Node footer = window.body.AddRow("Footer");
    // The text serves as the node's name too, so rewording a button also changes the name by which
    // it can be found.
    const auto button = [&](const char* text, void (LobbyUi::*action)()) {
        return footer.Button(text, lobby, action).Named(text).Size(160, 46);
    };
    button("Leave", &LobbyUi::OnLeaveClick).WithIcon(Icon::Exit);
    // This text grows, so it takes the space between Leave on the left and the other buttons, and
    // pushes those to the right edge.
    lobby.GameStatus = footer.Text("").Named("Status").Tint(ui::kCaution).Aligned(Align::Center).Grow();
    const Node ready = button("Ready", &LobbyUi::OnReadyClick).WithIcon(Icon::Check);
    lobby.ReadyButton = ready;
    // The tick is the button's icon, looked up by name, so it exists only because WithIcon was
    // called above.
    lobby.ReadyButtonTick = ready["Icon"].Tint(ui::kGood);
    lobby.StartButton = button("Start", &LobbyUi::OnStartGameClick).Primary();
    lobby.PlayButton = button("Play", &LobbyUi::OnPlayClick).WithIcon(Icon::Play).Primary();
    return lobby;
}

LobbyCreateUi& BuildLobbyCreateWindow(Node layer) {
    const ui::Modal window = ui::Dialog(layer, "CreateLobby", "New lobby", 520);
    ui::AddCloseButton(window);
    auto& create = window.root.Add<LobbyCreateUi>();
    create.Name = window.body.Field("Name").Input().Named("Name").Grow(2);
    // The name set below must fit: "My lobby" has 8 of the 24 characters.
    create.Name->characterLimit = 24;
    create.Name->SetValue("My lobby");
    create.TypeDropdown = window.body.Field("Type").Dropdown({}).Named("Type").Grow(2);
    create.MapDropdown = window.body.Field("Map").Dropdown({}).Named("Map").Grow(2);
    window.body.Button("Create", create, &LobbyCreateUi::OnCreateClick).Named("Create").Primary();
    return create;
}

}  // namespace content
