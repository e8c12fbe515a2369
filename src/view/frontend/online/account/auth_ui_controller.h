#pragma once

#include <vector>

#include "frontend/online/account/account_windows.h"

namespace Lattice::MasterServer {

/// The choice between playing as a guest, logging in and registering. Whoever is logged in when it wakes is logged out.
class QuickAuthUi : public Component {
public:
    /// Looked up in the scene when unset.
    Ref<LoginUi> LoginWindow;
    Ref<RegisterUi> RegisterWindow;
    bool DeactivateOnLogIn = true;
    /// For a scene that shows it only on request, and yet wants it to wake at once.
    bool HideAtStart = false;

    /// Does nothing while someone is logged in or logging in.
    void OnGuestAccessClick();
    void OnLoginClick();
    void OnRegisterClick();

private:
    void OnWake() override;
    void OnStart() override;
};

/// Opens the account windows, and shows and hides objects as the user logs in and out.
class AuthUiController : public Component {
public:
    static inline Ref<AuthUiController> Instance;

    /// Looked up in the scene when unset.
    Ref<QuickAuthUi> QuickAuthWindow;
    Ref<LoginUi> LoginWindow;
    Ref<RegisterUi> RegisterWindow;
    Ref<PasswordResetUi> PasswordResetWindow;
    Ref<EmailConfirmUi> EmailConfirmationWindow;
    std::vector<Ref<SceneObject>> EnableObjectsOnLogIn, DisableObjectsOnLogout;
    /// Optional: labels for the user's name, and an object that only a registered user sees.
    std::vector<Ref<Label>> UsernameTexts;
    Ref<SceneObject> ForRegisteredUsers;
    /// Optional: what a guest sees whose account name the log-in window remembers, as after a match, which ends every
    /// log-in; its label's "{0}" is that name.
    Ref<Label> RememberedAccountNotice;
    std::string RememberedAccountText = "{0}";

    void ShowEmailConfirmationWindow() { EmailConfirmationWindow->Object().SetActive(true); }

    // Required of this class, though nothing in this program calls these.
    void ShowLoginWindow() { LoginWindow->Object().SetActive(true); }
    void ShowRegisterWindow() { RegisterWindow->Object().SetActive(true); }
    void ShowPasswordResetWindow() { PasswordResetWindow->Object().SetActive(true); }
    void LogOut();

private:
    void OnWake() override;
    void OnStart() override;
    void OnLoggedIn();
    void OnLoggedOut();
};

}  // namespace Lattice::MasterServer
