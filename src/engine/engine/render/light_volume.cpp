#include "engine/render/light_volume.h"

#include <array>

#include "engine/render/level_geometry.h"
#include "engine/render/light.h"

namespace {

using Cell = glm::ivec3;

constexpr float kMostCells = 1'400'000;
constexpr float kSmallestCell = 0.5f;
/// A surface rarely fills the cells it crosses, yet a wall has to be light-tight.
constexpr float kCoverageGain = 1.5f;
constexpr float kCutoutCoverage = 0.25f;
/// A cell that lets less light through than this is inside the level's surfaces.
constexpr float kSolid = 0.12f;
/// A wall sees half the sky, but the ground and other walls light it too.
constexpr float kSkyGain = 1.45f;
constexpr float kCornerDarkness = 0.42f;
constexpr float kLampGain = 1.4f;
/// The share of a spot's light that spills outside its cone, standing in for what bounces.
constexpr float kSpotSpill = 0.1f;

/// Face 2 * axis looks along the axis, and the next one against it.
constexpr int kFaces = 6;
Cell Along(int face) {
    Cell step{0};
    step[face / 2] = face % 2 ? -1 : 1;
    return step;
}

/// Light is spread by sweeps in which each cell takes a blend of the three neighbours that lie towards the source.
/// That costs the same for every cell, cannot pass through a wall, and gives shadows a soft edge.
class Baker {
public:
    explicit Baker(const LightVolume& volume)
        : volume(volume),
          size(volume.size),
          count(static_cast<std::size_t>(size.x) * size.y * size.z),
          coverage(count),
          clearness(count),
          light(count) {}

    void AddSurfaces(const LevelGeometry& level);
    void AddSky(float indoorLight);
    void AddLamp(const Light& lamp);
    void DarkenCorners();
    void FillSolidCells();
    std::vector<Pixel> Encode() const;

private:
    std::size_t Index(Cell cell) const {
        return (static_cast<std::size_t>(cell.z) * size.y + cell.y) * size.x + cell.x;
    }
    bool Holds(Cell cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.z >= 0 && cell.x < size.x && cell.y < size.y && cell.z < size.z;
    }
    bool IsOpen(Cell cell) const { return Holds(cell) && clearness[Index(cell)] > kSolid; }
    Vector3 ToGrid(Vector3 point) const { return (point - volume.origin) / volume.cellSize; }
    template <class Visit>
    void ForEachCell(Visit visit) const {
        std::size_t index = 0;
        for (int z = 0; z < size.z; ++z)
            for (int y = 0; y < size.y; ++y)
                for (int x = 0; x < size.x; ++x) visit(Cell{x, y, z}, index++);
    }

    void Cover(Vector3 a, Vector3 b, Vector3 c, Vector3 facing);
    void SweepSky(Vector3 weights, int towardsX, int towardsZ, float share);
    Cell OpenCellNear(Vector3 point) const;

