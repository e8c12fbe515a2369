// In every language, every text of the title's windows and of the match's display fits its place and the screen, and
// on the smallest screen they are made for no text is too small to read.

#include "combat/object_pool.h"
#include "content/combat/weapon_table.h"
#include "content/scenes/catalog.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/render/overlay.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fonts.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/scroll_view.h"
#include "frontend/language_switch.h"
#include "frontend/shop/store_menu.h"
#include "frontend/title_scene_name.h"
#include "match/data_base.h"
#include "player/chat_manager.h"
#include "player/record_board.h"
#include "player/soldier_status.h"
#include "player/world_marker.h"
#include "support/engine_test.h"
#include "support/ports.h"

namespace {

/// A screen of 540 lines, and the least size of a text on it, in pixels.
constexpr int kSmallWidth = 960, kSmallHeight = 540;
constexpr float kSmallestText = 12;

/// The smallest text drawn so far, in pixels.
struct Smallest {
    float pixels = std::numeric_limits<float>::infinity();
    std::string where;
};

void ExpectFits(Label& label, Smallest& smallest) {
    const auto widget = label.Object().Get<Widget>();
    Overlay overlay;
    Painter painter(overlay);
    painter.UseSpaceOf(label.Object());
    label.Draw(painter, widget->LocalRect());
    EXPECT_FALSE(label.IsCutOff()) << label.text << " at " << label.Object().Path();
    EXPECT_FALSE(label.SplitsWord()) << label.text << " at " << label.Object().Path();
    // What code writes later may be long, and shrink as far as the label lets it.
    const bool blank = label.text.find_first_not_of(' ') == std::string::npos;
    const float size = blank ? std::min(label.fontSize, label.minFontSize) : label.DrawnFontSize();
    constexpr float kProbe = 100;
    const float pixels = size * painter.ToPixels({{0, 0}, {0, kProbe}}).Height() / kProbe;
    if (pixels < smallest.pixels) smallest = {pixels, fmt::format("'{}' at {}", label.text, label.Object().Path())};
    if (blank || label.Object().GetInParent<ScrollView>()) return;
    const Rect drawn = painter.ToPixels(widget->LocalRect());
    EXPECT_EQ(drawn.Intersection({{}, Screen::Size()}), drawn) << label.text << " at " << label.Object().Path();
}

/// Checks what is shown below `object`, and then each hidden part of it in turn.
void CheckShown(SceneObject& object, Canvas& canvas, Smallest& smallest) {
    for (const auto& relabelled : object.GetAllInChildren<LanguageSwitch>()) relabelled->SwitchLanguage();
    canvas.LayOut();
    for (const auto& label : object.GetAllInChildren<Label>()) ExpectFits(*label, smallest);
    for (const auto& dropdown : object.GetAllInChildren<Dropdown>()) {
        for (const std::string& option : dropdown->options) {
            dropdown->caption->text = dropdown->shown ? dropdown->shown(option) : option;
            ExpectFits(*dropdown->caption, smallest);
        }
    }
    for (const auto& widget : object.GetAllInChildren<Widget>(Inactive::Include)) {
        SceneObject& part = widget->Object();
        if (&part == &object || part.ActiveSelf() || !part.Parent()->IsActive()) continue;
        // A hidden column is a page, which is shown in place of its neighbours.
        auto replaced = part.Parent()->Children();
        std::erase_if(replaced,
                      [&](auto other) { return widget->flow != Widget::Flow::Column || !other->ActiveSelf(); });
        for (const bool shown : {true, false}) {
            for (const auto& other : replaced) other->SetActive(!shown);
            part.SetActive(shown);
            if (shown) CheckShown(part, canvas, smallest);
        }
    }
}

/// Puts on the match's canvas one of each pooled part that play shows there, as play shows it.
std::vector<WorldMarker> ShowPooledParts() {
    std::vector<WorldMarker> markers(3);
    for (int i = 0; const char* pool : {"CheckPointUI", "GateUI", "ZombieNorHP"}) {
        markers[i++].Take(pool, "/Player/Canvas/BaseUI");
    }
    const auto put = [](const char* pool, Ref<SceneObject> parent, float scale) {
        const auto part = ObjectPool::Named(pool)->GetObject();
        part->SetParent(parent, SceneObject::Keep::LocalPlace);
        part->SetLocalScale(Vector3(scale));
        part->SetActive(true);
    };
    // A name over another player is shown at half its size, as markers are.
    put("PlayerNameUI", Scene::Find("/Player/Canvas/PlayerNames"), 0.5f);
    put("PlayerElementUI", Scene::FindComponent<RecordBoard>(Inactive::Include)->playerElementContent, 1);
    ChatManager::singleton->ShowMessage("Theo", "They are coming round the back");
    return markers;
}

/// On the platform `kind`, with the screen of 540 lines.
void OnSmallestScreen(const char* kind) {
    Settings::Override(fmt::format("platform.kind = '{}'\nnetwork.port = {}\nnetwork.discovery_port = {}", kind,
                                   FreePort(), FreePort()));
    content::RegisterScenes();
    Screen::width = kSmallWidth;
    Screen::height = kSmallHeight;
}

class Fitting : public EngineTest, public testing::WithParamInterface<const char*> {};

TEST_P(Fitting, EveryTextInEveryLanguage) {
    OnSmallestScreen(GetParam());
    for (const auto& [scene, path] : {std::pair{kTitleScene, "/Canvas"}, {"Isolated", "/Player/Canvas"}}) {
        LoadScene(scene);
        DataBase::dataBaseScript->networkInfo.isServer = true;
        Advance(0.2s);
        const auto pooled = scene == kTitleScene ? std::vector<WorldMarker>() : ShowPooledParts();
        // Price tags are written when the store is first shown; a discount's tag is the longer one.
        for (const auto& tag : Scene::FindComponents<GunInfo>(Inactive::Include)) tag->Discount(0.55f);
        for (int language = 1; language <= static_cast<int>(Languages::Language::Portuguese); ++language) {
            Languages::singleton->language = static_cast<Languages::Language>(language);
            Languages::singleton->LoadLanguage();
            ASSERT_TRUE(Fonts::HasGlyph(U'A'));
            Smallest smallest;
            CheckShown(*Scene::Find(path), *Scene::Find<Canvas>(path), smallest);
            EXPECT_GE(smallest.pixels, kSmallestText - 0.01f) << "language " << language << ": " << smallest.where;
        }
    }
}

// The display names the weapon in hand below its ammunition.
TEST_P(Fitting, EveryWeaponNameInTheDisplay) {
    OnSmallestScreen(GetParam());
    LoadScene("Isolated");
    Advance(0.2s);
    Label& name = *Scene::FindComponent<SoldierStatus>(Inactive::Include)->weaponName;
    name.Object().Parent()->SetActive(true);
    Scene::Find<Canvas>("/Player/Canvas")->LayOut();
    Smallest smallest;
    for (const auto& weapon : content::WeaponTable()) {
        name.text = weapon.key;
        ExpectFits(name, smallest);
    }
    EXPECT_GE(smallest.pixels, kSmallestText - 0.01f) << smallest.where;
}

Rect OnScreen(SceneObject& object) {
    Overlay overlay;
    Painter painter(overlay);
    painter.UseSpaceOf(object);
    return painter.ToPixels(object.Get<Widget>()->LocalRect());
}

bool Overlap(const Rect& a, const Rect& b) {
    const Rect both = a.Intersection(b);
    return both.Width() > 0 && both.Height() > 0;
}

class DisplayLayout : public EngineTest {};

// With all the actions of a soldier, or of an observer who may edit, shown at once, no button or caption runs into
// another, into the health and weapon plates, or into the buttons at the top.
TEST_F(DisplayLayout, TheActionsLeaveTheCornersFree) {
    OnSmallestScreen("desktop");
    LoadScene("Isolated");
    Advance(0.2s);
    SceneObject& display = *Scene::Find("/Player/Canvas");
    const std::vector<const char*> soldier{"Keys/Aim",      "Keys/Fire1",          "Keys/Reload",     "Keys/SwitchGun",
                                           "Keys/Grenade",  "Keys/Obstacle",       "Keys/Flashlight", "Editing/Freeze",
                                           "Editing/Rules", "Editing/SelfDestruct"};
    const std::vector<const char*> observer{"Keys/Flashlight", "Editing/SpawnMenu", "Editing/Place",
                                            "Editing/Delete",  "Editing/Freeze",    "Editing/Rules"};
    for (const auto& [actions, plated] : {std::pair{soldier, true}, {observer, false}}) {
        std::vector<Ref<SceneObject>> fixed{display.Find("GeneralButtons")}, chips;
        for (const char* plate : {"SoldierUI/Health", "SoldierUI/Gun"}) {
            display.Find(plate)->SetActive(plated);
            if (plated) fixed.push_back(display.Find(plate));
        }
        for (const auto& chip : display.Find("Controls/Keys")->Children()) chip->SetActive(false);
        for (const auto& chip : display.Find("Controls/Editing")->Children()) chip->SetActive(false);
        for (const char* action : actions) {
            chips.push_back(display.Find(fmt::format("Controls/{}", action)));
            chips.back()->SetActive(true);
        }
        Scene::Find<Canvas>("/Player/Canvas")->LayOut();

        std::vector<std::pair<Rect, std::string>> taken;
        for (const auto& part : fixed) taken.emplace_back(OnScreen(*part), part->Path());
        // A caption of two lines keeps off the bottom edge as far as the plates do.
        const float lowest = OnScreen(*display.Find("SoldierUI/Health")).min.y - 1;
        for (const auto& chip : chips) {
            for (const Ref<SceneObject>& part : {chip, chip->Find("Text")}) {
                const Rect rect = OnScreen(*part);
                for (const auto& [other, name] : taken)
                    EXPECT_FALSE(Overlap(rect, other)) << part->Path() << " on " << name;
                EXPECT_GE(rect.min.y, lowest) << part->Path();
                taken.emplace_back(rect, part->Path());
            }
        }
    }
}

// A list of maps, open, hides none of the buttons below it.
TEST_F(DisplayLayout, AnOpenListOfMapsLeavesTheButtonsClear) {
    OnSmallestScreen("desktop");
    LoadScene(kTitleScene);
    Advance(0.2s);
    for (const auto& [window, button] : {std::pair{"Panels/CreateGame", "Buttons/Back"},
                                         {"Panels/Online/GamesList/CreateRoom", "Panel/Buttons/Create"}}) {
        SceneObject& shown = *Scene::Find(fmt::format("/Canvas/{}", window));
        for (auto part = Ref(shown); part; part = part->Parent()) part->SetActive(true);
        Scene::Find<Canvas>("/Canvas")->LayOut();
        const Dropdown& maps = *shown.FindDescendant("Map")->Get<Dropdown>();
        const Rect first = maps.RowRect(0);
        const float bottom = first.max.y - first.Height() * maps.listStyle.mostRowsInView;
        EXPECT_GT(bottom, OnScreen(*shown.Find(button)).max.y) << window;
        EXPECT_GT(maps.options.size(), maps.listStyle.mostRowsInView) << window;
    }
}

// In every language, on the smallest screen and on one of another shape, each header of the score board stands an em
// and a half clear of the next, so that no two read as one.
TEST_F(DisplayLayout, TheScoreBoardsHeadersStandApart) {
    OnSmallestScreen("desktop");
    // Which makes the languages.
    for (const std::string_view scene : {std::string_view(kTitleScene), std::string_view("Isolated")}) {
        LoadScene(scene);
        DataBase::dataBaseScript->networkInfo.isServer = true;
        Advance(0.2s);
    }
    const RecordBoard& board = *Scene::FindComponent<RecordBoard>(Inactive::Include);
    board.recordBoard->SetActive(true);
    SceneObject& titles = *board.recordBoard->FindDescendant("Titles");
    for (const auto& [width, height] : {std::pair{kSmallWidth, kSmallHeight}, {1024, 768}}) {
        Screen::width = width;
        Screen::height = height;
        for (int language = 1; language <= static_cast<int>(Languages::Language::Portuguese); ++language) {
            Languages::singleton->language = static_cast<Languages::Language>(language);
            Languages::singleton->LoadLanguage();
            for (const auto& relabelled : titles.GetAllInChildren<LanguageSwitch>()) relabelled->SwitchLanguage();
            Scene::Find<Canvas>("/Player/Canvas")->LayOut();
            // Where the words of the header before end, in pixels.
            std::optional<float> wordsEnd;
            for (const auto& label : titles.GetAllInChildren<Label>()) {
                Overlay overlay;
                Painter painter(overlay);
                painter.UseSpaceOf(label->Object());
                const Rect rect = label->Object().Get<Widget>()->LocalRect();
                label->Draw(painter, rect);
                const Rect drawn = painter.ToPixels(rect);
                const float pixelsPerUnit = drawn.Width() / rect.Width();
                const float words = label->DrawnWidth() * pixelsPerUnit;
                const float begin = label->alignX == Align::End ? drawn.max.x - words : drawn.min.x;
                if (wordsEnd) {
                    EXPECT_GE((begin - *wordsEnd) / pixelsPerUnit, 1.5f * label->fontSize - 0.01f)
                        << label->text << " in language " << language << " on " << width << "x" << height;
                }
                wordsEnd = begin + words;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Platforms, Fitting, testing::Values("desktop", "android"));

}  // namespace
