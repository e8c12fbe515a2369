#include "engine/physics/collider_index.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"

namespace physics {
namespace {

/// Bounds that have moved get this much room, so that most further moves leave the tree alone.
constexpr float kRoomToMove = 0.5f;
/// A tree is rebuilt once this many leaves, and half of all, are new.
constexpr int kManyNewLeaves = 64;
constexpr int kSmallBranch = 8;

/// Four numbers worked on side by side.
using Lanes = float __attribute__((vector_size(4 * sizeof(float))));

Lanes LanesOf(const btVector3& v) {
    Lanes lanes;
    std::memcpy(&lanes, v.m_floats, sizeof lanes);
    return lanes;
}

/// A bit for each layer's tree and one for the groups'.
constexpr std::uint64_t TreeBit(int tree) { return std::uint64_t{1} << tree; }
static_assert(kLayerCount + 1 <= 64);

Bounds BoundsOf(const btDbvtVolume& volume) { return {FromBullet(volume.Mins()), FromBullet(volume.Maxs())}; }

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.low), ToBullet(bounds.high));
}

/// Visits the leaves that `reaches` lets it come to, first children first, and asks about each branch only when it
/// comes to it, after what went before. In a loop rather than by calls, and so quicker, up to a depth that only a tree
/// far out of balance has.
template <class Reaches, class Visit>
void Descend(const btDbvtNode* node, const Reaches& reaches, const Visit& visit) {
    constexpr int kDeepest = 64;
    std::array<const btDbvtNode*, kDeepest> later;
    int waiting = 0;
    for (;;) {
        if (node != nullptr && reaches(node->volume)) {
            if (node->isleaf()) {
                visit(node->dataAsInt);
            } else if (waiting == kDeepest) {
                Descend(node->childs[0], reaches, visit);
                Descend(node->childs[1], reaches, visit);
            } else {
                later[waiting++] = node->childs[1];
                node = node->childs[0];
                continue;
            }
        }
        if (waiting == 0) return;
        node = later[--waiting];
    }
}

/// As `Descend`, for a sweep that wants its nearest hit. `entersAt` tells how far along the sweep it enters a volume,
/// or infinity where it misses it or enters it past its present end. Of two branches the one that the sweep enters
/// sooner is taken first, so that a near hit has shortened the sweep before the farther branch is asked about again.
template <class EntersAt, class Visit>
void DescendNearest(const btDbvtNode* node, const EntersAt& entersAt, const Visit& visit) {
    constexpr int kDeepest = 64;
    constexpr float kNever = std::numeric_limits<float>::infinity();
    std::array<const btDbvtNode*, kDeepest> later;
    int waiting = 0;
    bool reached = node != nullptr && entersAt(node->volume) < kNever;
    for (;;) {
        if (reached) {
            if (node->isleaf()) {
                visit(node->dataAsInt);
            } else {
                const btDbvtNode* nearer = node->childs[0];
                const btDbvtNode* farther = node->childs[1];
                float nearAt = entersAt(nearer->volume), farAt = entersAt(farther->volume);
                if (farAt < nearAt) {
                    std::swap(nearer, farther);
                    std::swap(nearAt, farAt);
                }
                if (farAt < kNever) {
                    if (waiting == kDeepest) {
                        DescendNearest(nearer, entersAt, visit);
                        DescendNearest(farther, entersAt, visit);
                        reached = false;
                        continue;
                    }
                    later[waiting++] = farther;
                }
                if (nearAt < kNever) {
                    node = nearer;
                    continue;
                }
            }
        }
        if (waiting == 0) return;
        // What was found since may have shortened the sweep.
        node = later[--waiting];
        reached = entersAt(node->volume) < kNever;
    }
}

}  // namespace

ColliderIndex::ColliderIndex() {
    for (auto& tree : trees) tree = std::make_unique<btDbvt>();
}

ColliderIndex::~ColliderIndex() = default;

ColliderIndex::Place ColliderIndex::Allocate() {
    if (vacant.empty()) {
        entries.emplace_back();
        return static_cast<Place>(entries.size() - 1);
    }
    const Place place = vacant.back();
    vacant.pop_back();
    return place;
}

void ColliderIndex::Release(Place place) {
    Entry& entry = entries[place];
    if (entry.leaf != nullptr) {
        trees[entry.tree]->remove(entry.leaf);
        treesChanged |= TreeBit(entry.tree);
        ++changes[entry.tree];
    }
    entry = {};
    vacant.push_back(place);
}

