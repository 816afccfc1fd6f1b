/*
 * Draws small hand-built frames through a real OpenGL ES display and checks the pixels that come
 * back. A rendering test uploads its textures, appends quads to a DrawList, points the batches of
 * a pass at those quads by index and hands the frame to the fixture's RenderAndRead. Passes are
 * copied into the frame, so a pass needs its batches before it is pushed. Expected colours are
 * worked out by hand in 8-bit values and compared with a small tolerance, except where two
 * renderings must agree byte for byte. Sample points keep clear of blended edges, or sit right
 * beside a hard edge to pin it down.
 */
#include "OffscreenDisplay.h"
#include "engine/render/QuadBatcher.h"

#include <cmath>

namespace quill::testing {
namespace {

// Pure blue occurs nowhere in BACKGROUND, so a pixel tells which of the two clears reached it.
constexpr Color LETTERBOX{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Color BACKGROUND{0.0f, 0.5f, 0.5f, 1.0f};
// Half of 255 is 127.5, which may round either way; the tolerance of 2 in Near accepts both.
constexpr glm::ivec4 BACKGROUND_PIXEL{0, 128, 128, 255};
constexpr Color RED{1, 0, 0, 1};
constexpr Color GREEN{0, 1, 0, 1};
constexpr Color WHITE{1, 1, 1, 1};

using GlDisplayTest = OffscreenDisplay;

// The window is SIZE points square, and at density 1 points and pixels coincide. The pixel
// positions in the other tests depend on that.
TEST_F(GlDisplayTest, ReportsTheDrawableAndItsSafeArea) {
    EXPECT_EQ(display->DrawableSize(), glm::ivec2(SIZE, SIZE));
    EXPECT_FLOAT_EQ(display->PixelDensity(), 1.0f);
    EXPECT_EQ(display->SafeArea(), glm::ivec4(0, 0, SIZE, SIZE));
}

TEST_F(GlDisplayTest, OverlayPassDrawsInsideItsViewportOverTheBasePass) {
    DrawList frame;
    frame.letterbox = LETTERBOX;
    // The base camera leaves an 8-pixel margin that only the letterbox fills.
    DrawPass base = Pass({8, 8, SIZE - 16, SIZE - 16}, BACKGROUND);
    frame.passes.push_back(base);
    // The overlay covers x 64..95 and y 16..47 from the bottom; its quad is bigger than the viewport.
    DrawPass overlay = Pass({64, 16, 32, 32}, std::nullopt);
    // In the overlay's own coordinates the viewport is only 0..32, so red found outside it would
    // mean the quad was not clipped.
    overlay.batches.push_back(Batch(Quad(frame, {-100, -100}, {100, 100}, RED)));
    // Passes draw in the order they are pushed. The overlay has no clear colour, so what the base
    // pass drew must survive around it.
    frame.passes.push_back(overlay);

    const Image image = RenderAndRead(frame);
    ASSERT_EQ(image.width, SIZE);
    ASSERT_EQ(image.height, SIZE);
    // Viewports count rows from the bottom and PixelAt from the top: the overlay's rows 16..47 are
    // image rows 111..80.
    const auto fromBottom = [](int y) { return SIZE - 1 - y; };
    EXPECT_TRUE(Near(PixelAt(image, 2, 2), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 125, 125), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 10, 10), BACKGROUND_PIXEL));
    EXPECT_TRUE(Near(PixelAt(image, 70, fromBottom(20)), {255, 0, 0, 255}));
    // (95, 47) is the overlay's last pixel, at its top-right corner. The checks after it step just
    // past the right, top and bottom-left edges, so a viewport off by one pixel fails.
    EXPECT_TRUE(Near(PixelAt(image, 95, fromBottom(47)), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 96, fromBottom(30)), BACKGROUND_PIXEL));
    EXPECT_TRUE(Near(PixelAt(image, 70, fromBottom(48)), BACKGROUND_PIXEL));
    EXPECT_TRUE(Near(PixelAt(image, 63, fromBottom(15)), BACKGROUND_PIXEL));
}

