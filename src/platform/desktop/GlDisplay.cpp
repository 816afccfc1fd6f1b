/*
 * Draws frames of textured quads with OpenGL ES 3 and manages the textures they use. Render checks
 * the whole frame, uploads its vertices into one buffer, and draws the passes batch by batch
 * through a shared index buffer that turns four vertices into two triangles. Textures and clear
 * colours are premultiplied by alpha, which the blend function relies on. GL state outlives each
 * call, so the drawing methods set again what a batch may have changed, while the constructor sets
 * what stays fixed. A GL context must be current from construction to destruction.
 */
#include "platform/desktop/GlDisplay.h"

#include "platform/desktop/SdlWindow.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace quill {
namespace {

constexpr int VERTICES_PER_QUAD = 4;
constexpr int INDICES_PER_QUAD = 6;
// Two triangles that share the diagonal from corner 0 to corner 2. For quad 2, whose vertices
// start at 8, the indices become 8, 9, 10, 10, 11, 8.
constexpr std::uint32_t QUAD_CORNERS[INDICES_PER_QUAD] = {0, 1, 2, 2, 3, 0};
constexpr std::uint32_t MIN_INDEXED_QUADS = 1024;
constexpr int BYTES_PER_PIXEL = 4;
constexpr int CHANNEL_MAX = 255;
constexpr GLuint ALL_STENCIL_BITS = 0xFF;
constexpr std::uint8_t OPAQUE_WHITE[BYTES_PER_PIXEL] = {255, 255, 255, 255};

static_assert(sizeof(DrawVertex) == 8 * sizeof(float),
              "the vertex layout below assumes tightly packed floats");

// GL reads width x height x 4 bytes from a bare pointer and cannot tell where the vector ends, so
// a short buffer would be read past its end. A 2x3 image must bring exactly 24 bytes.
void CheckPixels(const Image& image, const char* what) {
    if (image.IsEmpty() ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * BYTES_PER_PIXEL) {
        throw std::invalid_argument(std::string{what} +
                                    ": the image is empty or its pixels do not match its size");
    }
}

/// The blend expects premultiplied texels; doing it here keeps straight-alpha art free of dark fringes.
std::vector<std::uint8_t> Premultiplied(const Image& image) {
    std::vector<std::uint8_t> pixels(image.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); i += BYTES_PER_PIXEL) {
        const int alpha = image.pixels[i + 3];
        for (int channel = 0; channel < 3; ++channel) {
            // Adding 127 before dividing by 255 rounds to nearest: 200 at alpha 128 gives 25727 /
            // 255 = 100. Alpha 255 leaves a channel unchanged and alpha 0 makes it 0.
            pixels[i + channel] = static_cast<std::uint8_t>(
                (image.pixels[i + channel] * alpha + CHANNEL_MAX / 2) / CHANNEL_MAX);
        }
        pixels[i + 3] = static_cast<std::uint8_t>(alpha);
    }
    return pixels;
}

/// Whether the image brings every mipmap level, baked with it.
bool HasAllMipmaps(const Image& image) {
    // The image's own pixels are level 0 and mipmaps holds the rest, hence the added one: a chain
    // of three levels has two entries. Straight-alpha images are turned down because
    // UploadWithMipmaps converts nothing.
    return image.premultiplied &&
           image.mipmaps.size() + 1 ==
               static_cast<std::size_t>(PackedImage::LevelCount(image.width, image.height));
}

