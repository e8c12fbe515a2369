/*
 * Builds small message windows from dialogs, and the value rows, busy sign and close button that
 * go with them. AddNotice lays out the message and then the buttons, and Detail later slips rows
 * between the two. An undimmed notice clears its own backdrop and leaves the dimming to a shared
 * layer.
 */
#include "content/ui/notices.h"

#include "frontend/effects/looping_effects.h"

namespace ui {

Node Notice::Detail(Words caption) const {
    const Node value = AddValueRow(*buttons.Object().Parent(), std::move(caption));
    // The value's parent is its row, appended last. Taking the buttons' index puts it just above
    // them, so details keep the order of their calls.
    value.Object().Parent()->SetSiblingIndex(buttons.Object().SiblingIndex());
    return value;
}

Notice AddNotice(Node parent, std::string name, Words title, Words message) {
    const Modal window = Dialog(parent, std::move(name), std::move(title), 480);
    // Read before `message` is moved from. A table line is never negative, so only an empty fixed
    // text hides the paragraph.
    const bool hasMessage = message.line >= 0 || !message.text.empty();
    const Node text = window.body.Paragraph(std::move(message)).Named("Message");
    text.Object().SetActive(hasMessage);
    const Node buttons = window.body.AddRow("Buttons");
    buttons.Widget().padding.top = 8;
    return {window.root, text, buttons};
}

Node AddDimmer(Node parent, std::string name) { return parent.Layer(std::move(name)).Hidden().Background(kDim, 0); }

Notice AddUndimmedNotice(Node parent, std::string name, Words title, Words message) {
    const Notice notice = AddNotice(parent, std::move(name), std::move(title), std::move(message));
    notice.root.Tint(kClear);
    return notice;
}

Node AddValueRow(Node column, Words caption) {
    const Node row = column.AddRow("Value");
    row.Text(std::move(caption)).FontSize(17).Tint(kMutedText).Grow();
    return row.Text("").Bold().Aligned(Align::End);
}

Node AddSpinner(Node parent, float side) {
    const Node spinner = parent.Icon(Icon::Spinner, side).Named("Spinner").Tint(kAccent);
    spinner.Add<ProcessingRotate>();
    return spinner;
}

Node AddCloseButton(const Modal& window) {
    // The click holds a Ref to the root, because `window` may be gone by then.
    const Ref<SceneObject> root = window.root;
    return window.header.IconButton(Icon::Close, 34).Named("Close").OnClick([root] { root->SetActive(false); });
}

}  // namespace ui
