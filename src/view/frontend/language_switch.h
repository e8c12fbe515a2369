#pragma once

#include "frontend/languages.h"

/// Labels the text or dropdown on its object from the language table when it starts, and in the title scene again
/// whenever the language changes.
class LanguageSwitch : public Component {
public:
    /// The line of the label, or of each option. A negative one leaves its option as it is.
    std::vector<int> textIndex;
    /// Variants of one panel: the second for Simplified Chinese, the first for every other language.
    std::vector<Ref<SceneObject>> scrollRectText;
    bool waitForOneFrame = false;

    void SwitchLanguage();

private:
    void OnStart() override;
    Routine SwitchSoon();
};