TEST_F(GlDisplayTest, BlendsPremultipliedTexturesAndColours) {
    // Straight-alpha blue at half coverage, and opaque green tinted by a half-transparent white.
    const TextureId halfBlue = display->CreateTexture(Solid(2, 2, {0, 0, 255, 128}), false);
    const TextureId green = display->CreateTexture(Solid(2, 2, {0, 255, 0, 255}), false);
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, Color{0, 0, 0, 1});
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {SIZE, SIZE}, RED)));
    // Premultiplied, the blue texel is (0, 0, 128, 128). Over red it leaves 255 * (1 - 128/255) =
    // 127 of the red and adds 128 of blue.
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {64, 64}, WHITE), halfBlue));
    // The tint is already premultiplied: times opaque green it gives (0, 0.5, 0, 0.5), which over
    // red comes to about (128, 128, 0).
    pass.batches.push_back(Batch(Quad(frame, {64, 0}, {128, 64}, Color{0.5f, 0.5f, 0.5f, 0.5f}), green));
    frame.passes.push_back(pass);

    const Image image = RenderAndRead(frame);
    EXPECT_TRUE(Near(PixelAt(image, 32, 32), {127, 0, 128, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 96, 32), {128, 128, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(image, 32, 96), {255, 0, 0, 255}));
}

TEST_F(GlDisplayTest, AClearTextureDrawsNothingButWhatIsWrittenIntoIt) {
    // Drawn twice, so that the clear's own framebuffer is seen to leave the frame's in place.
    const TextureId atlas = display->CreateClearTexture(64, 64);
    // Only the left 32 of 64 columns become green. The quad stretches the texture over 96 pixels,
    // so the green ends at x = 48, well away from the samples at 16 and 80.
    display->UpdateTexture(atlas, 0, 0, Solid(32, 64, {0, 255, 0, 255}));
    for (int frameIndex = 0; frameIndex < 2; ++frameIndex) {
        DrawList frame;
        DrawPass pass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
        pass.batches.push_back(Batch(Quad(frame, {0, 0}, {96, 96}, WHITE), atlas));
        frame.passes.push_back(pass);
        const Image image = RenderAndRead(frame);
        EXPECT_TRUE(Near(PixelAt(image, 16, 48), {0, 255, 0, 255})) << frameIndex;
        EXPECT_TRUE(Near(PixelAt(image, 80, 48), BACKGROUND_PIXEL)) << "the clear half shows the background";
        EXPECT_TRUE(Near(PixelAt(image, 112, 112), BACKGROUND_PIXEL));
        // Nothing draws this texture. It is created between two frames so that the second turn of
        // the loop fails if creating it disturbed the state that rendering uses.
        if (frameIndex == 0) {
            (void)display->CreateClearTexture(16, 16);
        }
    }
}

TEST_F(GlDisplayTest, TextureCoordinatesStartAtTheImagesTopLeft) {
    Image image = Solid(2, 2, {255, 0, 0, 255});
    image.At(0, 1)[0] = 0;
    image.At(0, 1)[2] = 255; // bottom-left blue, the rest red
    const TextureId texture = display->CreateTexture(image, false);
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {SIZE, SIZE}, WHITE), texture));
    frame.passes.push_back(pass);

    const Image drawn = RenderAndRead(frame);
    // Blue must appear at the bottom left only. A vertical flip would move it to the top left and
    // a half turn to the top right; the samples stay far from the middle, where texels meet.
    EXPECT_TRUE(Near(PixelAt(drawn, 4, 124), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(PixelAt(drawn, 4, 4), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(drawn, 124, 124), {255, 0, 0, 255}));
}

/// A 64-pixel disc of radius 24 with a hard edge, so the mask's boundary is exact.
Image Disc() {
    constexpr int DIAMETER = 64;
    constexpr float RADIUS = 24.0f;
    // The colour is white everywhere and only alpha marks the disc, so the shape comes from
    // coverage alone.
    Image image = Solid(DIAMETER, DIAMETER, {255, 255, 255, 0});
    for (int y = 0; y < DIAMETER; ++y) {
        for (int x = 0; x < DIAMETER; ++x) {
            // Distances are taken from pixel centres. In row 32, x = 8 lies about 23.5 from the
            // middle and is inside, while x = 7 lies about 24.5 away and is outside.
            if (std::hypot(x + 0.5f - DIAMETER / 2.0f, y + 0.5f - DIAMETER / 2.0f) < RADIUS) {
                image.At(x, y)[3] = 255;
            }
        }
    }
    return image;
}

