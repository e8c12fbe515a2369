#pragma once

#include "content/art/mesh_builder.h"
#include "engine/render/mesh_renderer.h"

// What several props are made of.

namespace art {

constexpr Paint kDarkSteel{.rgb = 0x3a3e45, .grain = 0.05f};
constexpr Paint kBareSteel{.rgb = 0x8b929b, .grain = 0.05f};
constexpr Paint kArmyGreen{.rgb = 0x5a6840, .grain = 0.04f};
constexpr Paint kWarningYellow{0xe8b91f};
constexpr Paint kWarningBlack{0x212226};
constexpr Paint kRedLamp{.rgb = 0xff3524, .glow = 1.4f};

/// Shows what `kModel` builds. All objects that show the same model share one mesh.
template <void (*kModel)(MeshBuilder&)>
MeshRenderer& Show(SceneObject& object, MaterialPtr material = {}) {
    static const MeshPtr mesh = Model(kModel);
    return object.Add<MeshRenderer>(mesh, std::move(material));
}

/// A level band of slanted warning stripes on both sides of a wall that is `size.z` thick.
void HazardBand(MeshBuilder& mesh, Vector3 center, Vector3 size);

/// An upright band of light round the origin that fades toward its top. It needs `LightCurtain()`.
void Curtain(MeshBuilder& mesh, float radius, float height, std::uint32_t rgb);
/// A level ring of dashes that each cover `share` of their turn.
void DashedRing(MeshBuilder& mesh, float radius, float width, int dashes, float share);
MaterialPtr LightCurtain();

/// Keeps its object turning about its own axes.
class Spin : public Component {
public:
    explicit Spin(Vector3 degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

private:
    void OnFrame() override { Object().Rotate(degreesPerSecond * Clock::Delta()); }

    Vector3 degreesPerSecond;
};

}  // namespace art
