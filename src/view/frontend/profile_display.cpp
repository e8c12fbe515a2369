/*
 * Connects the stored profile with its widgets. The name travels both ways between an input field
 * and the store, while level and experience are only read, and drawn again when one of them
 * differs from the last values shown.
 */
#include "frontend/profile_display.h"

#include "engine/platform/application.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "match/data_base.h"

void NameSave::OnStart() {
    if (DataBase::playerName.empty()) DataBase::playerName = "No Name";
    Object().Get<InputField>()->placeholder->text = DataBase::playerName;
}

void NameSave::NameInput() {
    const auto field = Object().Get<InputField>();
    if (!field->Value().empty()) field->placeholder->text = DataBase::playerName = field->Value();
    if (DataBase::dataBaseScript) DataBase::dataBaseScript->Save();
}

void PlayerLevelDisplay::OnFrame() {
    const DataBase& store = *DataBase::dataBaseScript;
    if (store.GetPlayerExp() == currentExp && store.GetPlayerLevel() == currentLvl) return;
    currentExp = store.GetPlayerExp();
    currentLvl = store.GetPlayerLevel();
    playerLevel->text = fmt::format("Lv.{}", currentLvl);
    // With 50 of 200 points the share is 0.25 and the bar 44 wide. The clamp keeps it within its
    // full width.
    playerExp->size.x =
        Clamp01(static_cast<float>(currentExp) / static_cast<float>(store.GetTargetExp())) * kFullBarWidth;
}

void GetAppVersion::OnStart() {
    if (const auto label = Object().Get<Label>()) label->text = Application::Version();
}
