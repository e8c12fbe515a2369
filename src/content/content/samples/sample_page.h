#pragma once

#include "content/ui/ui.h"

namespace content {

/// The frame that the samples' menus share: a backdrop, and a titled panel in the middle.
struct SamplePage {
    SamplePage(const char* title, const char* explanation, float width = 480);

    /// Adds what lies over everything: the dialogs and the log window. Call it last.
    void Finish(bool showLog = false) const;

    ui::Node canvas;
    ui::Node body;
    ui::Node header;
};

}  // namespace content
