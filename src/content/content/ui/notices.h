#pragma once

#include "content/ui/ui.h"

namespace ui {

/// A small, hidden window with a message over a row of buttons.
struct Notice {
    Node root, message, buttons;

    /// Adds a button to the row; `primary` makes it the orange one.
    template <class Owner, class Method>
    const Notice& Answer(Words words, Owner&& owner, Method method, bool primary = false) const {
        buttons.Button(std::move(words), owner, method).Tint(primary ? kAccent : kFaint).Grow();
        return *this;
    }
    /// Adds a line of a caption and a value above the buttons, and returns the value.
    Node Detail(Words caption) const;
};

Notice AddNotice(Node parent, std::string name, Words title, Words message);

/// A hidden layer that dims the screen, for notices that share it. Add them after it, with `AddUndimmedNotice`.
Node AddDimmer(Node parent, std::string name);
Notice AddUndimmedNotice(Node parent, std::string name, Words title, Words message);

/// Adds a row of a caption and a bold value to a column, and returns the value.
Node AddValueRow(Node column, Words caption);
/// A turning busy sign.
Node AddSpinner(Node parent, float side = 28);
/// Adds a button that hides the window to its header.
Node AddCloseButton(const Modal& window);

}  // namespace ui
