/*
 * Plays the part of a user and of the renderer to check layout, input, drawing and text of the
 * widgets. The fixture makes a canvas on a screen of 1280 by 720. Input tests queue touches,
 * clicks or keys and drain them before they look at callbacks and values. Drawing tests collect
 * the triangles that Canvas::DrawAll puts into an Overlay, and text tests wrap a TextBlock and
 * compare its lines. Expected pixels have their origin at the bottom left, with y pointing up.
 */
#include "engine/platform/screen.h"
#include "engine/platform/utf8.h"
#include "engine/render/overlay.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/fonts.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/vector_art.h"
#include "support/engine_test.h"
#include "support/widget_driver.h"

namespace {

using testing::ElementsAre;
using ui::Node;

class Widgets : public EngineTest {
protected:
    // The canvas member is built before this body runs, so it has to follow a screen size that is
    // set after it was made. Screen is static, and without this a size set by one test would carry
    // over to the next.
    Widgets() {
        InputFeed::Reset();
        Resize(1280, 720);
    }

    static void Resize(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }

    // Gives left, bottom, width and height, rounded to whole pixels so that float error cannot
    // fail a comparison.
    static std::array<long, 4> PixelsOf(Node node) {
        const Rect rect = node.Widget().ScreenRect();
        return {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()),
                std::lround(rect.Height())};
    }

    // Draining after each step lets the widgets see press, move and release one after another. A
    // press and release in one go would leave no stretch in which a drag can be noticed.
    static void Drag(Vector2 from, Vector2 to) {
        InputFeed::TouchDown(1, from);
        DrainInput();
        InputFeed::TouchMove(1, to);
        DrainInput();
        InputFeed::TouchUp(1);
        DrainInput();
    }

    const Node canvas = ui::MakeCanvas(Scene::Create("Canvas"));
    int clicks = 0;
    const std::function<void()> count = [this] { ++clicks; };
};

// A line is a half-open range of indices into the block's characters. A blank at a break stays at
// the end of its line, while a newline belongs to no line.
std::vector<std::string> LinesOf(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const auto& line : block.lines) {
        std::u32string text;
        for (auto i = line.begin; i < line.end; ++i) text += block.characters[i].code;
        lines.push_back(Utf8::Encode(text));
    }
    return lines;
}

TEST_F(Widgets, AnchoredWidgetsFollowTheScreenAndStayWhereCodeMovesThem) {
    // From the top right: 1280 - 20 - 100 = 1160 and 720 - 10 - 40 = 670.
    const Node corner = canvas.Group("Corner").Size(100, 40).At(ui::kTopRight, {-20, -10});
    EXPECT_THAT(PixelsOf(corner), ElementsAre(1160, 670, 100, 40));
    // The height doubles while the width grows about 2.7 times, and the scale becomes 2. So x is
    // 3440 - 40 - 200 = 3200 and y is 1440 - 20 - 80 = 1340.
    Resize(3440, 1440);
    EXPECT_THAT(PixelsOf(corner), ElementsAre(3200, 1340, 200, 80));

    // The position places the widget's anchor corner, here its top right: 500 - 200 = 300 and 300
    // - 80 = 220. The z of 42 does not change the rectangle.
    corner.Object().SetPosition({500, 300, 42});
    EXPECT_THAT(PixelsOf(corner), ElementsAre(300, 220, 200, 80));
}