    const LightVolume& volume;
    const Cell size;
    const std::size_t count;
    /// How much of each face's outline the surfaces that look that way fill, in 255ths.
    std::vector<std::array<std::uint8_t, kFaces>> coverage;
    std::vector<float> clearness;
    /// Lamps in rgb, the sky in a.
    std::vector<Vector4> light;
    std::vector<float> reaching;
};

void Baker::AddSurfaces(const LevelGeometry& level) {
    for (const auto& chunk : level.chunks) {
        if (!chunk.castsShadow) continue;
        const float density = kCoverageGain * (chunk.cutout ? kCutoutCoverage : 1);
        for (std::uint32_t i = chunk.firstIndex; i < chunk.firstIndex + chunk.IndexCount(); i += 3) {
            const auto corner = [&](int which) { return ToGrid(level.vertices[level.indices[i + which]].position); };
            const Vector3 area = Cross(corner(1) - corner(0), corner(2) - corner(0)) / 2.f;
            // A surface that lies between two cells belongs to the one behind it.
            const Vector3 inward = Normalized(area) * -0.03f;
            if (IsFinite(area)) Cover(corner(0) + inward, corner(1) + inward, corner(2) + inward, area * density);
        }
    }
    for (std::size_t i = 0; i < count; ++i) clearness[i] = 1 - std::ranges::max(coverage[i]) / 255.f;
}

// Halves the triangle until it is smaller than a cell. `facing` is its normal times its area.
void Baker::Cover(Vector3 a, Vector3 b, Vector3 c, Vector3 facing) {
    constexpr float kLongestEdge = 0.6f;
    const float ab = SquaredLength(b - a), bc = SquaredLength(c - b), ca = SquaredLength(a - c);
    const float longest = std::max({ab, bc, ca});
    if (longest > kLongestEdge * kLongestEdge) {
        if (!Bounds{glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}.Intersects({kZero, Vector3(size)}))
            return;
        if (longest == bc)
            std::swap(a, c);
        else if (longest == ca)
            std::swap(b, c);
        Cover(a, (a + b) / 2.f, c, facing / 2.f);
        Cover((a + b) / 2.f, b, c, facing / 2.f);
        return;
    }
    const Cell cell = glm::floor((a + b + c) / 3.f);
    if (!Holds(cell)) return;
    for (int axis = 0; axis < 3; ++axis) {
        std::uint8_t& filled = coverage[Index(cell)][axis * 2 + (facing[axis] < 0)];
        filled = static_cast<std::uint8_t>(std::min(255.f, filled + std::abs(facing[axis]) * 255 + 0.5f));
    }
}

void Baker::AddSky(float indoorLight) {
    // Two low directions and a steep one in each quarter of the sky.
    const Vector3 directions[] = {{0.6f, 0.26f, 0.14f}, {0.14f, 0.26f, 0.6f}, {0.2f, 0.6f, 0.2f}};
    reaching.resize(count);
    for (const int towardsX : {-1, 1})
        for (const int towardsZ : {-1, 1})
            for (const Vector3& weights : directions)
                SweepSky(weights, towardsX, towardsZ, 1.f / (4 * std::size(directions)));
    for (Vector4& cell : light) {
        const float seen = std::min(cell.a * kSkyGain, 1.f);
        cell.a = Lerp(indoorLight, 1, Lerp(seen, std::sqrt(seen), 0.4f));
    }
}

void Baker::SweepSky(Vector3 weights, int towardsX, int towardsZ, float share) {
    const std::vector<float> openSky(static_cast<std::size_t>(size.x), 1);
    for (int k = 0; k < size.z; ++k) {
        const int z = towardsZ > 0 ? size.z - 1 - k : k;
        for (int y = size.y - 1; y >= 0; --y) {
            const std::size_t row = Index({0, y, z});
            const float* above = y + 1 < size.y ? &reaching[Index({0, y + 1, z})] : openSky.data();
            const float* beyond = k > 0 ? &reaching[Index({0, y, z + towardsZ})] : openSky.data();
            float beside = 1;
            for (int i = 0; i < size.x; ++i) {
                const int x = towardsX > 0 ? size.x - 1 - i : i;
                // The small constant keeps the numbers out of the range in which processors are slow.
                const float arriving = weights.x * beside + (weights.y * above[x] + weights.z * beyond[x] + 1e-9f);
                light[row + x].a += arriving * share;
                reaching[row + x] = beside = arriving * clearness[row + x];
            }
        }
    }
}

// A lamp often shares its cell with the ceiling or wall that it hangs on.
Cell Baker::OpenCellNear(Vector3 point) const {
    const Cell home = glm::clamp(Cell(glm::floor(point)), Cell(0), size - 1);
    if (IsOpen(home)) return home;
    Cell best = home;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < 27; ++i) {
        const Cell step{i % 3 - 1, i / 3 % 3 - 1, i / 9 - 1};
        // Going up would lead through a thin ceiling.
        const float distance = Distance(Vector3(home + step) + 0.5f, point) + (step.y > 0 ? 1 : 0);
        if (IsOpen(home + step) && distance < bestDistance)
            std::tie(best, bestDistance) = std::pair(home + step, distance);
    }
    return best;
}

void Baker::AddLamp(const Light& lamp) {
    const Vector3 place = ToGrid(lamp.Position());
    const float range = lamp.range / volume.cellSize;
    const Vector3 color = ToLinear(lamp.color) * lamp.intensity * kLampGain;
    const LightCone cone(lamp);
    const Cell home = OpenCellNear(place);

    for (int octant = 0; octant < 8; ++octant) {
        const Cell sign{octant & 1 ? -1 : 1, octant & 2 ? -1 : 1, octant & 4 ? -1 : 1};
        const Cell room =
            glm::min(Cell(CeilToInt(range)), Cell(glm::mix(size - 1 - home, home, glm::lessThan(sign, Cell(0)))));
        for (int z = 0; z <= room.z; ++z) {
            for (int y = 0; y <= room.y; ++y) {
                for (int x = 0; x <= room.x; ++x) {
                    const Cell steps{x, y, z}, cell = home + steps * sign;
                    float arriving = x + y + z == 0 ? 1 : 0;
                    for (int axis = 0; axis < 3; ++axis)
                        if (steps[axis] > 0)
                            arriving += reaching[Index(cell - Along(axis * 2) * sign)] * steps[axis] / (x + y + z);
                    reaching[Index(cell)] =
                        lamp.shadows && cell != home ? arriving * clearness[Index(cell)] + 1e-9f : arriving;

                    const bool litByAnotherOctant =
                        (x == 0 && sign.x < 0) || (y == 0 && sign.y < 0) || (z == 0 && sign.z < 0);
                    const Vector3 away = Vector3(cell) + 0.5f - place;
                    const float reach = 1 - SquaredLength(away) / (range * range);
                    if (litByAnotherOctant || reach <= 0) continue;
                    const float inCone =
                        Clamp01((Dot(away, cone.axis) / (Length(away) + 1e-4f) - cone.edge) * cone.sharpness);
                    light[Index(cell)] +=
                        Vector4(color * (arriving * reach * reach * reach * Lerp(kSpotSpill, 1, inCone)), 0);
                }
            }
        }
    }
}

