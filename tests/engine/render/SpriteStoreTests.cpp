/*
 * Runs a SpriteStore over two small pages described by a JSON file in a temporary directory, with
 * a codec that makes up images and a display that keeps what was uploaded. The tests ask for
 * sprites by name, then compare the codec's load list, the display's textures and the logged
 * errors. Pages load on the first request for one of their sprites, so damage, levels and canvas
 * size must be set before that request to affect it.
 */
#include "engine/render/SpriteStore.h"
#include "support/FakeDisplay.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

namespace quill {
namespace {

/// Gives each page a size of its own, and nothing for the pages it is told are damaged.
class PageCodec final : public IImageCodec {
public:
    std::optional<Image> Load(const std::filesystem::path& path) override {
        loaded.push_back(path.filename().string());
        if (damaged.contains(path.filename().string())) {
            return std::nullopt;
        }
        // Two different widths make a rectangle divided by the wrong page's size show up in the
        // uv.
        const int width = path.filename() == "Two_0.qpx" ? 200 : 100;
        Image image{.width = width, .height = 50, .pixels = {}, .premultiplied = true};
        if (withLevels) {
            // Each level is filled with its own number, so the first byte of an upload tells which
            // level it came from. For the 200 x 50 page the levels are 200 x 50 of 0, 100 x 25 of
            // 1 and 50 x 12 of 2.
            image.pixels.assign(static_cast<std::size_t>(width) * 50 * 4, 0);
            image.mipmaps.emplace_back(static_cast<std::size_t>(width / 2) * 25 * 4, 1);
            image.mipmaps.emplace_back(static_cast<std::size_t>(width / 4) * 12 * 4, 2);
        }
        return image;
    }
    bool SavePng(const Image&, const std::filesystem::path&) override { return false; }

    std::vector<std::string> loaded;
    std::set<std::string> damaged;
    bool withLevels = false;
};

class SpriteStoreTest : public ::testing::Test {
protected:
    SpriteStoreTest() {
        std::filesystem::create_directories(_root / "art");
        std::ofstream{_root / "art/Two.json"} << R"({"pages": ["Two_0.qpx", "Two_1.qpx"], "sprites": {
            "Two/left": {"page": 0, "rect": [20, 10, 40, 25]},
            "Two/right": {"page": 1, "rect": [0, 0, 50, 50], "pixelsPerUnit": 50}}})";
        _log.SetEcho(false);
        _log.OnLogReceived.connect([this](LogLevel level, const std::string& text) {
            if (level == LogLevel::Error) {
                errors.push_back(text);
            }
        });
    }
    ~SpriteStoreTest() override { std::filesystem::remove_all(_root); }

    // Members are built in this order: the content store needs the path, and the sprite store
    // comes last because it is built from four of the members above it.
    std::filesystem::path _root = std::filesystem::temp_directory_path() / "quill-sprite-store-test";
    ContentStore _content{_root};
    Log _log;
    testkit::FakeDisplay display;
    PageCodec codec;
    std::vector<std::string> errors;
    SpriteStore store{_content, display, codec, _log};
};

TEST_F(SpriteStoreTest, UploadsOnlyThePageOfTheSpriteAskedForAndOnlyOnce) {
    const Sprite* right = store.Find("Two/right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(codec.loaded, std::vector<std::string>{"Two_1.qpx"}) << "the other page waits for its sprites";
    EXPECT_EQ(display.created, 1);
    EXPECT_EQ(right->Size(), glm::vec2(1.0f, 1.0f));

    const Sprite* left = store.Find("Two/left");
    ASSERT_NE(left, nullptr);
    // The rectangle 20, 10, 40, 25 on a 200 x 50 page spans 20/200 to 60/200 across and 10/50 to
    // 35/50 down.
    EXPECT_EQ(left->uv, glm::vec4(0.1f, 0.2f, 0.3f, 0.7f)) << "in the fractions of its own page's size";
    EXPECT_NE(left->texture, right->texture);
    EXPECT_EQ(store.Find("Two/left"), left);
    EXPECT_EQ(store.Find("Two/right"), right);
    EXPECT_EQ(display.created, 2);
    // An unknown sprite on a known sheet and an unknown sheet both give null without an error in
    // the log.
    EXPECT_EQ(store.Find("Two/missing"), nullptr);
    EXPECT_EQ(store.Find("Absent/any"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteStoreTest, APageThatCannotBeReadLosesOnlyItsOwnSpritesAndIsReportedOnce) {
    codec.damaged.insert("Two_0.qpx");
    EXPECT_EQ(store.Find("Two/left"), nullptr);
    EXPECT_EQ(store.Find("Two/left"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("art/Two_0.qpx"), std::string::npos) << errors[0];
    EXPECT_NE(store.Find("Two/right"), nullptr);
}

TEST_F(SpriteStoreTest, OnAHalfSizeCanvasPagesWithLevelsStartFromTheSecondAndAreUploadedWholeWhenItGrows) {
    codec.withLevels = true;
    store.FitToCanvas({540, 960});
    const Sprite* left = store.Find("Two/left");
    ASSERT_NE(left, nullptr);
    // The id is copied because the store later changes the sprite's texture in place.
    const TextureId half = left->texture;
    const Image& uploaded = display.textures.at(half);
    EXPECT_EQ(glm::ivec2(uploaded.width, uploaded.height), glm::ivec2(100, 25));
    ASSERT_EQ(uploaded.mipmaps.size(), 1u);
    EXPECT_EQ(uploaded.pixels.front(), 1) << "the second level's pixels";
    EXPECT_EQ(left->uv, glm::vec4(0.1f, 0.2f, 0.3f, 0.7f)) << "rectangles count in the top level's pixels";

    // One pixel more than the half-size canvas is enough to bring back the full 200-pixel level.
    // The sprite pointer handed out earlier stays usable and now names the new texture.
    store.FitToCanvas({540, 961});
    EXPECT_FALSE(display.Exists(half));
    EXPECT_NE(left->texture, half);
    EXPECT_EQ(display.textures.at(left->texture).width, 200);
    EXPECT_EQ(left->uv, glm::vec4(0.1f, 0.2f, 0.3f, 0.7f));

    codec.withLevels = false;
    store.FitToCanvas({270, 480});
    // Page 1 has not been asked for until now, so it is loaded without levels and has nothing
    // smaller to start from.
    const Sprite* right = store.Find("Two/right");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(display.textures.at(right->texture).width, 100) << "a page without levels is uploaded whole";
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace quill
