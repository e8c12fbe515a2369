/*
 * Copies meshes and textures to the GPU when first bound, caches the copies by the original's
 * address and counts what is drawn. `Bind` leaves the copy bound for the draw call that follows,
 * and `Sweep` drops copies whose originals are gone. It needs the OpenGL context current on the
 * calling thread.
 */
#include "engine/render/gl/device.h"

#include <bit>

GpuMesh::GpuMesh(const std::vector<PackedVertex>& vertices, const std::vector<std::uint32_t>& indices)
    : indexCount(static_cast<std::uint32_t>(indices.size())) {
    // Bound first, because the layout records the index buffer and the attributes, and each
    // attribute keeps the vertex buffer bound when it is set.
    glBindVertexArray(layout);
    Upload(GL_ARRAY_BUFFER, vertexBuffer, vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices, GL_STATIC_DRAW);
    FeedAttribute<PackedVertex>(0, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
    FeedAttribute<PackedVertex>(1, 4, GL_BYTE, true, offsetof(PackedVertex, normalGlow));
    FeedAttribute<PackedVertex>(2, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
    FeedAttribute<PackedVertex>(3, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
    FeedAttribute<PackedVertex>(4, 2, GL_UNSIGNED_BYTE, false, offsetof(PackedVertex, slot));
}

GlTexture MakeTextureArray(std::span<const TexturePtr> layers, int size) {
    GlTexture array;
    glBindTexture(GL_TEXTURE_2D_ARRAY, array);
    // Room for every mipmap down to one pixel: a size of 256 gives 9 levels.
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, std::bit_width(static_cast<unsigned>(size)), GL_RGBA8, size, size,
                   static_cast<GLsizei>(layers.size()));
    for (int layer = 0; layer < std::ssize(layers); ++layer) {
        // The layers of an array share one size, so each image is resized; a null layer becomes
        // white.
        const Image image = layers[layer] ? layers[layer]->Pixels().Resized(size, size) : Image(size, size, kWhite);
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    }
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    return array;
}

const GpuMesh& Device::Bind(const MeshPtr& mesh) {
    auto found = meshes.find(mesh.get());
    if (found == meshes.end()) {
        const MeshData& data = mesh->Data();
        const std::vector<PackedVertex> vertices(data.vertices.begin(), data.vertices.end());
        // No revision is compared for meshes, so their data counts as fixed once uploaded.
        found = meshes.emplace(mesh.get(), Cached<Mesh, GpuMesh>{mesh, {vertices, data.indices}}).first;
    }
    glBindVertexArray(found->second.copy.layout);
    return found->second.copy;
}

void Device::Bind(const TexturePtr& texture) {
    auto& cached = textures[texture.get()];
    // Comes before the early return, because callers need the texture bound even when it is up to
    // date.
    glBindTexture(GL_TEXTURE_2D, cached.copy);
    if (cached.revision == texture->Revision()) return;
    cached.original = texture;
    cached.revision = texture->Revision();

    const Image& image = texture->Pixels();
    const TextureOptions& options = texture->Options();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.Width(), image.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.Data());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint filter = options.smooth ? GL_LINEAR : GL_NEAREST;
    SetSampling(GL_TEXTURE_2D, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Device::Sweep() {
    // The cache does not keep originals alive, it only notices that they have expired.
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(meshes, orphaned);
    std::erase_if(textures, orphaned);
}

void Device::DrawIndexed(std::uint32_t first, std::uint32_t count, int instances) {
    if (count == 0) return;
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                            BufferOffset(first * sizeof(std::uint32_t)), instances);
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(count / 3) * instances;
}

void Device::DrawArrays(std::size_t first, std::size_t count) {
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    ++statistics.drawCalls;
    statistics.triangles += static_cast<int>(count / 3);
}

void Device::DrawScreen() {
    // Without attributes, the vertex shader has to work out the three corners from `gl_VertexID`.
    // Culling stays off afterwards.
    glBindVertexArray(noLayout);
    glDisable(GL_CULL_FACE);
    DrawArrays(0, 3);
}
