#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/core/lattice.h"

namespace Lattice::Utils {

/// Rows that show a list of data, each known by its component of type `T`. Rows are reused and never destroyed.
template <class T>
class GenericUIList {
public:
    GenericUIList(Template rowTemplate, Ref<SceneObject> layout) : recipe(std::move(rowTemplate)), list(layout) {}

    /// Fills and shows a row for each item, in order, by `transformer(item, row)`. Hides the other rows.
    template <class Items, class Transformer>
    void Generate(const Items& data, Transformer transformer) {
        std::size_t index = 0;
        for (const auto& item : data) {
            if (index == items.size()) items.push_back(recipe.Make(list).template Get<T>());
            transformer(item, *items[index]);
            GetObjectAt(index++).SetActive(true);
        }
        for (; index < items.size(); ++index) GetObjectAt(index).SetActive(false);
    }

    /// Hidden rows count too, as they do for `Iterate`.
    template <class Condition>
    Ref<T> FindObject(Condition condition) const {
        for (const Ref<T>& row : items) {
            if (condition(*row)) return row;
        }
        return {};
    }

    template <class Action>
    void Iterate(Action action) const {
        for (const Ref<T>& row : items) action(*row);
    }

    SceneObject& GetObjectAt(std::size_t index) const { return items.at(index)->Object(); }

private:
    Template recipe;
    Ref<SceneObject> list;
    std::vector<Ref<T>> items;
};

}  // namespace Lattice::Utils
