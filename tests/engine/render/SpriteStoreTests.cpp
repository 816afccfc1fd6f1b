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
        const int width = path.filename() == "Two_0.qpx" ? 200 : 100;
        return Image{.width = width, .height = 50, .pixels = {}, .premultiplied = true};
    }
    bool SavePng(const Image&, const std::filesystem::path&) override { return false; }

    std::vector<std::string> loaded;
    std::set<std::string> damaged;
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
    EXPECT_EQ(left->uv, glm::vec4(0.1f, 0.2f, 0.3f, 0.7f)) << "in the fractions of its own page's size";
    EXPECT_NE(left->texture, right->texture);
    EXPECT_EQ(store.Find("Two/left"), left);
    EXPECT_EQ(store.Find("Two/right"), right);
    EXPECT_EQ(display.created, 2);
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

} // namespace
} // namespace quill
