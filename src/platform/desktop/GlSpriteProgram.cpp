/*
 * Builds the shader pair behind the sprite renderer and feeds its uniforms. The constructor
 * compiles both stages, links them, looks up the uniform locations and fixes the sampler's texture
 * unit, so a constructed object is ready to draw. After that `Use` must come before the two
 * setters, because they write to whichever program is current. Compile and link failures both end
 * in an exception carrying the driver's log, with the GL objects created so far deleted first.
 */
#include "platform/desktop/GlSpriteProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace quill {
namespace {

// The `#version` line has to be the first thing in the source, so it follows the opening delimiter
// directly. The three locations must match the attribute constants in the header.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Textures are premultiplied on upload and vertex colours by the engine, so every mode yields a
// premultiplied colour for the ONE, ONE_MINUS_SRC_ALPHA blend.
constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform int uMaterial;
uniform float uMaskCutoff;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 texel = texture(uTexture, vUv);
    if (texel.a <= uMaskCutoff) {
        discard;
    }
    fragColor = uMaterial == 0 ? texel * vColor : texel.a * vColor;
}
)";

// The fragment shader tests only for 0, so any other value would select the coverage branch.
constexpr int SHADE_TEXTURE_TIMES_COLOR = 0;
constexpr int SHADE_COVERAGE_TIMES_COLOR = 1;
constexpr float MASK_ALPHA_CUTOFF = 0.1f;
// Texture alpha is never below 0, so the test against -1 never discards, not even a fully
// transparent texel.
constexpr float NO_CUTOFF = -1.0f;
constexpr int TEXTURE_UNIT = 0;

// With a premultiplied texel (0.5, 0, 0, 0.5) and a white vertex colour, a sprite keeps (0.5, 0,
// 0, 0.5) while a fill becomes (0.5, 0.5, 0.5, 0.5).
int ShadeMode(MaterialKind material) {
    switch (material) {
    case MaterialKind::Sprite:
        return SHADE_TEXTURE_TIMES_COLOR;
    case MaterialKind::Fill: // a silhouette: only the sprite's shape survives
    case MaterialKind::Text: // glyph atlases carry coverage in alpha over white
        return SHADE_COVERAGE_TIMES_COLOR;
    }
    return SHADE_TEXTURE_TIMES_COLOR;
}

// The reported length counts the terminating null, which is trimmed off together with trailing
// newlines. The object must not have been deleted yet.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::string log(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) {
        log.pop_back();
    }
    return log;
}

GLuint Compile(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("The sprite shader does not compile: " + log);
    }
    return shader;
}

} // namespace

GlSpriteProgram::GlSpriteProgram() {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fragment = 0;
    // Nothing else owns the vertex shader yet, so it would leak if the fragment stage threw.
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    } catch (...) {
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    glLinkProgram(_program);
    // GL keeps an attached shader alive until its program goes, so both can be released here
    // whether or not the link succeeded.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = InfoLog(_program, true);
        // The destructor does not run when a constructor throws, so the program is deleted by
        // hand.
        glDeleteProgram(_program);
        throw std::runtime_error("The sprite shader does not link: " + log);
    }
    _viewProjection = glGetUniformLocation(_program, "uViewProjection");
    _texture = glGetUniformLocation(_program, "uTexture");
    _material = glGetUniformLocation(_program, "uMaterial");
    _maskCutoff = glGetUniformLocation(_program, "uMaskCutoff");
    // `glUniform1i` acts on the program in use. The sampler value stays with the program, so
    // setting it once is enough.
    glUseProgram(_program);
    glUniform1i(_texture, TEXTURE_UNIT);
}

GlSpriteProgram::~GlSpriteProgram() {
    glDeleteProgram(_program);
}

void GlSpriteProgram::Use() const {
    glUseProgram(_program);
}

// glm stores matrices by column, as GL expects, hence no transpose.
void GlSpriteProgram::SetViewProjection(const glm::mat4& viewProjection) const {
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
}

// Uniforms keep their values between draws, so both are written each time; otherwise a mask's
// cutoff would carry over into the next batch.
void GlSpriteProgram::SetMaterial(MaterialKind material, bool writesMask) const {
    glUniform1i(_material, ShadeMode(material));
    glUniform1f(_maskCutoff, writesMask ? MASK_ALPHA_CUTOFF : NO_CUTOFF);
}

} // namespace quill
