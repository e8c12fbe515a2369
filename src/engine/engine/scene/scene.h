#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

/// The process's one tree of objects, and the named scenes that can fill it.
class Scene {
public:
    /// A new, active root object.
    static SceneObject& Create(std::string name);
    /// The object at "/Root/Child", active or not. Without the leading slash the path may also start below a root.
    static Ref<SceneObject> Find(std::string_view path);
    /// The object at "/Root/Child", made with any missing ancestors.
    static SceneObject& FindOrCreate(std::string_view path);
    /// The component of that type on the object at `path`; empty when either is missing.
    template <class T>
    static Ref<T> Find(std::string_view path) {
        const auto object = Find(path);
        return object ? object->Get<T>() : Ref<T>();
    }
    static std::vector<Ref<SceneObject>> Roots();

    /// Walks the whole tree: not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> all;
        for (const auto& root : Roots()) {
            if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
            for (const auto& found : root->template GetAllInChildren<T>(inactive)) all.push_back(found);
        }
        return all;
    }
    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        const auto all = FindComponents<T>(inactive);
        return all.empty() ? Ref<T>() : all.front();
    }

    /// A game scene is one that a spawned game server may be asked to load.
    enum class Kind { Other, Game };
    /// `build` creates the scene's objects. None of them wakes before it has returned, so it can set their fields.
    static void Register(std::string name, std::function<void()> build, Kind kind = Kind::Other);
    static bool Exists(std::string_view name);
    static bool IsGameScene(std::string_view name);
    /// In the order of registration.
    static std::vector<std::string> Names();

    /// Replaces the current scene at the end of the frame; the last request wins. An unknown name logs an error.
    /// A scene that cannot be built, for a faulty asset say, logs the reason and ends the process with code 1.
    static void Load(std::string_view name);
    static bool IsLoadPending();
    static const std::string& CurrentName();
    /// Builds further objects into the current scene at once, waking them only afterwards, as a load does.
    static void Build(const std::function<void()>& build);

    /// After the old scene's objects are destroyed.
    static inline Event<> unloaded;
    /// After the new scene has woken, before it starts; with its name.
    static inline Event<const std::string&> loaded;

    /// For watching for leaks.
    static std::size_t ObjectCount();

private:
    friend class FrameLoop;
    static void LoadIfRequested();
};
