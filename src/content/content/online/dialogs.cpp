/*
 * Builds the small pieces that report on the connection: the dialog box, the loading indicator, a
 * status badge and the server overlay. Each builder lays out nodes, adds the component that drives
 * them and stores the nodes in its fields, so the texts start out empty where the component has to
 * supply them. BuildDialogs ties the first two together through a NexaUi on their common root.
 */
#include "content/online/online_windows.h"
#include "content/ui/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "frontend/line.h"
#include "frontend/online/connection_status.h"
#include "frontend/online/dialog_box_ui.h"
#include "frontend/online/loading_ui.h"
#include "frontend/online/moving_widgets.h"
#include "frontend/online/nexa_hud.h"
#include "frontend/online/nexa_ui.h"

namespace content {
namespace {

using namespace Lattice;
using ui::Node;

DialogBoxUi& BuildDialogBox(Node layer) {
    const ui::Notice window = ui::AddNotice(layer, "Dialog", "Notice", " ");
    auto& dialog = window.root.Add<DialogBoxUi>();
    dialog.Text = window.message;
    dialog.Input = window.root["Panel"].Input();
    // The input was added to the panel last, so it has to be moved up. If the buttons are at index
    // 2 and the input at 3, the input takes 2 and the buttons slide to 3, which puts it between
    // message and buttons.
    dialog.Input->Object().SetSiblingIndex(window.buttons.Object().SiblingIndex());
    // Submitting the text does the same as the right button, the primary one.
    dialog.Input->submitted.Add(dialog, &DialogBoxUi::OnRightClick);
    dialog.Button1 = window.buttons.Button("", dialog, &DialogBoxUi::OnLeftClick).Named("Left").Grow();
    dialog.Button2 = window.buttons.Button("", dialog, &DialogBoxUi::OnMiddleClick).Named("Middle").Grow();
    dialog.Button3 = window.buttons.Button("", dialog, &DialogBoxUi::OnRightClick).Named("Right").Primary().Grow();
    return dialog;
}

LoadingUi& BuildLoadingIndicator(Node layer) {
    const Node panel = ui::Panel(layer, "Busy").Hidden().Centered().Pad(24, 18).Row(16);
    panel.Icon(ui::Icon::Spinner, 30).Tint(ui::kAccent).Add<RotatingImageUi>();
    auto& loading = panel.Add<LoadingUi>();
    loading.ItemsGroup = panel.AddColumn("Lines", 4).Aligned(Align::Start);
    loading.ItemTemplate = {"Line",
                            [](SceneObject& line) { line.Add<LoadingUiItem>().Message = Node(line).Row().Text(""); }};
    return loading;
}

}  // namespace

void BuildDialogs(Node layer) {
    const Node root = layer.Layer("Dialogs");
    auto& glue = root.Add<NexaUi>();
    // The indicator's panel starts hidden, but the NexaUi that refers to it is on the root, which
    // is not hidden with it.
    glue.Loading = BuildLoadingIndicator(root);
    glue.DialogBox = BuildDialogBox(root);
}

Node BuildStatusBadge(Node row) {
    const Node badge = row.AddRow("Status", 6);
    auto& status = badge.Add<ClientConnectionStatusUi>();
    status.Image = badge.Icon(ui::Icon::Disc, 10);
    status.Text = badge.Caption("");
    return badge;
}

void BuildServerHud(Node layer) {
    const Node panel = ui::Panel(layer, "ServerHud")
                           .Pad(12)
                           .Width(280)
                           .At(ui::kTopLeft, {ui::kMargin, -ui::kMargin})
                           .Fadable()
                           .Column(4);
    panel.Add<NexaUiDestroyer>();
    panel.Add<Draggable>();
    auto& hud = panel.Add<NexaHud>();
    const Node top = panel.AddRow("Top");
    hud.VersionText = top.Text("").Bold().Grow();
    top.IconButton(ui::Icon::Menu, 28).OnClick(hud, &NexaHud::ToggleFullWindow);

    const auto line = [](Node parent, const char* text = "") { return parent.Text(text).FontSize(ui::kCaptionSize); };
    hud.MasterRunning = line(panel, "Master server is running").Tint(ui::kGood);
    hud.SpawnersText = line(panel);
    // Object and text are the same node here, as for the rooms below, so switching the object off
    // takes the text with it.
    hud.Spawners = hud.SpawnersText->Object();
    hud.RoomsText = line(panel);
    hud.Rooms = hud.RoomsText->Object();
    const Node connection = panel.AddColumn("Connection", 4);
    // Both connection lines are in one column, so they can be shown or hidden together.
    hud.MasterConnection = connection;
    hud.ConnectionStatusText = line(connection);
    hud.ConnectionPermissionsText = line(connection);
    hud.Disclaimer = panel.Caption("For diagnosis only");
}

}  // namespace content
