/*
 * Shows one dialog at a time, with up to three buttons and an optional input, and queues those
 * raised meanwhile. Whether the window is active decides if a new dialog is displayed or waits. A
 * click runs the dialog's action through Answer and then CloseDialog, which displays the next in
 * the queue or hides the window.
 */
#include "frontend/online/dialog_box_ui.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/core/events_channel.h"
#include "framework/core/nexa.h"
#include "frontend/online/window_basics.h"

namespace Lattice::MasterServer {
namespace {

void Offer(const Button& button, const std::string& text) {
    // ResetAll has just hidden the button, so the search has to include inactive objects.
    button.Object().GetInChildren<Label>(Inactive::Include)->text = text;
    button.Object().SetActive(!text.empty());
}

}  // namespace

void DialogBoxUi::ShowError(std::string text) { ShowMessage(std::move(text)); }

void DialogBoxUi::SubscribeToEvents() {
    if (std::exchange(hasSubscribedToEvents, true)) return;
    Nexa::Events().Subscribe(Nexa::EventNames::ShowDialogBox,
                             WhileAlive(*this, [this](const std::any& argument, const std::any&) {
                                 // The pointer form of any_cast gives null for another type, so
                                 // such an event is ignored instead of throwing.
                                 if (const auto* dialog = std::any_cast<DialogBoxData>(&argument)) ShowDialog(*dialog);
                             }));
}

void DialogBoxUi::ShowDialog(DialogBoxData dialog) {
    if (dialog.Message.empty()) return;
    if (Object().ActiveSelf()) return queue.push_back(std::move(dialog));
    Display(std::move(dialog));
}

void DialogBoxUi::Display(DialogBoxData dialog) {
    ResetAll();
    data = std::move(dialog);
    Text->text = data.Message;
    const bool hasButton = !(data.LeftButtonText + data.MiddleButtonText + data.RightButtonText).empty();
    Offer(*Button1, data.LeftButtonText);
    Offer(*Button2, data.MiddleButtonText);
    // A dialog with no captions at all still gets one button, so the player can leave it.
    Offer(*Button3, hasButton ? data.RightButtonText : "Close");
    Object().SetActive(true);
    BringToFront(Object());
    if (!data.ShowInput) return;
    Input->secret = data.InputIsSecret;
    Input->SetValue(data.DefaultInputText);
    Input->Object().SetActive(true);
    Input->Focus();
}

void DialogBoxUi::ResetAll() {
    for (const auto& button : {Button1, Button2, Button3}) button->Object().SetActive(false);
    Input->Object().SetActive(false);
}

void DialogBoxUi::OnRightClick() {
    Answer([this] {
        if (data.RightButtonAction) data.RightButtonAction();
        // Read before CloseDialog, which may display the next dialog and overwrite both the data
        // and the input.
        if (data.ShowInput && data.InputAction) data.InputAction(Input->Value());
    });
}

// The window is still active while the action runs, so a dialog raised by it joins the queue
// instead of replacing the data in use. An exception is logged and the dialog closes all the same,
// so the queue keeps moving.
void DialogBoxUi::Answer(const std::function<void()>& action) {
    try {
        if (action) action();
    } catch (...) {
        Log::CurrentException("a dialog's button");
    }
    CloseDialog();
}

void DialogBoxUi::CloseDialog() {
    if (queue.empty()) return Object().SetActive(false);
    Display(std::move(queue.front()));
    queue.pop_front();
}

}  // namespace Lattice::MasterServer
