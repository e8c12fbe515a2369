/*
 * Builds the frame of the samples' menus and the log window that goes with it. The constructor
 * makes the backdrop, the panel and its header; the caller then fills `body`, and `Finish` adds
 * the dialogs and the console on top.
 */
#include "content/samples/sample_page.h"

#include "content/online/online_windows.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "engine/ui/toggle.h"
#include "framework/core/logging/gui_console.h"
#include "frontend/online/moving_widgets.h"

namespace content {
namespace {

using Lattice::GUIConsole;
using ui::Node;

constexpr float kConsoleMargin = 20;
/// Escape already closes the other windows.
constexpr Key kLogKey = Key::F1;

Node BuildBackdrop() {
    const Node canvas = ui::MakeCanvas(Scene::Create("Canvas"));
    canvas.Fill("Backdrop", Color::Hex(0x2C3743)).Stretch().Get<Picture>().gradient = {Color::Hex(0x12161B)};
    canvas.KeyHint(kLogKey, "Log").At(ui::kBottomLeft, {ui::kMargin, ui::kMargin});
    return canvas;
}

GUIConsole& BuildConsole(Node canvas) {
    auto& console = canvas.Add<GUIConsole>();
    // Full alpha, as the window covers nearly the whole page, which would otherwise shine through
    // the entries.
    const Node window = ui::Panel(canvas, "Console").Tint(ui::kPanel.WithAlpha(1)).Stretch(kConsoleMargin).Column();
    window.Add<Lattice::Draggable>();
    console.Window = window;
    console.toggleKey = kLogKey;
    console.TitleText = window.Text("").Bold();
    console.EntriesText = window.Scroll("Entries").Paragraph("").FontSize(ui::kCaptionSize);
    console.EntriesText->markup = true;

    const Node options = window.AddRow("Options", 24);
    options.Button("Clear", console, &GUIConsole::Clear).Width(120);
    // Pairs each caption with the address of the console's own field. The toggles start from these
    // fields and write straight back to them, so the console must live as long as its window; both
    // are on the same canvas.
    for (const auto& [text, flag] :
         {std::pair{"Show Date/Time", &console.ShowDateTime}, std::pair{"Show Latest", &console.ShowLatest},
          std::pair{"Collapse Duplicates", &console.CollapseDuplicates}}) {
        const Node toggle = options.Toggle(text);
        toggle.Get<Toggle>().SetOn(*flag);
        // Copies the pointer, since the pair it comes from is gone when the loop ends.
        toggle.OnChange([toggle, flag = flag] { *flag = toggle.Get<Toggle>().IsOn(); });
    }
    return console;
}

}  // namespace

// Fields are initialised in the order in which the struct declares them. `body` needs `canvas`,
// and `header` needs `body`, so that order must not change.
SamplePage::SamplePage(const char* title, const char* explanation, float width)
    : canvas(BuildBackdrop()),
      body(ui::Panel(canvas, "Page").Width(width).Centered().Column(12)),
      header(body.Header(title)) {
    body.Paragraph(explanation).FontSize(16).Tint(ui::kMutedText);
}

void SamplePage::Finish(bool showLog) const {
    BuildDialogs(canvas);
    // Sets just how the log starts out; `kLogKey` is there to toggle it afterwards.
    BuildConsole(canvas).Show = showLog;
}

}  // namespace content