void ColliderIndex::Add(Collider& collider) {
    collider.entry = Allocate();
    entries[collider.entry].collider = &collider;
    NoteMoved(collider.entry);
}

void ColliderIndex::Remove(Collider& collider) {
    const Place place = std::exchange(collider.entry, kNowhere);
    if (place == kNowhere) return;
    if (const Place owner = entries[place].owner; owner != kNowhere) {
        std::erase(entries[owner].members, place);
        if (entries[owner].members.empty()) {
            entries[owner].group->entry = kNowhere;
            Release(owner);
        }
    }
    Release(place);
}

void ColliderIndex::NoteMoved(Place place) {
    if (place == kNowhere || entries[place].owner != kNowhere) return;
    if (!std::exchange(entries[place].stale, true)) stale.push_back(place);
}

bool ColliderIndex::JoinGroup(Place place) {
    const SceneObject& object = entries[place].collider->Object();
    const auto parent = object.Parent();
    const auto group = parent ? parent->GetInParent<ColliderGroup>() : nullptr;
    if (!group || group->loose) return false;
    if (group->entry == kNowhere) {
        group->entry = Allocate();
        entries[group->entry].group = group.Get();
        NoteMoved(group->entry);
    }
    entries[place].owner = group->entry;
    entries[group->entry].members.push_back(place);
    entries[group->entry].memberLayers |= MaskOf(object.Layer());
    layersInGroups |= MaskOf(object.Layer());
    return true;
}

void ColliderIndex::Hang(Place place, int tree, const Bounds& bounds) {
    Entry& entry = entries[place];
    const bool finite = IsFinite(bounds.low) && IsFinite(bounds.high);
    if (entry.leaf != nullptr && (entry.tree != tree || !finite)) {
        trees[entry.tree]->remove(std::exchange(entry.leaf, nullptr));
        treesChanged |= TreeBit(entry.tree);
        ++changes[entry.tree];
    }
    if (!finite) return;
    auto volume = btDbvtVolume::FromMM(ToBullet(bounds.low), ToBullet(bounds.high));
    ++changes[tree];
    if (entry.leaf != nullptr) {
        trees[tree]->update(entry.leaf, volume, kRoomToMove);
        return;
    }
    entry.tree = tree;
    entry.leaf = trees[tree]->insert(volume, nullptr);
    entry.leaf->dataAsInt = place;
    ++hungSinceBalancing[tree];
    treesChanged |= TreeBit(tree);
}

void ColliderIndex::Refresh() {
    if (stale.empty()) return;
    // By index: joining a new group adds that to the list.
    for (std::size_t i = 0; i < stale.size(); ++i) {
        const Place place = stale[i];
        if (!std::exchange(entries[place].stale, false)) continue;
        if (const ColliderGroup* group = entries[place].group) {
            const Vector3 middle = group->Object().PointToWorld(group->center);
            Hang(place, kGroupTree, Bounds::Around(middle, middle, group->radius * group->Object().Scale().y));
            continue;
        }
        Collider& collider = *entries[place].collider;
        if (entries[place].leaf == nullptr) {
            collider.body = collider.Object().Get<RigidBody>();
            if (JoinGroup(place)) continue;
        }
        entries[place].shape = collider.WorldShape();
        Hang(place, collider.Object().Layer(), entries[place].shape.Extent());
    }
    stale.clear();
    // Most searches come after a few moves, which leave every tree's balance as it was.
    for (std::uint64_t left = std::exchange(treesChanged, 0); left != 0; left &= left - 1) {
        const int tree = std::countr_zero(left);
        if (hungSinceBalancing[tree] < std::max(kManyNewLeaves, trees[tree]->m_leaves / 2)) continue;
        hungSinceBalancing[tree] = 0;
        trees[tree]->optimizeTopDown(kSmallBranch);
    }
}

ColliderIndex::Column& ColliderIndex::ColumnTable::operator[](std::uint64_t key) {
    if (2 * (used + 1) > slots.size()) Grow();
    for (std::size_t i = Home(key);; i = (i + 1) & (slots.size() - 1)) {
        Slot& slot = slots[i];
        if (slot.key == key) return slot.column;
        if (slot.key != kVacant) continue;
        slot.key = key;
        ++used;
        return slot.column;
    }
}

std::size_t ColliderIndex::ColumnTable::Home(std::uint64_t key) const {
    // Neighbouring columns have neighbouring keys, which the multiplication spreads over the table.
    constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15;
    return static_cast<std::size_t>((key * kSpread) >> shift);
}