// A corner is a place with surfaces close by along two axes.
void Baker::DarkenCorners() {
    constexpr float kNearness[] = {1, 0.85f, 0.4f};
    std::vector<std::array<std::uint8_t, 3>> nearness(count);
    ForEachCell([&](Cell cell, std::size_t index) {
        for (int face = 0; face < kFaces; ++face) {
            for (int step = 0;
                 coverage[index][face] > 0 && step < std::ssize(kNearness) && Holds(cell + Along(face) * step);
                 ++step) {
                std::uint8_t& near = nearness[Index(cell + Along(face) * step)][face / 2];
                near = std::max(near, static_cast<std::uint8_t>(coverage[index][face] * kNearness[step]));
            }
        }
    });
    for (std::size_t i = 0; i < count; ++i) {
        const auto [x, y, z] = nearness[i];
        const float second = std::max(std::min(x, y), std::min(std::max(x, y), z)) / 255.f;
        light[i] *= 1 - kCornerDarkness * second;
    }
}

// Surfaces are lit by a blend of cells that includes their own. Each takes the darkest of the open cells that it
// faces, so that no light shows through a thin wall.
void Baker::FillSolidCells() {
    constexpr std::uint8_t kFacing = 100;
    ForEachCell([&](Cell cell, std::size_t index) {
        if (clearness[index] > kSolid) return;
        std::optional<Vector4> darkest;
        for (int face = 0; face < kFaces; ++face) {
            if (coverage[index][face] < kFacing || !IsOpen(cell + Along(face))) continue;
            const Vector4 faced = light[Index(cell + Along(face))];
            darkest = glm::min(faced, darkest.value_or(faced));
        }
        if (darkest) light[index] = *darkest;
    });
}

std::vector<Pixel> Baker::Encode() const {
    std::vector<Pixel> cells(count);
    ForEachCell([&](Cell cell, std::size_t index) {
        // What lies beyond the grid reads its outermost cells.
        const bool outermost =
            cell.x == 0 || cell.z == 0 || cell.x == size.x - 1 || cell.y == size.y - 1 || cell.z == size.z - 1;
        const Vector3 lamps = glm::sqrt(Vector3(light[index]) / kBrightestLight);
        cells[index] = outermost ? Pixel{0, 0, 0, 255} : Pixel::From({lamps.r, lamps.g, lamps.b, light[index].a});
    });
    return cells;
}

}  // namespace

LightVolume::LightVolume(const LevelGeometry& level, std::span<const Light* const> lamps, const Bounds& region,
                         float indoorLight, int maxSide) {
    constexpr float kBorderCells = 3;
    const Vector3 extent = region.Size() + 2 * kBorderCells * kSmallestCell;
    cellSize =
        std::max({kSmallestCell, std::cbrt(extent.x * extent.y * extent.z / kMostCells),
                  std::max({extent.x, extent.y, extent.z}) / (static_cast<float>(maxSide) - 2 * kBorderCells - 1)});
    origin = region.min - kBorderCells * cellSize;
    size = glm::ceil(region.Size() / cellSize + 2 * kBorderCells);

    Baker baker(*this);
    baker.AddSurfaces(level);
    baker.AddSky(indoorLight);
    for (const Light* lamp : lamps)
        if (lamp->range > 0) baker.AddLamp(*lamp);
    baker.DarkenCorners();
    baker.FillSolidCells();
    cells = baker.Encode();
}

Pixel LightVolume::At(Vector3 point) const {
    const Cell cell = glm::clamp(Cell(glm::floor((point - origin) / cellSize)), Cell(0), size - 1);
    return cells[(static_cast<std::size_t>(cell.z) * size.y + cell.y) * size.x + cell.x];
}

LightCone::LightCone(const Light& light) : axis(light.Object().Forward()) {
    if (light.type != Light::Type::Spot) return;
    constexpr float kFullyLitShare = 0.45f;
    const float half = Radians(light.spotAngle) / 2;
    edge = std::cos(half);
    sharpness = 1 / std::max(std::cos(half * kFullyLitShare) - edge, 1e-4f);
}