/// Baked levels are uploaded as they are: making them here is the slowest part of an upload in software
/// GL. The storage for all of them is made at once, so the driver never grows and copies it per level.
void UploadWithMipmaps(const Image& image) {
    const int levels = PackedImage::LevelCount(image.width, image.height);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, image.width, image.height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    image.pixels.data());
    for (int level = 1; level < levels; ++level) {
        const int width = PackedImage::LevelSide(image.width, level);
        const int height = PackedImage::LevelSide(image.height, level);
        const std::vector<std::uint8_t>& pixels = image.mipmaps[static_cast<std::size_t>(level - 1)];
        if (pixels.size() != static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL) {
            throw std::invalid_argument("CreateTexture: mipmap level " + std::to_string(level) +
                                        " does not match its size");
        }
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

// A clear bypasses blending, so the colour has to be stored in its premultiplied form: red at
// alpha 0.5 is written as (0.5, 0, 0, 0.5).
void ClearColorPremultiplied(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
}

// Each mode sets the colour mask as well as the stencil state, since the batch before may have
// left colour writes off.
void ApplyStencil(StencilMode mode, std::uint8_t ref) {
    switch (mode) {
    case StencilMode::None:
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    case StencilMode::WriteMask:
        glEnable(GL_STENCIL_TEST);
        // Drawing a mask changes no colour; the fragments that get this far store ref in the
        // stencil. After a clear to 0 and a mask drawn with ref 1, InsideMask with ref 1 draws
        // where the mask is and OutsideMask everywhere else.
        glStencilFunc(GL_ALWAYS, ref, ALL_STENCIL_BITS);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        return;
    case StencilMode::InsideMask:
    case StencilMode::OutsideMask:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(mode == StencilMode::InsideMask ? GL_EQUAL : GL_NOTEQUAL, ref, ALL_STENCIL_BITS);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
}

} // namespace

GlDisplay::GlDisplay(SdlWindow& window) : _window(window) {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glEnableVertexAttribArray(GlSpriteProgram::POSITION_ATTRIBUTE);
    glEnableVertexAttribArray(GlSpriteProgram::UV_ATTRIBUTE);
    glEnableVertexAttribArray(GlSpriteProgram::COLOR_ATTRIBUTE);
    // Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
    // buffer must be bound first. Later uploads refill the same buffer, and the layout stays
    // valid.
    glVertexAttribPointer(GlSpriteProgram::POSITION_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, position)));
    glVertexAttribPointer(GlSpriteProgram::UV_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, uv)));
    glVertexAttribPointer(GlSpriteProgram::COLOR_ATTRIBUTE, 4, GL_FLOAT, GL_FALSE, sizeof(DrawVertex),
                          reinterpret_cast<const void*>(offsetof(DrawVertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer); // element bindings belong to the vertex array
    glBindVertexArray(0);
    ReserveQuadIndices(MIN_INDEXED_QUADS);

    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, OPAQUE_WHITE);
    // The default minification filter expects mipmaps, and without them the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glClearStencil(0);
    glStencilMask(ALL_STENCIL_BITS);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Source colour already carries its alpha, so it is added whole and only the destination is
    // scaled: (0.5, 0, 0, 0.5) over opaque white gives (1, 0.5, 0.5, 1).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDisplay::~GlDisplay() {
    for (const auto& [id, texture] : _textures) {
        glDeleteTextures(1, &texture.name);
    }
    glDeleteTextures(1, &_whiteTexture);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

glm::ivec2 GlDisplay::DrawableSize() const {
    return _window.DrawableSize();
}

float GlDisplay::PixelDensity() const {
    const glm::ivec2 points = _window.SizeInPoints();
    // A drawable 1080 pixels wide in a window 540 points wide gives 2; a window with no width
    // gives 1 instead of dividing by zero.
    return points.x > 0 ? static_cast<float>(DrawableSize().x) / static_cast<float>(points.x) : 1.0f;
}

glm::ivec4 GlDisplay::SafeArea() const {
    const glm::ivec2 size = DrawableSize();
    return {0, 0, size.x, size.y};
}

// The GL name doubles as the returned id. Size and mipmap choice are remembered because
// UpdateTexture needs them for its bounds check and for renewing the levels.
TextureId GlDisplay::CreateTexture(const Image& image, bool mipmaps) {
    CheckPixels(image, "CreateTexture");
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (image.width > maxSize || image.height > maxSize) {
        throw std::invalid_argument("CreateTexture: " + std::to_string(image.width) + "x" +
                                    std::to_string(image.height) + " exceeds the driver's limit of " +
                                    std::to_string(maxSize));
    }
    Texture texture{.width = image.width, .height = image.height, .mipmaps = mipmaps};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    // Baked levels are used only if the whole chain is there; otherwise level 0 is uploaded and
    // the driver derives the rest when mipmaps are wanted.
    if (mipmaps && HasAllMipmaps(image)) {
        UploadWithMipmaps(image);
    } else {
        const std::vector<std::uint8_t> converted =
            image.premultiplied ? std::vector<std::uint8_t>{} : Premultiplied(image);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.premultiplied ? image.pixels.data() : converted.data());
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
    }
    // A mipmap filter on a texture with level 0 alone would leave it incomplete, so the filter
    // follows the flag.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _textures.emplace(texture.name, texture);
    return texture.name;
}

