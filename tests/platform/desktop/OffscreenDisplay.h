#pragma once

#include "PinnedLibraries.h"
#include "ScopedEnvironment.h"
#include "platform/desktop/GlDisplay.h"
#include "platform/desktop/SdlWindow.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quill::testing {

/// A real GL ES display on SDL's offscreen driver, with helpers to build frames in pixel coordinates.
class OffscreenDisplay : public ::testing::Test {
protected:
    static constexpr int SIZE = 128;

    void SetUp() override {
        // The offscreen driver renders through headless EGL, so the tests need no X server.
        environment.Set("SDL_VIDEODRIVER", "offscreen");
        try {
            KeepingLoadedLibraries([this] {
                window =
                    std::make_unique<SdlWindow>(WindowSettings{.sizeInPoints = windowSize, .title = "test"});
                display = std::make_unique<GlDisplay>(*window);
            });
        } catch (const std::runtime_error& error) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << error.what();
        }
    }

    void TearDown() override {
        display.reset();
        window.reset();
    }

    /// A camera whose world units are drawable pixels from the viewport's top-left, y pointing down,
    /// so positions read the same way as rows of `ReadPixels`.
    static DrawPass Pass(glm::ivec4 viewport, std::optional<Color> clear) {
        DrawPass pass;
        pass.viewport = viewport;
        pass.viewProjection = glm::ortho(0.0f, float(viewport.z), float(viewport.w), 0.0f);
        pass.clearColor = clear;
        return pass;
    }

    /// Appends a quad spanning [min, max) showing the texture region from `uvMin` (at `min`) to `uvMax`,
    /// and returns its index.
    static std::uint32_t Quad(DrawList& frame, glm::vec2 min, glm::vec2 max, Color premultiplied,
                              glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1}) {
        const std::uint32_t index = frame.QuadCount();
        // Bottom-left, bottom-right, top-right, top-left, with y pointing down on screen.
        frame.vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, premultiplied});
        frame.vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, premultiplied});
        frame.vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, premultiplied});
        frame.vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, premultiplied});
        return index;
    }

    static DrawBatch Batch(std::uint32_t quad, TextureId texture = NO_TEXTURE,
                           MaterialKind material = MaterialKind::Sprite,
                           StencilMode stencil = StencilMode::None) {
        return DrawBatch{
            .texture = texture, .material = material, .stencil = stencil, .firstQuad = quad, .quadCount = 1};
    }

    Image RenderAndRead(const DrawList& frame) {
        display->Render(frame);
        Image image = display->ReadPixels();
        display->Present();
        return image;
    }

    ScopedEnvironment environment;
    glm::ivec2 windowSize{SIZE, SIZE}; // derived fixtures may choose another in their constructor
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlDisplay> display;
};

inline Image Solid(int width, int height, glm::u8vec4 rgba) {
    Image image{.width = width, .height = height, .pixels = {}};
    for (int i = 0; i < width * height; ++i) {
        image.pixels.insert(image.pixels.end(), {rgba.r, rgba.g, rgba.b, rgba.a});
    }
    return image;
}

/// Reads a pixel as integers, so failures print numbers rather than characters.
inline glm::ivec4 PixelAt(const Image& image, int x, int yFromTop) {
    const std::uint8_t* p = image.At(x, yFromTop);
    return {p[0], p[1], p[2], p[3]};
}

inline ::testing::AssertionResult Near(glm::ivec4 actual, glm::ivec4 expected, int tolerance = 2) {
    const glm::ivec4 diff = glm::abs(actual - expected);
    if (diff.x <= tolerance && diff.y <= tolerance && diff.z <= tolerance && diff.w <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
           << "), expected (" << expected.x << ", " << expected.y << ", " << expected.z << ", " << expected.w
           << ") within " << tolerance;
}

} // namespace quill::testing
