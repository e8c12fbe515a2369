#pragma once

#include "content/scenes/catalog.h"
#include "engine/platform/settings.h"
#include "frontend/languages.h"
#include "frontend/line.h"
#include "frontend/title_scene_name.h"
#include "match/data_base.h"
#include "support/engine_test.h"
#include "support/widget_driver.h"

/// The real title scene without a window, worked through the input layer.
class Title : public EngineTest {
protected:
    Title() { content::RegisterScenes(); }

    static DataBase& Store() { return *DataBase::dataBaseScript; }
    static bool Shows(std::string_view path) { return WidgetAt(path).Object().IsActive(); }

    static void Visit() {
        LoadScene(kTitleScene);
        Advance(0.3s);
    }

    /// As a new run of the program would: nothing survives but the files.
    static void Restart() {
        for (const auto& root : Scene::Roots()) root->Destroy();
        StepFrame();
        Visit();
    }

    /// Clicks the button at `index` of a notice, counted from the left.
    static void Answer(const std::string& notice, int index = 0) {
        ClickOn(WidgetAt(notice + "/Panel/Buttons").Object().Child(index));
    }
};