TEST_F(Widgets, FlowsShareTheirRoomAndFitTheirContent) {
    // Padding leaves 400 of the 440 for content. The height comes from the content: 20 + 50 + 10 +
    // 65 + 20 = 165, where 65 is two grid rows of 30 and their gap of 5.
    const Node column = canvas.AddColumn("Column", 10).Pad(20).Width(440).At(ui::kBottomLeft);
    const Node row = column.AddRow("Row", 10);
    row.Group("Fixed").Size(80, 50);
    const Node one = row.Group("One").Grow();
    // A hidden entry takes neither width nor a gap. So 400 - 80 - 2 * 10 = 300 is left to share,
    // 100 for One and 200 for Two.
    row.Group("Hidden").Width(500).Hidden();
    const Node two = row.Group("Two").Grow(2);
    // 120 is a least width: three cells with two gaps need 370 of the 400, four would need 495.
    // The three then widen to (400 - 10) / 3 = 130, and the fourth cell starts the second row.
    const Node grid = column.AddGrid("Grid", {120, 30}, 5);
    for (int i = 0; i < 4; ++i) grid.Group("Cell" + std::to_string(i));

    EXPECT_THAT(PixelsOf(column), ElementsAre(0, 0, 440, 165));
    EXPECT_THAT(PixelsOf(one), ElementsAre(110, 95, 100, 50));
    EXPECT_THAT(PixelsOf(two), ElementsAre(220, 95, 200, 50));
    EXPECT_THAT(PixelsOf(grid["Cell3"]), ElementsAre(20, 20, 130, 30));
}

TEST_F(Widgets, ThePointerReachesOnlyTheTopmostUsableControl) {
    const Node layer = canvas.Layer("Layer").Fadable();
    const Node button = layer.Button("Go", count).Width(200).Centered();
    // The dialog begins hidden, so the first click below still reaches the button.
    const ui::Modal window = ui::Dialog(canvas, "Window", "Title");
    auto& group = layer.Get<CanvasGroup>();
    // Compares with the count before the click, so a click that counted twice would fail as well
    // as one that was lost.
    const auto clickCounts = [&] {
        const int before = clicks;
        InputFeed::Click(CenterOf(button));
        DrainInput();
        return clicks == before + 1;
    };
    // Puts the old value back before returning, so each condition is tried alone. The field is a
    // reference of deduced type, which lets one helper serve both the flags and the float alpha.
    const auto blockedWhile = [&](auto& field, auto value) {
        const auto usual = std::exchange(field, value);
        const bool counted = clickCounts();
        field = usual;
        return !counted;
    };

    EXPECT_TRUE(clickCounts());
    EXPECT_TRUE(blockedWhile(button.Get<Button>().interactable, false));
    EXPECT_TRUE(blockedWhile(group.interactable, false));
    // A group faded out completely takes no clicks, even though it is still marked interactable.
    EXPECT_TRUE(blockedWhile(group.alpha, 0.0f));
    window.root.Object().SetActive(true);
    EXPECT_FALSE(clickCounts());
    window.root.Hidden();
    Input::CaptureMouse(true);
    EXPECT_FALSE(clickCounts());

    clicks = 0;
    Drag(CenterOf(button), {5, 5});
    EXPECT_EQ(clicks, 0) << "a finger that slides off does not click";
}

TEST_F(Widgets, FingersHoldButtonsTogetherAndAHiddenButtonIsReleased) {
    int held = 0;
    // The count rises on press and falls on release, so a missing release leaves it too high and a
    // doubled one too low.
    const auto holdable = [&](Vector2 place) {
        return canvas.RoundButton(ui::Icon::Fire, 100).At(place).OnPress([&] { ++held; }, [&] { --held; });
    };
    const Node left = holdable(ui::kBottomLeft);
    InputFeed::TouchDown(1, CenterOf(left));
    InputFeed::TouchDown(2, CenterOf(holdable(ui::kBottomRight)));
    DrainInput();
    EXPECT_EQ(held, 2);
    // Finger 1 is still down here. Hiding the button must release it, or whatever it drives would
    // stay held.
    left.Hidden();
    DrainInput();
    EXPECT_EQ(held, 1);
    // Lifts both fingers, but the hidden button was already released. A second release for it
    // would bring the count to -1.
    InputFeed::ReleaseAll();
    DrainInput();
    EXPECT_EQ(held, 0);
}