TextureId GlDisplay::CreateClearTexture(int width, int height) {
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width <= 0 || height <= 0 || width > maxSize || height > maxSize) {
        throw std::invalid_argument("CreateClearTexture: " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is empty or exceeds the driver's limit of " +
                                    std::to_string(maxSize));
    }
    Texture texture{.width = width, .height = height, .mipmaps = false};
    glGenTextures(1, &texture.name);
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A new texture's pixels are undefined until written; the clear writes them all. Rendering sets its
    // own scissor, mask and clear colour every frame, so only the framebuffer binding is put back.
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Deleting a bound framebuffer makes GL fall back to the default one, so the earlier binding
    // is restored first.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    glDeleteFramebuffers(1, &framebuffer);
    _textures.emplace(texture.name, texture);
    return texture.name;
}

void GlDisplay::UpdateTexture(TextureId id, int x, int y, const Image& region) {
    CheckPixels(region, "UpdateTexture");
    const auto found = _textures.find(id);
    if (found == _textures.end()) {
        throw std::invalid_argument("UpdateTexture: no texture " + std::to_string(id));
    }
    const Texture& texture = found->second;
    // A region may touch the far edge: at x 60 in a texture 64 wide, width 4 fits and width 5 is
    // refused.
    if (x < 0 || y < 0 || x + region.width > texture.width || y + region.height > texture.height) {
        throw std::invalid_argument("UpdateTexture: the region lies outside the texture");
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    const std::vector<std::uint8_t> converted =
        region.premultiplied ? std::vector<std::uint8_t>{} : Premultiplied(region);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, region.width, region.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    region.premultiplied ? region.pixels.data() : converted.data());
    // Only level 0 was written; the smaller levels are rebuilt from it, replacing any that came
    // baked with the image.
    if (texture.mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GlDisplay::DestroyTexture(TextureId id) {
    const auto found = _textures.find(id);
    if (found == _textures.end()) {
        return;
    }
    glDeleteTextures(1, &found->second.name);
    _textures.erase(found);
}

void GlDisplay::Render(const DrawList& frame) {
    const std::uint32_t quadCount = frame.QuadCount();
    for (const DrawPass& pass : frame.passes) {
        for (const DrawBatch& batch : pass.batches) {
            // Subtracting avoids the overflow that firstQuad + quadCount could cause, and the
            // first test keeps the subtraction from wrapping. With 10 quads, a batch of 3 from
            // quad 8 fails because 3 > 2.
            if (batch.firstQuad > quadCount || batch.quadCount > quadCount - batch.firstQuad) {
                throw std::out_of_range("Render: a batch reaches past the frame's " +
                                        std::to_string(quadCount) + " quads");
            }
            TextureName(batch.texture); // fails before anything is drawn
        }
    }

    const glm::ivec2 size = DrawableSize();
    // Clears obey the scissor and the colour mask, so both are opened up before the letterbox is
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, size.x, size.y);
    // In software GL every full-screen clear costs as much as a full-screen quad; the letterbox only
    // shows where no pass clears.
    const glm::ivec4 whole{0, 0, size.x, size.y};
    const bool covered = std::any_of(frame.passes.begin(), frame.passes.end(), [&](const DrawPass& pass) {
        return pass.clearColor && pass.viewport == whole;
    });
    if (!covered) {
        ClearColorPremultiplied(frame.letterbox);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    UploadVertices(frame);
    // Must precede the binding below, because growing the index buffer leaves no vertex array
    // bound.
    ReserveQuadIndices(quadCount);
    _program.Use();
    glBindVertexArray(_vertexArray);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_SCISSOR_TEST);
    for (const DrawPass& pass : frame.passes) {
        RenderPass(pass);
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    // The last batch may have been a mask, which leaves colour writes off and the stencil test on.
    ApplyStencil(StencilMode::None, 0);
}

void GlDisplay::UploadVertices(const DrawList& frame) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // A fresh store each frame lets the driver keep drawing the last one from the old memory.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.vertices.size() * sizeof(DrawVertex)),
                 frame.vertices.empty() ? nullptr : frame.vertices.data(), GL_STREAM_DRAW);
}