TEST_F(GlDisplayTest, MaskedSpritesDrawInsideOrOutsideTheWrittenMask) {
    const TextureId disc = display->CreateTexture(Disc(), false);
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
    // The mask spans 0..127 (a disc of radius 48 at 64, 64); the masked quads stop at x = 96, so
    // the disc's right edge shows whether writing the mask painted anything.
    pass.batches.push_back(
        Batch(Quad(frame, {0, 0}, {128, 128}, WHITE), disc, MaterialKind::Sprite, StencilMode::WriteMask));
    // The mask batch has to come before this one and the next, since both test the stencil it
    // writes.
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {96, 128}, RED), NO_TEXTURE, MaterialKind::Sprite,
                                 StencilMode::InsideMask));
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {96, 128}, GREEN), NO_TEXTURE, MaterialKind::Sprite,
                                 StencilMode::OutsideMask));
    frame.passes.push_back(pass);

    const Image image = RenderAndRead(frame);
    EXPECT_TRUE(Near(PixelAt(image, 64, 64), {255, 0, 0, 255}));  // centre of the disc
    EXPECT_TRUE(Near(PixelAt(image, 20, 64), {255, 0, 0, 255}));  // inside, near the left edge
    EXPECT_TRUE(Near(PixelAt(image, 8, 8), {0, 255, 0, 255}));    // a corner outside the disc
    EXPECT_TRUE(Near(PixelAt(image, 64, 10), {0, 255, 0, 255}));  // above the disc
    // This point is 40 from the centre, inside the radius of 48, but right of x = 96 where the red
    // and green quads end. Any white here would come from the mask batch itself.
    EXPECT_TRUE(Near(PixelAt(image, 104, 64), BACKGROUND_PIXEL)); // in the disc, past the masked quads

    // The next frame clears the stencil, so a masked sprite alone shows nowhere.
    DrawList next;
    DrawPass nextPass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
    nextPass.batches.push_back(Batch(Quad(next, {0, 0}, {128, 128}, RED), NO_TEXTURE, MaterialKind::Sprite,
                                     StencilMode::InsideMask));
    next.passes.push_back(nextPass);
    EXPECT_TRUE(Near(PixelAt(RenderAndRead(next), 64, 64), BACKGROUND_PIXEL));
}

TEST_F(GlDisplayTest, FillAndTextMaterialsKeepOnlyTheTexturesCoverage) {
    // Left half a bright, opaque pattern; right half fully transparent.
    Image art = Solid(4, 4, {0, 0, 0, 0});
    // Green rises by 60 with each row, so texture colour leaking into the Fill material would show
    // as rows that differ.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 2; ++x) {
            std::uint8_t* p = art.At(x, y);
            p[0] = 255;
            p[1] = static_cast<std::uint8_t>(60 * y);
            p[2] = 40;
            p[3] = 255;
        }
    }
    const TextureId pattern = display->CreateTexture(art, false);
    const TextureId coverage = display->CreateTexture(Solid(2, 2, {255, 255, 255, 128}), false);
    constexpr Color GOLD{0.9f, 0.7f, 0.1f, 1.0f};
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, Color{0, 0, 0, 1});
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {128, 64}, GOLD), pattern, MaterialKind::Fill));
    pass.batches.push_back(Batch(Quad(frame, {0, 64}, {128, 128}, GOLD), coverage, MaterialKind::Text));
    frame.passes.push_back(pass);

    const Image image = RenderAndRead(frame);
    // Each texel row covers 16 pixels, so these samples fall in texel rows 0, 1 and 3. All must
    // give plain GOLD: 0.9, 0.7 and 0.1 of 255.
    for (const int y : {4, 30, 60}) {
        EXPECT_TRUE(Near(PixelAt(image, 10, y), {230, 179, 26, 255})) << "row " << y;
    }
    EXPECT_TRUE(Near(PixelAt(image, 110, 30), {0, 0, 0, 255}));
    // Coverage 128/255 scales GOLD over black: 230 becomes 115, 179 becomes 90 and 26 becomes 13.
    EXPECT_TRUE(Near(PixelAt(image, 64, 96), {115, 90, 13, 255}));
}

TEST_F(GlDisplayTest, UpdatedRegionsArePremultipliedToo) {
    const TextureId texture = display->CreateTexture(Solid(4, 4, {255, 0, 0, 255}), false);
    display->UpdateTexture(texture, 2, 0, Solid(2, 4, {0, 255, 0, 128}));
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, Color{0, 0, 0, 1});
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {SIZE, SIZE}, WHITE), texture));
    frame.passes.push_back(pass);

    const Image image = RenderAndRead(frame);
    EXPECT_TRUE(Near(PixelAt(image, 10, 64), {255, 0, 0, 255}));
    // Premultiplied, half-covered green adds 128 over black. Texels stored with straight alpha
    // would add the full 255.
    EXPECT_TRUE(Near(PixelAt(image, 118, 64), {0, 128, 0, 255}));
    // Two columns starting at column 3 would end at 5, past the texture's width of 4, and the
    // update must be refused.
    EXPECT_THROW(display->UpdateTexture(texture, 3, 0, Solid(2, 2, {0, 0, 0, 0})), std::invalid_argument);
}

