/*
 * Lists the enabled drawables, each of which knows its index and so can leave without a search.
 */
#include "engine/render/drawable.h"

namespace {

std::vector<Drawable*>& Enlisted() {
    // Never destroyed: objects that outlive `main` still take themselves off it.
    static auto* const list = std::make_unique<std::vector<Drawable*>>().release();
    return *list;
}

std::uint64_t lastSerial = 0;

}  // namespace

Drawable::~Drawable() { Unlist(); }

bool Drawable::IsVisible() const { return visible; }

const std::vector<Drawable*>& Drawable::All() { return Enlisted(); }

void Drawable::OnEnable() {
    serial = ++lastSerial;
    listIndex = Enlisted().size();
    Enlisted().push_back(this);
}

void Drawable::OnDisable() { Unlist(); }

void Drawable::Unlist() {
    visible = false;
    // Disabling and destruction both come here, so the second call must do nothing.
    if (listIndex == kUnlisted) return;
    auto& list = Enlisted();
    // The last entry fills the gap and learns its new index.
    list[listIndex] = list.back();
    list[listIndex]->listIndex = listIndex;
    list.pop_back();
    listIndex = kUnlisted;
}
