#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

class Label;

/// One choice out of a list, which opens over everything else.
class Dropdown : public Control {
public:
    struct ListStyle {
        Color background = kBlack, border = kGrey, text = kWhite, chosen = kYellow, hovered = kGrey;
        float rowHeight = 32, fontSize = 17, cornerRadius = 4;
        /// A longer list scrolls. Half a row shows that there is more.
        float mostRowsInView = 9.5f;
    };

    std::vector<std::string> options;
    /// What the player reads for an option, where that is not its text; the value stays the option's text.
    std::function<std::string(const std::string&)> shown;
    /// Shows the chosen option.
    Ref<Label> caption;
    ListStyle listStyle;
    Event<int> changed;

    int Value() const { return value; }
    /// Does nothing for the current index or without options. Otherwise it clamps, and notifies at once if that
    /// changed the index.
    void SetValue(int index);
    /// For the index that a control starts on.
    void SetValueSilently(int index);
    /// Empty without options.
    std::string SelectedText() const;

    /// The dropdown whose list is open, if any.
    static Ref<Dropdown> Open();
    /// An option's row of the open list, in pixels.
    Rect RowRect(int index) const;

    void Refresh() override;

private:
    friend class Canvas;
    friend class Pointers;

    void OnClick(Vector2) override;
    void OnDisable() override;

    static void Close();
    Rect ListRect() const;
    Rect RowIn(Rect list, int index) const;
    void ScrollList(float rows);
    /// Chooses the option there, if any, and closes the list.
    void ClickList(Vector2 pixels);
    void DrawList(Painter painter) const;
    std::string Shown(int index) const;

    int value = 0;
    float firstRow = 0;
};
