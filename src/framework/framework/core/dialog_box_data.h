#pragma once

#include <functional>
#include <string>

#include "framework/core/lattice.h"

namespace Lattice::MasterServer {

/// A dialog to show: the argument of the `ShowDialogBox` event. A button without a text is hidden.
struct DialogBoxData {
    static DialogBoxData CreateInfo(std::string message) {
        DialogBoxData dialog;
        dialog.Message = std::move(message);
        return dialog;
    }
    static DialogBoxData CreateTextInput(std::string message, std::function<void(const std::string&)> onComplete,
                                         std::string rightButtonText = "OK") {
        auto dialog = CreateInfo(std::move(message));
        dialog.ShowInput = true;
        dialog.InputAction = std::move(onComplete);
        dialog.LeftButtonText = "Close";
        dialog.RightButtonText = std::move(rightButtonText);
        return dialog;
    }

    std::string DefaultInputText;
    /// Given the input's text when the right button is pressed.
    std::function<void(const std::string&)> InputAction;
    std::function<void()> LeftButtonAction;
    std::string LeftButtonText;
    std::function<void()> MiddleButtonAction;
    std::string MiddleButtonText;
    std::function<void()> RightButtonAction;
    std::string RightButtonText = "Close";
    bool ShowInput = false;
    /// The input hides what is typed.
    bool InputIsSecret = false;
    std::string Message;

    // Part of the framework's interface for its callers; nothing in this program calls these.
    static DialogBoxData CreateError(std::string message) { return CreateInfo(std::move(message)); }
};

}  // namespace Lattice::MasterServer
