/*
 * Builds the account windows on one layer and connects each to its controller. Each builder makes
 * a dialog, adds the controller to its root, then fills in the controller's references and binds
 * the buttons to its methods. `Form` is a helper that lives only while a window is being built; it
 * links the inputs in the order in which they are made. `BuildAccountWindows` hands all the
 * windows to one `AuthUiController`, and links the login to the password reset once both exist.
 */
#include "content/online/online_windows.h"
#include "content/ui/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "frontend/online/account/auth_ui_controller.h"

namespace content {
namespace {

using namespace Lattice;
using ui::Node;

/// A window of inputs that Tab walks through.
class Form {
public:
    Form(Node layer, const char* name, const char* title) : window(ui::Dialog(layer, name, title)) {
        ui::AddCloseButton(window);
    }

    // The order of calls is the order of Tab: each new input becomes the `next` of the one before
    // it. The first has none before it, and nothing links the last one back to the first.
    Ref<InputField> Input(const char* name, const char* prompt) {
        const Ref<InputField> field = window.body.Input(prompt).Named(name);
        if (last) last->next = field;
        return last = field;
    }
    Ref<InputField> Secret(const char* name, const char* prompt) {
        // `Input` has just stored the new field in `last`, so that is the one returned.
        Input(name, prompt)->secret = true;
        return last;
    }
    /// Gives the window's controller its error line and its frame. The error line comes last, so that nothing moves as
    /// it grows.
    template <class Controller>
    Controller& Finish(Controller& controller) const {
        // Paragraphs are added at the end of the body, so call this after everything else has been
        // put into the window.
        controller.ErrorText = window.body.Paragraph("").Named("Error").FontSize(16).Tint(ui::kDanger);
        controller.Frame = window.body;
        return controller;
    }

    /// Enter in the last input presses it.
    template <class Owner>
    void Submit(const char* text, Owner& owner, void (Owner::*method)()) const {
        // Call it after the last input: Enter is bound to whichever one is `last` now, and without
        // any input `last` is null. Button and key call the same method of `owner`, which outlives
        // the form.
        window.body.Button(text, owner, method).Named("Submit").Primary();
        last->submitted.Add(owner, method);
    }

    const ui::Modal window;

private:
    Ref<InputField> last;
};

QuickAuthUi& BuildChoice(Node layer) {
    const ui::Modal window = ui::Dialog(layer, "QuickAuth", "Account", 420);
    // The only window that is activated here.
    window.root.Object().SetActive(true);
    auto& choice = window.root.Add<QuickAuthUi>();
    window.body.Button("Log in", choice, &QuickAuthUi::OnLoginClick).Named("Login").Primary();
    window.body.Button("Register", choice, &QuickAuthUi::OnRegisterClick).Named("Register");
    window.body.Button("Play as a guest", choice, &QuickAuthUi::OnGuestAccessClick).Named("Guest");
    return choice;
}

LoginUi& BuildLogin(Node layer) {
    Form form(layer, "Login", "Log in");
    auto& login = form.window.root.Add<LoginUi>();
    login.Username = form.Input("Username", "Username");
    login.Password = form.Secret("Password", "Password");
    // Made on the body and not through `Input`, so the chain of Tab passes it by.
    login.Remember = form.window.body.Toggle("Remember my name").Named("Remember");
    form.Submit("Log in", login, &LoginUi::OnLoginClick);
    // Added after the submit button, which leaves Enter in the password bound to the login.
    form.window.body.Button("I forgot my password", login, &LoginUi::OnPasswordForgotClick).Named("Forgot");
    return form.Finish(login);
}

RegisterUi& BuildRegistration(Node layer) {
    Form form(layer, "Register", "Register");
    auto& registration = form.window.root.Add<RegisterUi>();
    // Placed above the inputs, and handed to the controller together with them.
    registration.GuestNotice = form.window.body.Paragraph("You are playing as a guest. Log out to register.")
                                   .Named("GuestNotice")
                                   .FontSize(16)
                                   .Tint(ui::kCaution);
    registration.Username = form.Input("Username", "Username");
    registration.Email = form.Input("Email", "E-mail address");
    registration.Password = form.Secret("Password", "Password");
    registration.RepeatPassword = form.Secret("RepeatPassword", "Repeat the password");
    form.Submit("Register", registration, &RegisterUi::OnRegisterClick);
    return form.Finish(registration);
}

// Holds two steps in one window: asking for a code above the divider, using it below. Tab still
// runs through both, from the address straight to the code.
PasswordResetUi& BuildPasswordReset(Node layer) {
    Form form(layer, "PasswordReset", "Reset the password");
    auto& reset = form.window.root.Add<PasswordResetUi>();
    reset.Email = form.Input("Email", "E-mail address");
    // Sending a code has only this button; Enter is bound to the change of password, in the last
    // input.
    form.window.body.Button("Send me a code", reset, &PasswordResetUi::OnSendCodeClick).Named("SendCode");
    form.window.body.Divider();
    reset.ResetCode = form.Input("Code", "Code");
    reset.Password = form.Secret("Password", "New password");
    reset.PasswordRepeat = form.Secret("RepeatPassword", "Repeat the password");
    form.Submit("Change the password", reset, &PasswordResetUi::OnResetClick);
    return reset;
}

EmailConfirmUi& BuildEmailConfirmation(Node layer) {
    Form form(layer, "EmailConfirm", "Confirm e-mail");
    auto& confirmation = form.window.root.Add<EmailConfirmUi>();
    // The controller keeps this button as well as the input, unlike the other windows, whose
    // buttons are only bound to methods.
    confirmation.ResendButton =
        form.window.body.Button("Send me a code", confirmation, &EmailConfirmUi::OnResendClick).Named("Resend");
    confirmation.Code = form.Input("Code", "Code");
    // With a single input, the code is also the last one, so Enter in it confirms.
    form.Submit("Confirm", confirmation, &EmailConfirmUi::OnConfirmClick);
    return confirmation;
}

}  // namespace

AuthUiController& BuildAccountWindows(Node layer) {
    const Node root = layer.Layer("Accounts");
    // The controller sits on the layer that is the parent of all the windows, not on one of them.
    auto& accounts = root.Add<AuthUiController>();
    accounts.QuickAuthWindow = BuildChoice(root);
    accounts.LoginWindow = BuildLogin(root);
    accounts.RegisterWindow = BuildRegistration(root);
    accounts.PasswordResetWindow = BuildPasswordReset(root);
    accounts.EmailConfirmationWindow = BuildEmailConfirmation(root);
    // Has to wait until both windows are built. The login gets the window's object, not its
    // controller.
    accounts.LoginWindow->PasswordResetWindow = accounts.PasswordResetWindow->Object();
    return accounts;
}

}  // namespace content
