/*
 * Finds and creates objects by path, keeps the recipes of the registered scenes and replaces one
 * scene with another. `Load` only records a request. `LoadIfRequested` later destroys the roots
 * that are not kept, builds the new scene and raises the events. Roots created during a build are
 * held inactive, and the outermost `Build` releases them together, so their components wake once
 * the scene is whole.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <optional>

#include "engine/platform/application.h"
#include "engine/scene/lifecycle.h"

namespace {

struct Recipe {
    std::string name;
    std::function<void()> build;
    Scene::Kind kind;
};

std::vector<Recipe> recipes;
std::string currentName;
std::optional<std::string> requestedName;
int buildsUnderWay = 0;

Recipe* RecipeOf(std::string_view name) {
    const auto found = std::ranges::find(recipes, name, &Recipe::name);
    return found == recipes.end() ? nullptr : &*found;
}

/// Depth first; `visit` says whether to go on below the object.
void Walk(SceneObject& object, const std::function<bool(SceneObject&)>& visit) {
    if (!visit(object)) return;
    for (int i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), visit);
}

void WalkAll(const std::function<bool(SceneObject&)>& visit) {
    for (const auto& root : Lifecycle::Roots()) Walk(*root, visit);
}

/// The object at `path` if that begins with `start`'s name.
Ref<SceneObject> Follow(SceneObject& start, std::string_view path) {
    // For "Tank/Gun" the name must be "Tank", and "/Gun" goes on to `Find` with its slash. Without
    // a slash the whole path is the name.
    const auto slash = path.find('/');
    if (start.name != path.substr(0, slash)) return {};
    return slash == path.npos ? Ref<SceneObject>(start) : start.Find(path.substr(slash));
}

}  // namespace

SceneObject& Scene::Create(std::string name) {
    SceneObject& root = *Lifecycle::Roots().emplace_back(std::make_unique<SceneObject>(std::move(name)));
    root.held = buildsUnderWay > 0;
    root.active = !root.held;
    return root;
}

Ref<SceneObject> Scene::Find(std::string_view path) {
    const bool fromRoot = path.starts_with('/');
    if (fromRoot) path.remove_prefix(1);
    // Roots come first even for a relative path, so a match from a root wins over one deeper down.
    for (const auto& root : Lifecycle::Roots()) {
        if (const auto found = Follow(*root, path)) return found;
    }
    Ref<SceneObject> found;
    if (fromRoot) return found;
    WalkAll([&](SceneObject& object) {
        // Returning false only stops the walk below this object. The test keeps later siblings
        // from replacing the first match.
        if (!found) found = Follow(object, path);
        return !found;
    });
    return found;
}

SceneObject& Scene::FindOrCreate(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    if (const auto found = Find("/" + std::string(path))) return *found;
    const auto slash = path.rfind('/');
    if (slash == path.npos) return Create(std::string(path));
    // If only "A" exists, "A/B/C" recurses to "A/B" and then to "A", which is found; B and C are
    // added on the way back.
    return FindOrCreate(path.substr(0, slash)).AddChild(std::string(path.substr(slash + 1)));
}

std::vector<Ref<SceneObject>> Scene::Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& root : Lifecycle::Roots()) roots.emplace_back(*root);
    return roots;
}

std::size_t Scene::ObjectCount() {
    std::size_t count = 0;
    // Always true, so the walk goes below every object.
    WalkAll([&](SceneObject&) { return ++count > 0; });
    return count;
}

void Scene::Register(std::string name, std::function<void()> build, Kind kind) {
    // Registering a name again replaces its recipe and moves it to the end of `Names`.
    std::erase_if(recipes, [&](const Recipe& recipe) { return recipe.name == name; });
    recipes.push_back({std::move(name), std::move(build), kind});
}

bool Scene::Exists(std::string_view name) { return RecipeOf(name) != nullptr; }

bool Scene::IsGameScene(std::string_view name) { return Exists(name) && RecipeOf(name)->kind == Kind::Game; }

std::vector<std::string> Scene::Names() {
    std::vector<std::string> names;
    for (const Recipe& recipe : recipes) names.push_back(recipe.name);
    return names;
}

void Scene::Load(std::string_view name) {
    if (Exists(name)) {
        // A later request replaces one that has not been carried out yet.
        requestedName = name;
    } else {
        Log::Error("There is no scene named \"{}\"", name);
    }
}

bool Scene::IsLoadPending() { return requestedName.has_value(); }

const std::string& Scene::CurrentName() { return currentName; }

void Scene::Build(const std::function<void()>& build) {
    ++buildsUnderWay;
    try {
        build();
    } catch (...) {
        // The count must drop on failure too, or roots created from then on would be held as if a
        // build were still running.
        --buildsUnderWay;
        throw;
    }
    if (--buildsUnderWay > 0) return;
    std::vector<SceneObject*> fresh;
    for (const auto& root : Lifecycle::Roots()) {
        // Only roots that were held are refreshed. Those doomed during the build stay held and
        // never wake.
        if (!root->doomed && std::exchange(root->held, false)) fresh.push_back(root.get());
    }
    Lifecycle::Refresh(fresh);
}

void Scene::LoadIfRequested() {
    if (!requestedName) return;
    // Copied, because the build may register scenes and so move the list. The request is cleared
    // first, so a `Load` made during the build stays pending for a later frame.
    const Recipe recipe = *RecipeOf(*std::exchange(requestedName, std::nullopt));

    std::vector<SceneObject*> old;
    for (const auto& root : Lifecycle::Roots()) {
        if (!root->kept) old.push_back(root.get());
    }
    Lifecycle::DestroyNow(old);
    // Before the first scene there is no name and nothing to announce as unloaded.
    if (!currentName.empty()) unloaded.Raise();

    currentName = recipe.name;
    try {
        Build(recipe.build);
    } catch (...) {
        Log::CurrentException(fmt::format("the scene \"{}\"", recipe.name));
        // A scene that fails to build ends the application, and `loaded` is not raised for it.
        Application::Quit(1);
        return;
    }
    loaded.Raise(currentName);
}
