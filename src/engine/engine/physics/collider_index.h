#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

struct btDbvt;
struct btDbvtNode;

namespace physics {

/// Knows where every live collider is: a tree of bounds for each layer, and one for the groups. Moves are only noted,
/// and taken up by the next search.
class ColliderIndex {
public:
    ColliderIndex();
    ~ColliderIndex();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(const Collider& collider) { NoteMoved(collider.entry); }
    void NoteMoved(const ColliderGroup& group) { NoteMoved(group.entry); }
    /// Takes up what has been added or moved.
    void Refresh();

    /// A visitor must not add or remove colliders, nor search.
    using Visitor = std::function<void(Collider&, const Shape&)>;
    /// Visits at least the colliders whose bounds meet `bounds`.
    void ForEachNear(const Bounds& bounds, LayerMask mask, const Visitor& visit);

    enum class Want { Nearest, Any };
    using Filter = std::function<bool(const Collider&)>;
    /// Where any hit will do, the suspects are tried before the others, in their order: a suspect that names a triangle
    /// is only that triangle of its mesh.
    std::optional<RayHit> Cast(Sweep sweep, LayerMask mask, Want want = Want::Nearest, const Filter& accept = {},
                               std::span<const LineBlockers::Blocker> suspects = {});

private:
    using Place = std::int32_t;
    static constexpr Place kNowhere = -1;
    static constexpr int kGroupTree = kLayerCount;

    /// A collider or a group.
    struct Entry {
        Collider* collider = nullptr;
        ColliderGroup* group = nullptr;
        Shape shape{};
        /// Where it hangs: in a tree, or in a group, or nowhere yet.
        btDbvtNode* leaf = nullptr;
        int tree = 0;
        Place owner = kNowhere;
        bool stale = false;
        std::vector<Place> members;
        LayerMask memberLayers = 0;
    };

    Place Allocate();
    void Release(Place place);
    void NoteMoved(Place place);
    bool JoinGroup(Place place);
    void Hang(Place place, int tree, const Bounds& bounds);
    /// A short sweep may be given, to which only the leaves of its column of the ground plan are of use.
    /// A sweep that wants its nearest hit may also give where it enters a volume, by which the trees are walked.
    template <class Reaches, class Visit, class EntersAt = std::nullptr_t>
    void Search(LayerMask mask, const Reaches& reaches, const Visit& visit, const Sweep* shortSweep = nullptr,
                const EntersAt& entersAt = nullptr);
    /// The leaves of a tree whose bounds meet the sweep's column of the ground plan, or nothing for a sweep that does
    /// not keep within one column, or for a tree that has changed since it was last asked.
    const std::vector<Place>* ColumnAround(int tree, const Sweep& sweep);

    /// A column's leaves, as they were when the tree had that many changes.
    struct Column {
        std::uint64_t changes = ~std::uint64_t{0};
        std::vector<Place> leaves;
    };

    std::vector<Entry> entries;
    std::vector<Place> vacant;
    std::vector<Place> stale;
    std::array<std::unique_ptr<btDbvt>, kLayerCount + 1> trees;
    std::array<int, kLayerCount + 1> hungSinceBalancing{};
    /// The trees that have gained or lost leaves since their balance was last weighed, one bit each.
    std::uint64_t treesChanged = 0;
    LayerMask layersInGroups = 0;
    /// For each tree, how many times its leaves have been added, moved or removed.
    std::array<std::uint64_t, kLayerCount + 1> changes{};
    std::array<std::uint64_t, kLayerCount + 1> changesWhenLastAsked{};
    /// The columns by tree and place, for the short sweeps down that walkers make in every step. An open table: a
    /// lookup reads one slot, where a node-based map would read a bucket and a node or two, each cold after a sleep.
    class ColumnTable {
    public:
        /// A new key gets an empty column. Growing moves the columns, so a reference lasts until the next lookup.
        Column& operator[](std::uint64_t key);

    private:
        static constexpr std::uint64_t kVacant = ~std::uint64_t{0};
        struct alignas(64) Slot {
            std::uint64_t key = kVacant;
            Column column;
        };
        std::size_t Home(std::uint64_t key) const;
        void Grow();

        std::vector<Slot> slots;
        std::size_t used = 0;
        int shift = 64;
    };
    ColumnTable columns;
};

}  // namespace physics
