/*
 * Keeps one weapon button highlighted and its object's name in `selectedGun`; the grenade buttons
 * are only ever hidden here, not shown again.
 */
#include "player/gun_select.h"

#include "engine/ui/button.h"
#include "frontend/menu_colors.h"
#include "match/data_base.h"
#include "player/control/player_control.h"

namespace {

constexpr char kFirstGun[] = "UMP45";

}  // namespace

bool GunSelect::HasGrenade() {
    return DataBase::dataBaseScript->grenadeTemp > 0 && DataBase::dataBaseScript->equipment != 0;
}

void GunSelect::OnStart() {
    // The button highlighted by the scene is kept, so that GunSelectRefresh can return to it.
    lastGunTemp = lastGun;
    selectedGun = kFirstGun;
    if (!HasGrenade()) HideItems();
}

void GunSelect::SelectGun(Ref<SceneObject> gun) {
    // Compared by name, so choosing the same weapon twice changes nothing.
    if (lastGun && gun->name == lastGun->name) return;
    selectedGun = gun->name;
    Highlight(gun);
}

void GunSelect::GunSelectRefresh() {
    selectedGun = kFirstGun;
    Highlight(lastGunTemp);
}

void GunSelect::Highlight(Ref<SceneObject> gun) {
    // The old button is reset before `lastGun` moves on; an empty `gun` leaves nothing
    // highlighted.
    if (lastGun) lastGun->Get<Button>()->SetColor(kIdleEntryColor);
    lastGun = gun;
    if (lastGun) lastGun->Get<Button>()->SetColor(kChosenColor);
}

void GunSelect::ShowGunSelect() {
    if (uiDisplay) uiDisplay->SetActive(true);
}

void GunSelect::CompleteSelect() {
    if (uiDisplay) uiDisplay->SetActive(false);
}

void GunSelect::ItemRefresh() {
    if (!PlayerControl::soldierControlled || !HasGrenade()) HideItems();
}

void GunSelect::HideItems() {
    for (const auto& item : {item01, item02})
        if (item) item->SetActive(false);
}
