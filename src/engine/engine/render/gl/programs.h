#pragma once

#include <map>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/render/gl/gl_objects.h"

enum class Shader { Surface, Sky, Sprite, Present, Overlay };

/// The switches of the shaders in assets/shaders, as bits.
namespace Feature {
enum : unsigned {
    kBatched = 1 << 0,
    kSkinned = 1 << 1,
    kTextured = 1 << 2,
    kCutout = 1 << 3,
    kBlended = 1 << 4,
    kUnlit = 1 << 5,
    kDepthOnly = 1 << 6,
    kLightVolume = 1 << 7,
    kStaticShadows = 1 << 8,
    kMovingShadows = 1 << 9,
    kSoftShadows = 1 << 10,
    kHighlights = 1 << 11,
    kBloom = 1 << 12,
    kStars = 1 << 13,
    /// Two of the moving lights each.
    kFirstLights = 1 << 14,
    kLastLights = 1 << 15,
    kNearFade = 1 << 16,
};
}

/// The texture unit that each sampler reads. Unit 0 is the active one between calls.
enum TextureUnit { kAlbedoUnit, kLightVolumeUnit, kStaticShadowUnit, kMovingShadowUnit };

void BindTexture(TextureUnit unit, GLenum target, GLuint texture);

/// A linked shader program. Uniforms that it does not have are ignored.
class GlProgram {
public:
    /// Throws `std::runtime_error` with the compiler's words.
    GlProgram(Shader shader, unsigned features);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(name); }
    /// `uniform` must be a literal.
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, Vector4 value) { Set(uniform, &value, 1); }
    void Set(const char* uniform, const Vector4* values, std::size_t count) {
        glUniform4fv(Location(uniform), static_cast<GLsizei>(count), &values->x);
    }

private:
    GLint Location(const char* uniform);

    GLuint name;
    std::map<std::string_view, GLint> locations;
};

/// Compiles each combination of switches when it is first used.
class Programs {
public:
    GlProgram& Use(Shader shader, unsigned features = 0);

private:
    std::map<std::pair<Shader, unsigned>, GlProgram> programs;
    const GlProgram* inUse = nullptr;
};
