/*
 * Draws the meshes of a draw list in batches. Each public method has Select gather and sort the
 * items it wants, then DrawSelected uploads one instance per item and turns runs of equal
 * neighbours into single instanced calls. The sort key thus decides both the drawing order and how
 * well items batch. Skinned items are drawn one at a time, as their bones are uniforms. The
 * selection points into the list, so it holds only as long as the list does.
 */
#include "engine/render/gl/mesh_pass.h"

namespace {

using Item = DrawList::MeshItem;

/// Smaller things than this cast no shadow that would be missed.
constexpr float kSmallestCaster = 0.2f;

bool IsBlended(const Material& material) { return material.blend == Blend::Alpha || material.blend == Blend::Additive; }

// Unskinned items come first, then equal materials and meshes lie side by side so that they can
// batch, the nearest first among equals.
auto ByLook(const Item& item) { return std::tuple(item.boneCount > 0, item.material, item.mesh->get(), item.distance); }

Vector4 AsVector(Color color) { return {color.r, color.g, color.b, color.a}; }

GlProgram& ApplyMaterial(Device& device, const Material& material, unsigned features) {
    const bool depthOnly = features & Feature::kDepthOnly;
    // Unlit materials drop lights, shadows and the like, which leaves fewer programs to compile.
    // Texture, cutout and blending are added again below.
    if (material.unlit && !depthOnly)
        features = (features & (Feature::kSkinned | Feature::kNearFade)) | Feature::kUnlit;
    if (material.blend == Blend::Cutout) features |= Feature::kCutout;
    if (IsBlended(material)) features |= Feature::kBlended;
    // A depth pass needs the texture only where its holes shape the shadow.
    if (material.texture && (!depthOnly || material.blend == Blend::Cutout)) {
        features |= Feature::kTextured;
        device.Bind(material.texture);
    }
    SwitchGl(GL_CULL_FACE, !material.doubleSided);
    if (!depthOnly) SwitchGl(GL_POLYGON_OFFSET_FILL, material.decal);

    GlProgram& program = device.programs.Use(Shader::Surface, features);
    program.Set("uvTransform", Vector4(material.uvScale, material.uvOffset));
    program.Set("emissionGloss", AsVector(material.emission.WithAlpha(material.gloss)));
    program.Set("coverage", material.blend == Blend::Additive ? 0.f : 1.f);
    return program;
}

}  // namespace

template <class Filter, class Key>
void MeshPass::Select(const DrawList& list, Filter wanted, Key key) {
    selected.clear();
    for (const Item& item : list.meshes)
        if (wanted(item)) selected.push_back(&item);
    std::ranges::sort(selected, {}, [&](const Item* item) { return key(*item); });
}

void MeshPass::DrawSolid(Device& device, const DrawList& list, unsigned features) {
    Select(
        list, [](const Item& item) { return item.inView && !IsBlended(*item.material); }, ByLook);
    DrawSelected(device, list, features);
}

void MeshPass::DrawBlended(Device& device, const DrawList& list, unsigned features) {
    Select(
        list, [](const Item& item) { return item.inView && IsBlended(*item.material); },
        [](const Item& item) {
            // Decals share one distance, so they group by look. The rest sort by negated distance:
            // 12 and 5 become -12 and -5, so the farther one is drawn first.
            const bool decal = item.material->decal;
            return std::tuple(!decal, decal ? 0 : -item.distance, ByLook(item));
        });
    DrawSelected(device, list, features);
}

void MeshPass::DrawDepth(Device& device, const DrawList& list, const View& sunView) {
    Select(
        list,
        [&](const Item& item) {
            // Being in view is not asked for, as a thing behind the camera can throw its shadow
            // into the picture.
            return item.castsShadow && item.radius >= kSmallestCaster && sunView.Sees(item.center, item.radius);
        },
        ByLook);
    DrawSelected(device, list, Feature::kDepthOnly);
}

void MeshPass::DrawSelected(Device& device, const DrawList& list, unsigned features) {
    if (selected.empty()) return;
    instances.clear();
    for (const Item* item : selected)
        instances.push_back({AffineRows(item->matrix), item->tint * item->material->color});
    Upload(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    if (!(features & Feature::kDepthOnly)) glPolygonOffset(-1, -2);

    // For items A A B, end moves on to 2 and two instances are drawn; then first is 2 and end is 3
    // for B alone.
    for (std::size_t first = 0, end = 1; first < selected.size(); first = end++) {
        const Item& item = *selected[first];
        const bool skinned = item.boneCount > 0;
        // Near fade is a uniform and so must be equal, while placement and tint may differ, being
        // fed per instance.
        const auto joins = [&](const Item& next) {
            return next.boneCount == 0 && *next.mesh == *item.mesh && next.material == item.material &&
                   next.nearFade == item.nearFade;
        };
        while (!skinned && end < selected.size() && joins(*selected[end])) ++end;

        const bool fades = item.nearFade > 0 && !(features & Feature::kDepthOnly);
        GlProgram& program = ApplyMaterial(
            device, *item.material, features | (skinned ? Feature::kSkinned : 0u) | (fades ? Feature::kNearFade : 0u));
        if (fades) program.Set("nearFade", item.nearFade);
        if (skinned) {
            // Each bone is three vectors, so 20 bones send 60.
            program.Set("bones", list.bones[item.firstBone].rows, item.boneCount * 3);
            program.Set("tint", AsVector(instances[first].tint));
        }
        const GpuMesh& mesh = device.Bind(*item.mesh);
        // Has to follow Bind, since attribute pointers are recorded in the vertex array that is
        // bound.
        if (!skinned) FeedInstances(first);
        device.DrawIndexed(0, mesh.indexCount, static_cast<int>(end - first));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::FeedInstances(std::size_t first) const {
    constexpr GLuint kFirstLocation = 5;
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint row = 0; row < sizeof(Instance) / sizeof(Vector4); ++row) {
        // The byte offset does the work of a base instance: at 64 bytes per instance, a run from
        // item 10 starts at byte 640.
        FeedAttribute<Instance>(kFirstLocation + row, 4, GL_FLOAT, false,
                                first * sizeof(Instance) + row * sizeof(Vector4));
        glVertexAttribDivisor(kFirstLocation + row, 1);
    }
}