void ColliderIndex::ColumnTable::Grow() {
    constexpr std::size_t kFirstSize = 64;
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(std::max(kFirstSize, 2 * slots.size())));
    shift = 64 - std::countr_zero(slots.size());
    used = 0;
    for (Slot& slot : old) {
        if (slot.key != kVacant) (*this)[slot.key] = std::move(slot.column);
    }
}

const std::vector<ColliderIndex::Place>* ColliderIndex::ColumnAround(int tree, const Sweep& sweep) {
    // A tree whose leaves move in every frame would be listed anew each time.
    if (std::exchange(changesWhenLastAsked[tree], changes[tree]) != changes[tree]) return nullptr;
    // Wide enough for the probes of a walker's steps, narrow enough to hold few leaves. The margin is far more than
    // the search's own slack, so that no leaf that the search would come to is left out.
    constexpr float kWidth = 4, kMargin = 0.05f;
    constexpr float kFarthest = 1 << 22;
    const Vector3 end = sweep.origin + sweep.direction * sweep.length;
    const float reach = sweep.radius + kMargin;
    const float left = std::floor((std::min(sweep.origin.x, end.x) - reach) / kWidth),
                near = std::floor((std::min(sweep.origin.z, end.z) - reach) / kWidth);
    if (std::floor((std::max(sweep.origin.x, end.x) + reach) / kWidth) != left ||
        std::floor((std::max(sweep.origin.z, end.z) + reach) / kWidth) != near || std::abs(left) > kFarthest ||
        std::abs(near) > kFarthest)
        return nullptr;
    const auto key = (static_cast<std::uint64_t>(tree) << 48) |
                     (static_cast<std::uint64_t>(static_cast<std::int64_t>(left) + (1 << 23)) << 24) |
                     static_cast<std::uint64_t>(static_cast<std::int64_t>(near) + (1 << 23));
    Column& column = columns[key];
    if (column.changes != changes[tree]) {
        column.changes = changes[tree];
        column.leaves.clear();
        const float low[2] = {left * kWidth - kMargin, near * kWidth - kMargin},
                    high[2] = {(left + 1) * kWidth + kMargin, (near + 1) * kWidth + kMargin};
        Descend(
            trees[tree]->m_root,
            [&](const btDbvtVolume& volume) {
                return volume.Mins().x() <= high[0] && volume.Maxs().x() >= low[0] && volume.Mins().z() <= high[1] &&
                       volume.Maxs().z() >= low[1];
            },
            [&](Place place) { column.leaves.push_back(place); });
    }
    return &column.leaves;
}

template <class Reaches, class Visit, class EntersAt>
void ColliderIndex::Search(LayerMask mask, const Reaches& reaches, const Visit& visit, const Sweep* shortSweep,
                           const EntersAt& entersAt) {
    Refresh();
    const auto walk = [&](const btDbvtNode* root, const auto& visitLeaf) {
        if constexpr (std::is_null_pointer_v<EntersAt>) {
            Descend(root, reaches, visitLeaf);
        } else {
            DescendNearest(root, entersAt, visitLeaf);
        }
    };
    const auto visitPlace = [&](Place place) { visit(*entries[place].collider, entries[place].shape); };
    for (LayerMask left = mask; left != 0; left &= left - 1) {
        const int tree = std::countr_zero(left);
        // Only the leaves of a short sweep's column can be of use to it. They come in another order, which leaves the
        // nearest hit, and among equally near ones the earliest collider's, as it was.
        if (const std::vector<Place>* column = shortSweep != nullptr ? ColumnAround(tree, *shortSweep) : nullptr) {
            for (const Place place : *column) {
                if (reaches(entries[place].leaf->volume)) visitPlace(place);
            }
            continue;
        }
        walk(trees[tree]->m_root, visitPlace);
    }
    if ((mask & layersInGroups) == 0) return;
    walk(trees[kGroupTree]->m_root, [&](Place place) {
        const Entry& entry = entries[place];
        if ((entry.memberLayers & mask) == 0) return;
        if (entry.group->placeMembers) entry.group->placeMembers();
        for (const Place member : entry.members) {
            Collider& collider = *entries[member].collider;
            if (!HasLayer(mask, collider.Object().Layer())) continue;
            const Shape shape = collider.WorldShape();
            if (reaches(VolumeOf(shape.Extent()))) visit(collider, shape);
        }
    });
}

void ColliderIndex::ForEachNear(const Bounds& bounds, LayerMask mask, const Visitor& visit) {
    Search(
        mask, [&](const btDbvtVolume& other) { return bounds.Meets(BoundsOf(other)); }, visit);
}

