/*
 * Hides the help, then marks play as started and lowers `cursorMenus` once.
 */
#include "player/help_ui.h"

#include "match/data_base.h"
#include "match/data_temp.h"

void HelpUI::OnStart() {
    soldierHelp->SetActive(false);
    if (std::exchange(hasClick, true)) return;
    DataTemp::dataTemp->hasStarted = true;
    --DataBase::dataBaseScript->cursorMenus;
}
