#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "framework/core/dialog_box_data.h"

class Button;
class InputField;
class Label;

namespace Lattice::MasterServer {

/// Shows the dialogs that anyone raises, one at a time. Its object is the window, and starts inactive.
class DialogBoxUi : public Component {
public:
    /// Left, middle and right.
    Ref<Button> Button1, Button2, Button3;
    Ref<InputField> Input;
    Ref<Label> Text;

    /// Only the first call counts.
    void SubscribeToEvents();
    /// Waits its turn while another is shown. One without a message is passed over.
    void ShowDialog(DialogBoxData dialog);
    /// Goes on to the next dialog, if there is one.
    void CloseDialog();
    void OnLeftClick() { Answer(data.LeftButtonAction); }
    void OnMiddleClick() { Answer(data.MiddleButtonAction); }
    void OnRightClick();
    /// Hides the buttons and the input.
    void ResetAll();

    // Required of this class, though nothing in this program calls these.
    static void ShowError(std::string text);

private:
    void Display(DialogBoxData dialog);
    void Answer(const std::function<void()>& action);

    DialogBoxData data;
    std::deque<DialogBoxData> queue;
    bool hasSubscribedToEvents = false;
};

}  // namespace Lattice::MasterServer