void GlDisplay::ReserveQuadIndices(std::uint32_t quadCount) {
    if (quadCount <= _indexedQuads) {
        return;
    }
    // Capacity doubles so that a slowly growing frame seldom rebuilds the indices: 3000 quads take
    // it from 1024 through 2048 to 4096. It never shrinks.
    std::uint32_t capacity = std::max(MIN_INDEXED_QUADS, _indexedQuads);
    while (capacity < quadCount) {
        capacity *= 2;
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(capacity) * INDICES_PER_QUAD);
    for (std::uint32_t quad = 0; quad < capacity; ++quad) {
        for (const std::uint32_t corner : QUAD_CORNERS) {
            indices.push_back(quad * VERTICES_PER_QUAD + corner);
        }
    }
    // GL_ELEMENT_ARRAY_BUFFER belongs to the bound vertex array, so binding _vertexArray is what
    // directs the upload to _indexBuffer.
    glBindVertexArray(_vertexArray);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    _indexedQuads = capacity;
}

void GlDisplay::RenderPass(const DrawPass& pass) {
    const glm::ivec4& viewport = pass.viewport;
    if (viewport.z <= 0 || viewport.w <= 0) {
        return; // a camera that covers no pixels
    }
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    // glClear ignores the viewport; the scissor is what confines a pass's clears to its own
    // rectangle.
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    GLbitfield clear = 0;
    if (pass.clearColor) {
        ClearColorPremultiplied(*pass.clearColor);
        // An earlier pass may have ended on a mask batch with colour writes off, and the clear
        // would then leave the colours as they were.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (pass.clearStencil) {
        clear |= GL_STENCIL_BUFFER_BIT;
    }
    if (clear != 0) {
        glClear(clear);
    }
    _program.SetViewProjection(pass.viewProjection);
    for (const DrawBatch& batch : pass.batches) {
        if (batch.quadCount == 0) {
            continue;
        }
        glBindTexture(GL_TEXTURE_2D, TextureName(batch.texture));
        ApplyStencil(batch.stencil, batch.stencilRef);
        _program.SetMaterial(batch.material, batch.stencil == StencilMode::WriteMask);
        // With an index buffer bound, the last argument of glDrawElements is a byte offset, not an
        // address. A batch from quad 5 starts at index 30, which is byte 120.
        const std::size_t firstIndex = static_cast<std::size_t>(batch.firstQuad) * INDICES_PER_QUAD;
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * INDICES_PER_QUAD),
                       GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    }
}

// Batches without a texture get the white one; an unknown id throws. Render looks up each batch's
// texture beforehand, so the call made while drawing finds it again.
unsigned int GlDisplay::TextureName(TextureId texture) const {
    if (texture == NO_TEXTURE) {
        return _whiteTexture;
    }
    const auto found = _textures.find(texture);
    if (found == _textures.end()) {
        throw std::invalid_argument("Render: a batch uses texture " + std::to_string(texture) +
                                    ", which does not exist");
    }
    return found->second.name;
}

void GlDisplay::Present() {
    _window.SwapBuffers();
}

Image GlDisplay::ReadPixels() {
    Image image;
    ReadPixels(image);
    return image;
}

void GlDisplay::ReadPixels(Image& into) {
    const glm::ivec2 size = DrawableSize();
    into.width = size.x;
    into.height = size.y;
    if (into.IsEmpty()) {
        into.pixels.clear();
        return;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * BYTES_PER_PIXEL;
    // Resizing to the size it already has leaves the storage untouched, so a reused image costs no fill.
    into.pixels.resize(rowBytes * static_cast<std::size_t>(size.y));
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, into.pixels.data());
    // GL counts rows from the bottom; swapping them in place spares a second frame-sized buffer.
    for (int row = 0; row < size.y / 2; ++row) {
        // Row 0 trades places with the last row and so on inwards; with 5 rows, 0 and 4 then 1 and
        // 3 are swapped and row 2 stays.
        std::uint8_t* top = into.pixels.data() + static_cast<std::size_t>(row) * rowBytes;
        std::uint8_t* bottom = into.pixels.data() + static_cast<std::size_t>(size.y - 1 - row) * rowBytes;
        std::swap_ranges(top, top + rowBytes, bottom);
    }
}

} // namespace quill
