/*
 * Builds shader programs from source files and switches, and keeps them for reuse. Programs::Use
 * looks a program up by shader and features; on a miss, GlProgram compiles both stages through
 * Attach, links them and points the samplers at their fixed texture units. The tables of names are
 * indexed by the enums in the header, so both must keep the same order.
 */
#include "engine/render/gl/programs.h"

#include <fmt/format.h>

#include "engine/platform/files.h"

namespace {

struct Sources {
    const char* vertex;
    const char* fragment;
};

/// By `Shader`.
constexpr Sources kSources[] = {{"surface.vert", "surface.frag"},
                                {"screen.vert", "sky.frag"},
                                {"sprite.vert", "sprite.frag"},
                                {"screen.vert", "present.frag"},
                                {"overlay.vert", "overlay.frag"}};

/// By the bits of `Feature`.
constexpr const char* kSwitches[] = {"BATCHED",      "SKINNED",    "TEXTURED",     "CUTOUT",         "BLENDED",
                                     "UNLIT",        "DEPTH_ONLY", "LIGHT_VOLUME", "STATIC_SHADOWS", "MOVING_SHADOWS",
                                     "SOFT_SHADOWS", "HIGHLIGHTS", "BLOOM",        "STARS",          "FIRST_LIGHTS",
                                     "LAST_LIGHTS",  "NEAR_FADE"};

/// By `TextureUnit`.
constexpr const char* kSamplers[] = {"albedoMap", "lightVolume", "staticShadow", "movingShadow"};

constexpr GLsizei kLongestLog = 2048;

std::string ReadSource(std::string_view file) {
    const Files::Path path = Files::Asset("shaders") / file;
    const auto text = Files::Read(path);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    return *text;
}

void Attach(GLuint program, GLenum stage, const char* file, unsigned features) {
    std::string source = "#version 300 es\n";
    // Each set bit becomes a define: features of 5, bits 0 and 2, give BATCHED and TEXTURED.
    for (std::size_t bit = 0; bit < std::size(kSwitches); ++bit)
        if (features >> bit & 1) source += fmt::format("#define {}\n", kSwitches[bit]);
    // The line directive makes the compiler count lines from the top of the file itself. It has to
    // start a line, so frame.glsl must end with a line break.
    source += ReadSource("frame.glsl") + "#line 1\n" + ReadSource(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char log[kLongestLog] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLongestLog, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here, and goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("shaders/{}: {}", file, log));
}

}  // namespace

void BindTexture(TextureUnit unit, GLenum target, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
    // Other code binds textures without choosing a unit, so unit 0 has to be active again.
    glActiveTexture(GL_TEXTURE0);
}

GlProgram::GlProgram(Shader shader, unsigned features) : name(glCreateProgram()) {
    const Sources& sources = kSources[static_cast<int>(shader)];
    Attach(name, GL_VERTEX_SHADER, sources.vertex, features);
    Attach(name, GL_FRAGMENT_SHADER, sources.fragment, features);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLongestLog] = "";
        glGetProgramInfoLog(name, kLongestLog, nullptr, log);
        throw std::runtime_error(fmt::format("shaders/{}: {}", sources.fragment, log));
    }
    // Uniforms are set on the program in use, so this comes first. A sampler that this variant
    // lacks has location -1, which the driver ignores.
    Use();
    for (int unit = 0; unit < std::ssize(kSamplers); ++unit) glUniform1i(Location(kSamplers[unit]), unit);
}

GlProgram::~GlProgram() { glDeleteProgram(name); }

GLint GlProgram::Location(const char* uniform) {
    const auto [entry, added] = locations.try_emplace(uniform);
    // The -1 of a missing uniform is kept too, so the driver is asked once per name.
    if (added) entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

GlProgram& Programs::Use(Shader shader, unsigned features) {
    // A map never moves its entries, so returned references and inUse stay valid as programs are
    // added.
    GlProgram& program = programs.try_emplace({shader, features}, shader, features).first->second;
    // The driver is called only on a change. This relies on later switches of program going
    // through here, or inUse would be out of date.
    if (std::exchange(inUse, &program) != &program) program.Use();
    return program;
}
