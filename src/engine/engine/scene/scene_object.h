#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/clock.h"
#include "engine/scene/ref.h"

class Component;

/// Something that moves some objects' local poses, and may put that off until one of them is read or moved.
class DeferredPose {
public:
    /// Moves them as they are due, if they are not yet.
    virtual void Settle() = 0;
    /// Whether they have a pose due that a read would bring about.
    virtual bool IsDue() const = 0;

protected:
    ~DeferredPose() = default;
};

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// A node of the scene: a name, a transform, a layer, a tag, components and children.
/// Made by `Scene::Create`, `AddChild` or a `Template`; owned by its parent or by the scene.
class SceneObject final : public Trackable {
    // The transform tree's own fields come first, side by side: a move walks through every object below the one that
    // moved, and a read of where an object is climbs through those above it.
    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    DeferredPose* poseSource = nullptr;
    mutable bool worldIsStale = true;
    /// No child has learnt where it is since this object last moved: a move need not visit them again. Each of them
    /// still knows nothing, and no more does what is below it.
    mutable bool childrenAreStale = false;
    bool hasMoveWatcher = false;
    Vector3 localPosition{0};
    Quaternion localRotation = kNoRotation;
    Vector3 localScale{1};
    mutable Placement world;

public:
    explicit SceneObject(std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    std::string tag;
    /// 0 to 31.
    int Layer() const { return layer; }
    /// A collider takes the layer up when it is next enabled or moved; this counts as a move.
    void SetLayer(int value);

    // Life

    bool ActiveSelf() const { return activeSelf; }
    /// Active itself, as are all its ancestors.
    bool IsActive() const { return active; }
    /// Wakes, enables or disables the components below before it returns.
    void SetActive(bool value);
    /// Destroys the object and all below it at the end of the frame, or of the frame in which `delay` has passed.
    void Destroy(Seconds delay = 0s);
    bool IsBeingDestroyed() const { return doomed; }
    /// Lets this object's root survive scene loads.
    void KeepAcrossScenes();

    // Tree

    Ref<SceneObject> Parent() const { return parent; }
    SceneObject& Root();
    enum class Keep { WorldPlace, LocalPlace };
    /// Moves the object to the end of `newParent`'s children; an empty one makes it a root.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPlace);
    SceneObject& AddChild(std::string childName, Vector3 localPosition = {});
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<std::size_t>(index)); }
    /// A copy, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// Clamped. Later siblings wake later and are drawn on top.
    void SetSiblingIndex(int index);
    /// The object at "Child/Grandchild" below this one, active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name anywhere below, active or not.
    Ref<SceneObject> FindDescendant(std::string_view descendantName) const;
    /// True for `ancestor` itself too.
    bool IsBelow(const SceneObject& ancestor) const;
    /// "/Root/Child".
    std::string Path() const;

    // Components

    /// On an active object the component wakes and is enabled before this returns. To set fields that it needs by
    /// then, build on an inactive object, as scenes and templates do.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *made;
        Attach(std::move(made), HooksOf<T>());
        return component;
    }

    /// The first component that is a `T`, which may be any base class or interface; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        return First<T>(Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return All<T>(Reach::Self, Inactive::Include);
    }
    /// On this object, whether active or not, and below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Reach::Down, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Reach::Down, inactive);
    }
    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParent() const {
        return First<T>(Reach::Up, Inactive::Include);
    }

    // Transform

    Vector3 LocalPosition() const {
        Settle();
        return localPosition;
    }
    Quaternion LocalRotation() const {
        Settle();
        return localRotation;
    }
    Vector3 LocalScale() const {
        Settle();
        return localScale;
    }
    void SetLocalPosition(Vector3 value);
    void SetLocalRotation(Quaternion value);
    void SetLocalScale(Vector3 value);
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return World().position; }
    Quaternion Rotation() const { return World().rotation; }
    /// The product of the scales up to the root; there is no shear.
    Vector3 Scale() const { return World().scale; }
    void SetPosition(Vector3 value);
    void SetRotation(Quaternion value);
    void SetPose(Vector3 position, Quaternion rotation);
    Matrix4 Matrix() const;

    /// Degrees, each read back as 0 to 360.
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    Vector3 LocalEulerAngles() const { return ToEuler(LocalRotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    /// Turns to face a world point; does nothing for its own position.
    void LookAt(Vector3 point);
    /// Turns about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(Normalized(LocalRotation() * Euler(degrees))); }

    Vector3 PointToWorld(Vector3 local) const;
    Vector3 PointToLocal(Vector3 point) const;
    Vector3 DirectionToWorld(Vector3 local) const { return Rotation() * local; }
    Vector3 DirectionToLocal(Vector3 direction) const { return Inverse(Rotation()) * direction; }

    /// Whatever moves this object's local pose and may put that off. Reading or moving the object, or reading where
    /// anything below it is, settles that pose first.
    void SetPoseSource(DeferredPose* source) { poseSource = source; }
    /// Tells that the pose from the source is due: what is below no longer knows where it is.
    void NotePoseDue() { MarkMoved(); }
    /// Whether the local pose waits on its source, which reading it would settle.
    bool PoseIsDue() const { return poseSource != nullptr && poseSource->IsDue(); }

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scene;

    struct Hooks {
        bool step, frame, late, moved;
    };
    /// The hooks that `T` overrides, which are the only ones it hears. An override that is private to `T` cannot be
    /// named here, which counts as overriding too; the base's own empty hooks can.
    template <class T>
    static constexpr Hooks HooksOf() {
        using Inherited = void (Component::*)();
        Hooks hooks{};
        hooks.step = !requires { requires std::is_same_v<decltype(&T::OnStep), Inherited>; };
        hooks.frame = !requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; };
        hooks.late = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>; };
        hooks.moved = !requires { requires std::is_same_v<decltype(&T::OnMoved), Inherited>; };
        return hooks;
    }
    struct Match {
        void* found;
        const Trackable* owner;
    };
    enum class Reach { Self, Down, Up };
    using Cast = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }
    template <class T>
    Ref<T> First(Reach reach, Inactive inactive) const {
        const Match match = FindFirst(&CastTo<T>, reach, inactive);
        return match.found ? Ref<T>(static_cast<T*>(match.found), *match.owner) : Ref<T>();
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach, Inactive inactive) const {
        std::vector<Match> matches;
        FindAll(&CastTo<T>, reach, inactive, matches);
        std::vector<Ref<T>> all;
        for (const Match& match : matches) all.emplace_back(static_cast<T*>(match.found), *match.owner);
        return all;
    }
    Match FindFirst(Cast cast, Reach reach, Inactive inactive) const;
    /// The first of this object's own components that `cast` takes, remembered until they change.
    Match FindOwn(Cast cast) const;
    void ForgetLookups() const { lookups = {}; }
    void FindAll(Cast cast, Reach reach, Inactive inactive, std::vector<Match>& matches) const;

    void Attach(std::unique_ptr<Component> component, Hooks hooks);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    std::unique_ptr<SceneObject> Detach();

    const Placement& World() const {
        if (worldIsStale) RefreshWorld();
        return world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    void Settle() const {
        if (poseSource != nullptr) poseSource->Settle();
    }

    std::vector<std::unique_ptr<Component>> components;
    /// The last few searches of this object's own components, with what they found. Drawing and laying out widgets look
    /// for the same few kinds on each object in every frame.
    struct Lookup {
        Cast cast = nullptr;
        Match match{};
    };
    mutable std::array<Lookup, 4> lookups{};
    mutable std::uint8_t nextLookup = 0;
    /// The components that hear of each move, in the order they came; a move then need not look through the others.
    std::vector<Component*> moveWatchers;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    bool held = false;  // A root of a scene that is still being built.
    bool kept = false;
    bool doomed = false;
};