/// A one-texel checkerboard drawn at 20 pixels for 64 texels: only mipmaps average it evenly.
class MipmapTest : public OffscreenDisplay {
protected:
    // Returns how far the red channel strays from mid grey at worst. Red is enough because the
    // checker has equal channels.
    int WorstDeviationFromGrey(bool mipmaps) {
        constexpr int TEXELS = 64;
        constexpr float DRAWN = 20.0f;
        constexpr int GREY = 128;
        Image checker = Solid(TEXELS, TEXELS, {0, 0, 0, 255});
        for (int y = 0; y < TEXELS; ++y) {
            for (int x = 0; x < TEXELS; ++x) {
                if ((x + y) % 2 == 0) {
                    std::uint8_t* p = checker.At(x, y);
                    p[0] = p[1] = p[2] = 255;
                }
            }
        }
        const TextureId texture = display->CreateTexture(checker, mipmaps);
        DrawList frame;
        DrawPass pass = Pass({0, 0, SIZE, SIZE}, Color{0, 0, 0, 1});
        pass.batches.push_back(Batch(Quad(frame, {0, 0}, {DRAWN, DRAWN}, WHITE), texture));
        frame.passes.push_back(pass);
        const Image image = RenderAndRead(frame);
        // One test calls this helper twice on the same display, so each call gives its texture
        // back.
        display->DestroyTexture(texture);
        int worst = 0;
        // The outermost ring of drawn pixels is left out, so that the quad's border cannot affect
        // the result.
        for (int y = 1; y < DRAWN - 1; ++y) {
            for (int x = 1; x < DRAWN - 1; ++x) {
                worst = std::max(worst, std::abs(PixelAt(image, x, y).r - GREY));
            }
        }
        return worst;
    }
};

TEST_F(MipmapTest, MipmappedTexturesAverageWhenMinified) {
    EXPECT_LE(WorstDeviationFromGrey(true), 8);
    // A pixel spans 3.2 texels, but linear filtering without mipmaps blends just 2 by 2. Pixel (5,
    // 5) samples 17.6, a tenth of a texel from the centre of white texel 17: 0.9 * 0.9 + 0.1 * 0.1
    // = 0.82 white, about 209, or 81 from grey. Every mipmap level below the first is already even
    // grey.
    EXPECT_GT(WorstDeviationFromGrey(false), 40);
}