TEST_F(Widgets, ADropdownClampsAndNotifiesAtOnceOnlyOfAChange) {
    std::vector<ui::Words> options;
    for (int i = 0; i < 30; ++i) options.emplace_back(std::to_string(i));
    const Node node = canvas.Dropdown(options).At(ui::kBottom);
    auto& dropdown = node.Get<Dropdown>();
    std::vector<int> heard;
    dropdown.changed.Add([&](int index) { heard.push_back(index); });

    // The value starts at 0, so the first 0 is no change. 2 is heard once, 99 is clamped to the
    // last index 29, 50 clamps to 29 again and is not heard, and -4 becomes 0.
    for (const int index : {0, 2, 2, 99, 50, -4}) dropdown.SetValue(index);
    EXPECT_THAT(heard, ElementsAre(2, 29, 0));

    Choose(node, 21);
    EXPECT_EQ(dropdown.SelectedText(), "21");
    // Opens the list. The click on the button behind it closes the list without choosing, so the
    // fourth notice is the one from Choose.
    ClickOn(node);
    InputFeed::Click(CenterOf(canvas.Button("Behind", count).At(ui::kTopLeft)));
    DrainInput();
    EXPECT_FALSE(Dropdown::Open());
    EXPECT_EQ(clicks, 0) << "the click that closes a list does nothing else";
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(Widgets, AnInputFieldEditsByCharactersAndKeepsItsKeysToItself) {
    // This hotkey shares Escape with the field. It must stay quiet while the field is being
    // edited.
    canvas.Button("Quit", count).At(ui::kTop).Hotkey(Key::Escape);
    const Node node = canvas.Input().Centered();
    auto& field = node.Get<InputField>();
    field.characterLimit = 5;
    int submissions = 0;
    field.submitted.Add([&] { ++submissions; });

    // The newline is dropped and the limit counts characters, not bytes: a, я, 語, c and d fill the
    // five places, while e and f are lost.
    TypeInto(node, "aя\n語cdef");
    EXPECT_EQ(field.Value(), "aя語cd");
    // Two steps left put the caret before "c", Backspace takes 語, Home and Delete take "a", and
    // Enter submits "яcd".
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Enter}) TapKey(key);
    EXPECT_EQ(field.Value(), "яcd");
    EXPECT_EQ(submissions, 1);

    field.Focus();
    TapKey(Key::Backspace);
    // Escape brings back the text from before this edit and neither submits nor presses Quit. It
    // also ends the editing, so the next Escape reaches the button.
    TapKey(Key::Escape);
    EXPECT_EQ(field.Value(), "яcd");
    EXPECT_EQ(std::pair(submissions, clicks), std::pair(1, 0));
    TapKey(Key::Escape);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, DraggingAnEntryScrollsItsListButDraggingASliderDoesNot) {
    const Node list = canvas.AddColumn().Size(300, 200).Centered().Scroll("View");
    const Node slider = list.Slider(0, 10, true);
    const Node first = list.Button("First", count);
    for (int i = 0; i < 20; ++i) list.Button("More", count);
    const auto& view = canvas.Get<ScrollView>();

    // The slider keeps a drag that began on it. 400 pixels to the right push it to its maximum,
    // and the 80 upwards do not scroll the list.
    Drag(CenterOf(slider), CenterOf(slider) + Vector2(400, 80));
    EXPECT_EQ(slider.Get<Slider>().Value(), 10);
    EXPECT_EQ(view.Scrolled(), 0);
    // A drag that began on a button turns into scrolling, pixel for pixel, and the button gives up
    // its click.
    Drag(CenterOf(first), CenterOf(first) + Vector2(0, 150));
    EXPECT_FLOAT_EQ(view.Scrolled(), 150);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Pointers::At(CenterOf(first)).blocked) << "scrolled out of view";
}

