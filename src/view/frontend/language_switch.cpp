/*
 * Writes lines of the current language into the label or dropdown on the same object, and picks
 * the panel variant to show. SwitchLanguage does all of it and can be repeated, so the start and
 * the language event share it.
 */
#include "frontend/language_switch.h"

#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "frontend/title_scene_name.h"

void LanguageSwitch::OnStart() {
    if (Languages::singleton && Scene::CurrentName() == kTitleScene) {
        Languages::singleton->OnDropDownValueChanged.Add(*this, &LanguageSwitch::SwitchLanguage);
    }
    Run<&LanguageSwitch::SwitchSoon>();
}

Routine LanguageSwitch::SwitchSoon() {
    if (waitForOneFrame) co_await Wait(0s);
    SwitchLanguage();
}

void LanguageSwitch::SwitchLanguage() {
    const auto label = Object().Get<Label>();
    // A label uses the first entry alone, which must name a real line; negative entries are
    // skipped for dropdowns only.
    if (label && !textIndex.empty()) label->text = TextOf(static_cast<Line>(textIndex[0]));

    const auto dropdown = Object().Get<Dropdown>();
    // Entries pair with options by position, so a dropdown with another number of options is left
    // alone.
    if (dropdown && dropdown->options.size() == textIndex.size()) {
        for (std::size_t i = 0; i < textIndex.size(); ++i) {
            if (textIndex[i] >= 0) dropdown->options[i] = TextOf(static_cast<Line>(textIndex[i]));
        }
    }

    const auto& languages = Languages::singleton;
    const std::size_t shown = languages && languages->language == Languages::Language::SimplifiedChinese ? 1 : 0;
    for (std::size_t i = 0; i < scrollRectText.size(); ++i) scrollRectText[i]->SetActive(i == shown);
}