TEST_F(GlDisplayTest, RegroupedPassesDrawTheSamePixelsAsStrictOrder) {
    // A crowd of translucent quads on three textures, a mask and quads in and out of it: the batcher's
    // regrouping must not change one pixel against drawing each quad in turn.
    const TextureId disc = display->CreateTexture(Disc(), false);
    const TextureId halfBlue = display->CreateTexture(Solid(2, 2, {0, 0, 255, 128}), false);
    const TextureId textures[] = {NO_TEXTURE, disc, halfBlue};
    // None is listed twice so that about half the quads ignore the mask.
    const StencilMode stencils[] = {StencilMode::None, StencilMode::None, StencilMode::InsideMask,
                                    StencilMode::OutsideMask};
    constexpr int QUADS = 120;
    constexpr std::uint32_t SEED_STEP = 2654435761u;

    DrawList regrouped;
    QuadBatcher batcher{regrouped};
    DrawList strict;
    DrawPass strictPass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
    // The batcher gets the pass while it still has no batches, so both frames share camera and
    // clear colour but build their batches separately.
    batcher.BeginPass(strictPass);
    const auto add = [&](QuadState state, glm::vec2 min, glm::vec2 max, Color color) {
        // The corners run bottom-left, bottom-right, top-right, top-left, the same order as in
        // Quad, so both frames rasterize the same triangles.
        batcher.AddQuad(state, {glm::vec2{min.x, max.y}, max, glm::vec2{max.x, min.y}, min}, {0, 0, 1, 1},
                        color);
        // Quad stores the colour as given, so it is premultiplied here, while the batcher receives
        // the straight colour.
        strictPass.batches.push_back(Batch(Quad(strict, min, max, Premultiplied(color)), state.texture,
                                           state.material, state.stencil));
    };
    add({disc, MaterialKind::Sprite, StencilMode::WriteMask, 1}, {32, 32}, {96, 96}, WHITE);
    std::uint32_t random = 1;
    const auto next = [&random](int range) {
        // Unsigned arithmetic wraps by definition, so every run draws the same crowd and a failure
        // can be repeated.
        random = random * SEED_STEP + 1u;
        return static_cast<int>((random >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < QUADS; ++i) {
        // Braced lists evaluate from left to right, which fixes the order of the calls to next
        // here and in the lines below. Corners reach 119 and sizes 15, so some quads hang over the
        // screen's edge.
        const glm::vec2 min{next(SIZE - 8), next(SIZE - 8)};
        const glm::vec2 max = min + glm::vec2{4 + next(12), 4 + next(12)};
        const Color color{next(256) / 255.0f, next(256) / 255.0f, next(256) / 255.0f,
                          (64 + next(192)) / 255.0f};
        add({textures[next(3)], i % 5 == 0 ? MaterialKind::Fill : MaterialKind::Sprite, stencils[next(4)], 1},
            min, max, color);
    }
    batcher.EndPass();
    // The pass is copied here, so this has to follow the last call to add.
    strict.passes.push_back(strictPass);
    // The strict frame has 121 batches, the mask and 120 quads, so the batcher must get below 121
    // * 3 / 4 = 90. Without real merging the pixel comparison would prove little.
    ASSERT_LT(regrouped.passes.at(0).batches.size(), strict.passes[0].batches.size() * 3 / 4)
        << "the crowd should leave the batcher much to merge";

    const Image expected = RenderAndRead(strict);
    const Image drawn = RenderAndRead(regrouped);
    ASSERT_EQ(drawn.pixels.size(), expected.pixels.size());
    int different = 0;
    // Differences are counted without tolerance, and one total is reported instead of a failure
    // for each byte.
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
        different += drawn.pixels[i] != expected.pixels[i] ? 1 : 0;
    }
    EXPECT_EQ(different, 0);
}

TEST_F(GlDisplayTest, ReadsBackIntoAReusedImageWithRowsFromTheTop) {
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
    pass.batches.push_back(Batch(Quad(frame, {0, 0}, {SIZE, 3}, RED))); // the top three rows
    frame.passes.push_back(pass);
    // Rendering, reading and presenting are called separately because three reads need the same
    // frame, and presenting may leave the back buffer undefined.
    display->Render(frame);
    Image reused;
    display->ReadPixels(reused);
    const std::uint8_t* storage = reused.pixels.data();
    display->ReadPixels(reused);
    EXPECT_EQ(reused.pixels.data(), storage) << "the second read keeps the first one's storage";
    EXPECT_EQ(reused.pixels, display->ReadPixels().pixels);
    EXPECT_TRUE(Near(PixelAt(reused, 5, 2), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(reused, 5, 3), BACKGROUND_PIXEL));
    // The bottom row must not be red, as it would be if rows were returned from the bottom up.
    EXPECT_TRUE(Near(PixelAt(reused, 5, SIZE - 1), BACKGROUND_PIXEL));
    display->Present();
}

TEST_F(GlDisplayTest, RejectsBatchesPastTheQuadsAndUnknownTextures) {
    const TextureId texture = display->CreateTexture(Solid(1, 1, {255, 255, 255, 255}), false);
    display->DestroyTexture(texture);
    DrawList frame;
    DrawPass pass = Pass({0, 0, SIZE, SIZE}, BACKGROUND);
    const std::uint32_t quad = Quad(frame, {0, 0}, {8, 8}, WHITE);
    pass.batches.push_back(Batch(quad, texture));
    frame.passes.push_back(pass);
    EXPECT_THROW(display->Render(frame), std::invalid_argument);

    // The frame holds its own copy of the pass, so the batch is replaced there; changing pass
    // would have no effect.
    frame.passes[0].batches[0] = Batch(quad);
    // The frame has a single quad, so a batch of two starting at quad 0 runs one past the end.
    frame.passes[0].batches[0].quadCount = 2;
    EXPECT_THROW(display->Render(frame), std::out_of_range);
    EXPECT_THROW(display->CreateTexture(Image{}, false), std::invalid_argument);
}

} // namespace
} // namespace quill::testing