TEST_F(Widgets, FilledPicturesCoverTheirShare) {
    auto& picture = canvas.Fill("Fill", kWhite).Size(100, 100).Centered().Get<Picture>();
    for (const auto fill : {Picture::Fill::Horizontal, Picture::Fill::Vertical, Picture::Fill::Radial}) {
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            picture.fill = fill;
            picture.fillAmount = amount;
            Overlay overlay;
            Canvas::DrawAll(overlay);
            float area = 0;
            // Every three vertices form one triangle, and its area is half the length of the cross
            // product. The full picture has 100 * 100 = 10000 square pixels, so an amount of 0.125
            // must cover 1250.
            for (auto corner = overlay.Vertices().begin(); corner != overlay.Vertices().end(); corner += 3) {
                area += Length(Cross({corner[1].position - corner->position, 0},
                                     {corner[2].position - corner->position, 0})) /
                        2;
            }
            EXPECT_NEAR(area, amount * 10000, 2) << static_cast<int>(fill);
        }
    }
}

TEST_F(Widgets, APictureDrawnAgainLooksAsIfDrawnAfresh) {
    struct Look {
        Vector2 offset;
        Color color;
        float alpha;
        float fillAmount = 1;
    };
    // Rounding, border and gradient are the same for every picture made here, so a difference in
    // the drawing can come only from the Look.
    const auto make = [&](const char* name, const Look& look) {
        const Node node = canvas.Fill(name, look.color, 12).Size(120, 60).Centered().Border(kBlack, 3);
        node.Get<Picture>().gradient = Picture::Gradient{kClear};
        node.Get<Picture>().fillAmount = look.fillAmount;
        node.Widget().offset = look.offset;
        return node;
    };
    // Compares positions and colours in drawing order, so the same shape built from other
    // triangles would count as different.
    const auto drawn = [] {
        Overlay overlay;
        Canvas::DrawAll(overlay);
        std::vector<std::pair<Vector2, Pixel>> corners;
        for (const OverlayVertex& corner : overlay.Vertices()) corners.emplace_back(corner.position, corner.color);
        return corners;
    };
    auto& group = canvas.Object().Add<CanvasGroup>();
    const Node kept = make("Kept", {{}, kWhite, 1});
    // The first two looks are equal, to draw again with nothing changed. After that each differs
    // from the one before in one thing: offset, colour, alpha, fill amount, and the fill amount
    // back at 1.
    const Look looks[] = {{{}, kWhite, 1},          {{}, kWhite, 1},           {{30.5f, -7}, kWhite, 1},
                          {{30.5f, -7}, kRed, 1},   {{30.5f, -7}, kRed, 0.5f}, {{30.5f, -7}, kRed, 0.5f, 0.6f},
                          {{30.5f, -7}, kRed, 0.5f}};
    for (const Look& look : looks) {
        kept.Widget().offset = look.offset;
        kept.Get<Picture>().color = look.color;
        kept.Get<Picture>().fillAmount = look.fillAmount;
        group.alpha = look.alpha;
        const auto again = drawn();
        // Hidden while the fresh picture is drawn, since two visible pictures would give twice the
        // vertices. The fresh one is hidden in turn before the next look.
        kept.Object().SetActive(false);
        const Node fresh = make("Fresh", look);
        EXPECT_EQ(again, drawn()) << look.offset.x << " " << look.alpha << " " << look.fillAmount;
        fresh.Object().SetActive(false);
        kept.Object().SetActive(true);
    }
}

