/*
 * Gives the online tests their shared widget paths and the steps for taking a dialog and opening
 * the games list.
 */
#pragma once

#include "framework/core/nexa.h"
#include "framework/services/nexa_client.h"
#include "frontend/title_test.h"

inline const std::string kGames = "Panels/Online/GamesList";
inline const std::string kActions = kGames + "/Panel/Footer/Actions/";
inline const std::string kAccounts = "Panels/Online/Accounts/";

/// The message of the dialog that comes up, which it dismisses.
inline std::string TakeDialog() {
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing dialog comes
    // back as text and fails the caller's comparison.
    if (!WaitFor([] { return WidgetAt("Dialogs/Dialog").Object().IsActive(); })) return "(no dialog)";
    const std::string message = TextIn(WidgetAt("Dialogs/Dialog/Panel/Message"));
    ClickOn("Dialogs/Dialog/Panel/Buttons/Right");
    return message;
}

inline void OpenGamesList() {
    ClickOn("MainButtons/Choices/Multiplayer");
    // A visible list is not enough: the log-in must be complete and the busy window gone before a
    // test clicks on.
    ASSERT_TRUE(WaitFor([] {
        return WidgetAt(kGames).Object().IsActive() && Lattice::Nexa::Client().Auth.IsLoggedIn() &&
               !WidgetAt("Dialogs/Busy").Object().IsActive();
    }));
}
