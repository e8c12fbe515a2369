#pragma once

#include "engine/platform/application.h"
#include "engine/scene/component.h"

// Each deactivates its object when it starts on the platforms that its name says.

class HideExceptIOS : public Component {
private:
    void OnStart() override { Object().SetActive(Application::CurrentPlatform() == Platform::IPhone); }
};

class HideInMoblie : public Component {
private:
    void OnStart() override { Object().SetActive(!Application::IsPhone()); }
};

class HideInPC : public Component {
private:
    void OnStart() override { Object().SetActive(Application::IsPhone()); }
};
