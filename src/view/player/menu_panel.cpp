/*
 * Changes the count of open menus only when the panel's own state really flips.
 */
#include "player/menu_panel.h"

#include "match/data_base.h"

void ShowMenuPanel(SceneObject& panel, bool shown) {
    if (panel.ActiveSelf() == shown) return;
    DataBase::dataBaseScript->cursorMenus += shown ? 1 : -1;
    if (shown) panel.SetSiblingIndex(panel.Parent()->ChildCount());
    panel.SetActive(shown);
}