TEST_F(Widgets, TrianglesAddedAtOnceBatchAsTheyWouldOneByOne) {
    const TexturePtr texture = Texture::Make([] { return Image(2, 2, kWhite); });
    const auto corner = [](float x, float y) { return OverlayVertex{{x, y}, {0.5f, 0.5f}, Pixel::From(kWhite)}; };
    // Small and large plain triangles after a textured one, whose batch takes in only the small.
    const std::vector<OverlayVertex> textured{corner(0, 0), corner(10, 0), corner(0, 10)};
    // Thirteen corners make four triangles and one corner over. The loop below stops before the
    // odd one, and the call that takes all at once must leave it out too.
    const std::vector<OverlayVertex> plain{corner(0, 0),   corner(5, 0), corner(0, 5), corner(0, 0), corner(400, 0),
                                           corner(0, 400), corner(0, 0), corner(5, 0), corner(0, 5), corner(1, 1),
                                           corner(2, 1),   corner(1, 2), corner(0, 0)};
    Overlay once, each;
    for (Overlay* overlay : {&once, &each}) {
        overlay->AddTriangles(texture, textured);
        // The new clip forces a new batch even though the texture stays the same.
        overlay->SetClip(Rect{{0, 0}, {50, 50}});
        overlay->AddTriangles(texture, textured);
    }
    once.AddTriangles(nullptr, plain);
    once.AddTriangles(texture, textured);
    for (std::size_t first = 0; first + 2 < plain.size(); first += 3)
        each.AddTriangles(nullptr, std::span(plain).subspan(first, 3));
    each.AddTriangles(texture, textured);

    ASSERT_EQ(once.Vertices().size(), each.Vertices().size());
    for (std::size_t i = 0; i < once.Vertices().size(); ++i) {
        EXPECT_EQ(once.Vertices()[i].position, each.Vertices()[i].position) << i;
        EXPECT_EQ(once.Vertices()[i].uv, each.Vertices()[i].uv) << i;
    }
    const auto batches = [](const Overlay& overlay) {
        std::vector<std::tuple<bool, std::optional<Rect>, std::size_t, std::size_t>> all;
        for (const auto& batch : overlay.Batches())
            all.emplace_back(batch.texture != nullptr, batch.clip, batch.firstVertex, batch.vertexCount);
        return all;
    };
    EXPECT_EQ(batches(once), batches(each));
    // They are the unclipped textured triangle, the clipped one with the first small plain
    // triangle, the large plain one with the two small ones after it, and the last textured one.
    EXPECT_EQ(once.Batches().size(), 4u);
}

TEST_F(Widgets, TextWrapsAtBlanksAndBetweenIdeographsButNotBeforeTheirPunctuation) {
    TextBlock latin("one two three\nfour", {});
    latin.Wrap(4.5f);
    EXPECT_THAT(LinesOf(latin), ElementsAre("one two ", "three", "four"));
    TextBlock japanese("生き残れ。逃げろ", {});
    // Four characters would fit, but then "。" would begin the next line. The break moves back to
    // keep 残れ。 together.
    japanese.Wrap(4);
    EXPECT_THAT(LinesOf(japanese), ElementsAre("生き", "残れ。", "逃げろ"));
}

// Chinese and Japanese break after a phrase, or where a Japanese word begins, while that leaves a line half filled or
// more; never between a phrase's last two characters; and no character is left alone on the last line.
TEST_F(Widgets, IdeographsBreakBetweenPhrasesAndLeaveNoCharacterAlone) {
    const struct {
        const char* text;
        // Counted in full-width characters. At width 5, 僵尸都会更强。 could split as five and two, but
        // that would part 更 from 强, so the lines take four and three.
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"勝つたびにゾンビは強くなり、武器に使える重量も増えます。",
         12,
         {"勝つたびにゾンビは", "強くなり、武器に使える", "重量も増えます。"}},
        {"射撃できるのは照準中だけで、照準していないと近接攻撃になります。頭を狙い、分隊から離れないこと。",
         24,
         {"射撃できるのは照準中だけで、照準していないと", "近接攻撃になります。頭を狙い、分隊から", "離れないこと。"}},
        {"一场对局由多个波次组成。你以观察者身份加入，选择配装后接管一名士兵。每赢下一波，僵尸都会更强。",
         20,
         {"一场对局由多个波次组成。", "你以观察者身份加入，", "选择配装后接管一名士兵。每赢下一波，",
          "僵尸都会更强。"}},
        {"僵尸都会更强。", 5, {"僵尸都会", "更强。"}},
        // A phrase's last character keeps the one before it, where the line's phrase break would leave it too empty.
        {"只有瞄准时才能射击；不瞄准时开火则是近战攻击。瞄准头部，紧跟小队。武器、抗性和特长都要消耗负重。每波的最佳玩"
         "家可在下一波放置障碍物。",
         21,
         {"只有瞄准时才能射击；不瞄准时开火则是近战", "攻击。瞄准头部，紧跟小队。武器、", "抗性和特长都要消耗负重。",
          "每波的最佳玩家可在下一波放置障碍物。"}},
    };
    for (const auto& [text, width, lines] : cases) {
        TextBlock block(text, {});
        block.Wrap(width);
        EXPECT_THAT(LinesOf(block), testing::ElementsAreArray(lines)) << text;
        EXPECT_LE(block.Width(), width + 0.02f) << text;
    }
}

