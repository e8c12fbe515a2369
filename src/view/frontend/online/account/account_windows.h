#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/lattice.h"

class Button;
class InputField;
class Label;
class Toggle;
class Widget;

/// Confirms the account's e-mail address with the code that was sent to it.
class EmailConfirmUi : public Component {
public:
    Ref<Button> ResendButton;
    Ref<InputField> Code;

    void OnConfirmClick();
    /// Once for each log-in, unless it fails.
    void OnResendClick();

private:
    void OnWake() override;
};

namespace Lattice::MasterServer {

/// The argument of the `RestoreLoginForm` event.
struct LoginFormData {
    std::string Password;
    std::string Username;
};

class LoginUi : public Component {
public:
    Ref<InputField> Username, Password;
    /// Keeps the name for the next run; never the password.
    Ref<Toggle> Remember;
    Ref<Label> ErrorText;
    Ref<SceneObject> PasswordResetWindow;
    /// What is centred when the window is shown; the window's own rectangle when unset.
    Ref<Widget> Frame;
    std::string RememberPrefKey = "nexa.auth.remember";
    std::string UsernamePrefKey = "nexa.auth.username";

    void OnLoginClick();
    void OnPasswordForgotClick() { PasswordResetWindow->SetActive(true); }
    /// The name that the window keeps for the next log-in; empty while remembering is off.
    std::string RememberedName() const;

private:
    void OnWake() override;
    void OnStart() override { RestoreRememberedValues(); }
    void OnEnable() override;
    void RestoreRememberedValues();
    bool ValidateInput();
    void HandleRemembering();
};

class RegisterUi : public Component {
public:
    Ref<InputField> Username, Email, Password, RepeatPassword;
    Ref<Label> ErrorText, GuestNotice;
    /// What is centred when the window is shown; the window's own rectangle when unset.
    Ref<Widget> Frame;

    void OnRegisterClick();

private:
    void OnWake() override;
    void OnEnable() override;
    void UpdateGuestNotice();
    bool ValidateInput();
    void OnSuccess();
};

/// Sets a new password with a code that is sent by e-mail.
class PasswordResetUi : public Component {
public:
    Ref<InputField> Email, ResetCode, Password, PasswordRepeat;

    void OnSendCodeClick();
    void OnResetClick();

private:
    /// Trimmed and in lower case; empty when it cannot be an address.
    std::string Address() const;
};

}  // namespace Lattice::MasterServer