std::optional<RayHit> ColliderIndex::Cast(Sweep sweep, LayerMask mask, Want want, const Filter& accept,
                                          std::span<const LineBlockers::Blocker> suspects) {
    constexpr float kAlmostZero = 1e-12f;
    constexpr float kSlack = 1e-3f;
    Vector3 inverse;
    for (int axis = 0; axis < 3; ++axis)
        inverse[axis] = 1 / (std::abs(sweep.direction[axis]) < kAlmostZero ? kAlmostZero : sweep.direction[axis]);
    const Vector3 lowOrigin = sweep.origin + (sweep.radius + kSlack),
                  highOrigin = sweep.origin - (sweep.radius + kSlack);

    Collider* found = nullptr;
    Vector3 normal;
    int triangle = -1;
    // Asked of every branch on the way: worth its call's cost to be built into the walk, to take the three axes at
    // once, and to hold what does not change. The fourth lane is left out of the products, and then holds the sweep's
    // own span.
    const bool anyWillDo = want == Want::Any;
    const Lanes lowFrom{lowOrigin.x, lowOrigin.y, lowOrigin.z, 0},
        highFrom{highOrigin.x, highOrigin.y, highOrigin.z, 0}, across{inverse.x, inverse.y, inverse.z, 0};
    const auto entersAt =
        [&sweep, lowFrom, highFrom, across ](const btDbvtVolume& volume) __attribute__((always_inline)) {
        const Lanes a = (LanesOf(volume.Mins()) - lowFrom) * across, b = (LanesOf(volume.Maxs()) - highFrom) * across;
        Lanes enter = b < a ? b : a, leave = a < b ? b : a;
        enter[3] = 0;
        leave[3] = sweep.length;
        const float at = std::max(std::max(enter[0], enter[1]), std::max(enter[2], enter[3]));
        return at <= std::min(std::min(leave[0], leave[1]), std::min(leave[2], leave[3]))
                   ? at
                   : std::numeric_limits<float>::infinity();
    };
    const auto reaches = [&found, anyWillDo, &entersAt ](const btDbvtVolume& volume) __attribute__((always_inline)) {
        if (found != nullptr && anyWillDo) return false;
        return entersAt(volume) < std::numeric_limits<float>::infinity();
    };
    const auto visit = [&](Collider& collider, const Shape& shape) {
        if (accept && !accept(collider)) return;
        const auto impact = physics::Cast(shape, sweep, anyWillDo);
        if (!impact || (found != nullptr && impact->distance == sweep.length && found->Serial() < collider.Serial()))
            return;
        found = &collider;
        normal = impact->normal;
        triangle = impact->triangle;
        sweep.length = impact->distance;
    };
    // The search would come to each suspect's leaf, as every branch above it holds its bounds, and to the triangle.
    if (anyWillDo && !suspects.empty()) {
        Refresh();
        // Most suspects are triangles of one mesh, into whose space the sweep is taken once.
        const Collider* localTo = nullptr;
        Sweep local;
        for (const auto& suspect : suspects) {
            const Collider* collider = suspect.collider.Get();
            if (found != nullptr) break;
            if (collider == nullptr || collider->entry == kNowhere) continue;
            const Entry& entry = entries[collider->entry];
            if (entry.leaf == nullptr || entry.tree == kGroupTree || !HasLayer(mask, entry.tree) ||
                !reaches(entry.leaf->volume))
                continue;
            if (suspect.triangle < 0) {
                visit(*entry.collider, entry.shape);
                continue;
            }
            if (std::exchange(localTo, collider) != collider) local = IntoMesh(entry.shape, sweep);
            if (const auto impact = CastAtTriangle(entry.shape, suspect.triangle, local);
                impact && (!accept || accept(*entry.collider))) {
                found = entry.collider;
                normal = impact->normal;
                triangle = impact->triangle;
                sweep.length = impact->distance;
            }
        }
    }
    // Most of these are a walker's probes for the ground, always in the same few places.
    constexpr float kShortSweep = 2;
    if (found == nullptr) {
        if (anyWillDo) {
            Search(mask, reaches, visit);
        } else if (sweep.length <= kShortSweep) {
            Search(mask, reaches, visit, &sweep);
        } else {
            // A long sweep meets its nearest hit soonest by going first where it enters first.
            Search(mask, reaches, visit, nullptr, entersAt);
        }
    }
    if (found == nullptr) return std::nullopt;
    return RayHit{found, sweep.origin + sweep.direction * sweep.length - normal * sweep.radius, normal, sweep.length,
                  triangle};
}

}  // namespace physics