TEST_F(Widgets, MarkupIsReadOnlyWhenAskedForAndNeverFromEscapedText) {
    const std::string hostile = "<color=#FF0000>a<<b>";
    EXPECT_THAT(LinesOf(TextBlock(hostile, {})), ElementsAre(hostile));
    // The eight digits are red, green, blue and alpha. Escaping turns the second tag into plain
    // characters, so the last one has no colour: the green ended at its closing tag and the red
    // never began.
    const TextBlock line("<color=#00FF00FF>A</color>" + Label::Escape(hostile), {.markup = true});
    EXPECT_THAT(LinesOf(line), ElementsAre("A" + hostile));
    EXPECT_EQ(line.characters.front().color, kGreen);
    EXPECT_EQ(line.characters.back().color, std::nullopt);
}

TEST_F(Widgets, ALongTextShrinksAndIsThenCutOffInsideItsWidget) {
    ASSERT_TRUE(Fonts::HasGlyph(U'☣'));
    const Node node = canvas.Text("").Size(120, 30).Centered();
    // Both texts must shrink below the body size. The second is still too long at the smallest
    // size allowed, and only then is it cut.
    for (const auto& [text, cut] :
         {std::pair{"Needs to shrink", false}, {"Far too long to fit at any size at all", true}}) {
        node.Get<Label>().text = text;
        Overlay overlay;
        Canvas::DrawAll(overlay);
        ASSERT_FALSE(overlay.Vertices().empty());
        // The widget is 120 wide around x = 640, so its half is 60, with 2 pixels to spare for
        // glyph edges.
        for (const auto& vertex : overlay.Vertices()) EXPECT_NEAR(vertex.position.x, 640, 62);
        EXPECT_EQ(node.Get<Label>().IsCutOff(), cut);
        EXPECT_LT(node.Get<Label>().DrawnFontSize(), ui::kBodySize) << text;
        EXPECT_GE(node.Get<Label>().DrawnFontSize(), ui::kSmallestSize) << text;
    }
}

TEST_F(Widgets, DrawingsPaintTheirLayersInOrderAndRefuseNonsense) {
    // A disc of radius 10 around (12, 12) loses the square from 8 to 16. In 24 bytes per row, the
    // corner lies outside, column 4 of row 12 lies in the ring, and column 12 lies in the hole.
    // Cutting before filling would close the hole.
    const auto ring = VectorArt("fill O12 12 10; cut R8 8 8 8 0").Rasterize(24);
    EXPECT_THAT((std::array{ring[0], ring[12 * 24 + 4], ring[12 * 24 + 12]}), ElementsAre(0, 255, 0));
    // In turn: an unknown layer word, a path that does not start with M, a line of a single point,
    // a number after Z, and a missing coordinate.
    for (const char* drawing : {"paint M1 1", "fill L1 1", "line M1 1", "fill M1 1 Z 2", "fill M1"}) {
        EXPECT_THROW(VectorArt{drawing}, std::invalid_argument) << drawing;
    }
    // Count marks the end of the enum, so an icon added before it is checked here without a change
    // to the loop.
    for (int icon = 0; icon < static_cast<int>(ui::Icon::Count); ++icon)
        EXPECT_TRUE(SpriteOf(static_cast<ui::Icon>(icon)));
}

}  // namespace
