/*
 * Keeps a tree of owned nodes and searches it for objects and components. Each list of children
 * owns its objects, and the roots are in a list that Lifecycle holds, so reparenting moves an
 * owning pointer from one list to another. SetActive, SetParent and Attach end in
 * Lifecycle::Refresh, once the fields agree with each other. Component searches use a type-erased
 * cast, and an object remembers its first match, or the lack of one, until its components change.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/lifecycle.h"

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Nothing below hears of moves while it goes.
    hasMoveWatcher = false;
    moveWatchers.clear();
    // Last made, first gone, and each out of its list before its destructor can look at the list.
    while (!children.empty()) {
        const auto child = std::move(children.back());
        children.pop_back();
    }
    while (!components.empty()) {
        const auto component = std::move(components.back());
        components.pop_back();
        // Runs before the component's destructor, which comes at the end of this pass, so a search
        // made from there cannot be answered with the dying component.
        ForgetLookups();
    }
}

void SceneObject::SetLayer(int value) {
    layer = value;
    MarkMoved();
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    Lifecycle::Refresh({this});
}

void SceneObject::Destroy(Seconds delay) { Lifecycle::Doom(*this, delay); }

void SceneObject::KeepAcrossScenes() { Root().kept = true; }

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

Lifecycle::Objects& SceneObject::Siblings() const { return parent ? parent->children : Lifecycle::Roots(); }

// Hands ownership to the caller but leaves `parent` as it was, so Siblings() still names the old
// list until the caller changes it. Dropping the result would destroy the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    Settle();
    if (newParent && newParent->IsBelow(*this)) throw std::logic_error("An object cannot be put below itself");
    // A copy, since the world values change below. Reading them also clears this object's stale
    // mark, without which MarkMoved would return before telling the watchers.
    const Placement before = World();
    const bool inUnfinishedScene = Root().held && !Root().doomed;
    auto self = Detach();
    parent = newParent.Get();
    Siblings().push_back(std::move(self));
    // A root split off from an unfinished scene takes the mark over from its old root; an object
    // put under a parent drops its own.
    held = parent == nullptr && inUnfinishedScene;
    MarkMoved();
    if (keep == Keep::WorldPlace) {
        const Vector3 outer = parent ? parent->Scale() : Vector3(1);
        for (int axis = 0; axis < 3; ++axis) {
            // World scale is the product of the scales above, so a world scale of 3 under a parent
            // scaled by 2 becomes 1.5 locally. A parent scale of 0 cannot be divided out, and that
            // axis keeps its local scale.
            if (outer[axis] != 0) localScale[axis] = before.scale[axis] / outer[axis];
        }
        SetPose(before.position, before.rotation);
    }
    Lifecycle::Refresh({this});
}

SceneObject& SceneObject::AddChild(std::string childName, Vector3 position) {
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(std::move(childName)));
    child.parent = this;
    child.active = active;
    child.localPosition = position;
    return child;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> all;
    for (const auto& child : children) all.emplace_back(*child);
    return all;
}

int SceneObject::SiblingIndex() const {
    // From the back, where the short-lived objects are.
    const auto& siblings = Siblings();
    int index = static_cast<int>(siblings.size()) - 1;
    while (siblings[index].get() != this) --index;
    return index;
}

void SceneObject::SetSiblingIndex(int index) {
    auto self = Detach();
    auto& siblings = Siblings();
    // Detach has already shortened the list, so the index counts among the others: with three
    // siblings, 9 is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    if (path.starts_with('/')) path.remove_prefix(1);
    const auto slash = path.find('/');
    for (const auto& child : children) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos) return *child;
        // The rest keeps its slash, which the inner call strips: "A/B" goes on as "/B". After a
        // miss the loop tries the next child, as siblings may share a name.
        if (const auto found = child->Find(path.substr(slash))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children) {
        if (child->name == descendantName) return *child;
        if (const auto found = child->FindDescendant(descendantName)) return found;
    }
    return {};
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent != nullptr && parent->IsBelow(ancestor));
}

std::string SceneObject::Path() const { return (parent ? parent->Path() : "") + "/" + name; }

void SceneObject::Attach(std::unique_ptr<Component> made, Hooks hooks) {
    Component& component = *components.emplace_back(std::move(made));
    ForgetLookups();
    component.object = this;
    component.takesPart[Component::kStepPass] = hooks.step;
    component.takesPart[Component::kFramePass] = hooks.frame;
    component.takesPart[Component::kLatePass] = hooks.late;
    if (hooks.moved) {
        moveWatchers.push_back(&component);
        hasMoveWatcher = true;
    }
    Lifecycle::Refresh(component);
}

SceneObject::Match SceneObject::FindOwn(Cast cast) const {
    for (const Lookup& lookup : lookups) {
        if (lookup.cast == cast) return lookup.match;
    }
    Match match{nullptr, nullptr};
    for (const auto& component : components) {
        if (void* found = cast(component.get())) {
            match = {found, component.get()};
            break;
        }
    }
    // Misses are stored too. The four slots are overwritten in turn, so a fifth kind of search
    // replaces the first.
    lookups[nextLookup] = {cast, match};
    nextLookup = static_cast<std::uint8_t>((nextLookup + 1) % lookups.size());
    return match;
}

SceneObject::Match SceneObject::FindFirst(Cast cast, Reach reach, Inactive inactive) const {
    if (const Match match = FindOwn(cast); match.found) return match;
    if (reach == Reach::Up && parent != nullptr) return parent->FindFirst(cast, reach, inactive);
    if (reach != Reach::Down) return {};
    for (const auto& child : children) {
        // Looks at the child's own switch, not at `active`, so a search started on an inactive
        // object still reaches children that are switched on.
        if (inactive == Inactive::Skip && !child->activeSelf) continue;
        if (const Match match = child->FindFirst(cast, reach, inactive); match.found) return match;
    }
    return {};
}

void SceneObject::FindAll(Cast cast, Reach reach, Inactive inactive, std::vector<Match>& matches) const {
    for (const auto& component : components) {
        if (void* found = cast(component.get())) matches.push_back({found, component.get()});
    }
    if (reach != Reach::Down) return;
    for (const auto& child : children) {
        if (inactive == Inactive::Include || child->activeSelf) child->FindAll(cast, reach, inactive, matches);
    }
}
