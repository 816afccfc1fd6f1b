/*
 * Saves images as PNG files, loads them back and compares the pixels, then checks that bad input
 * is reported through an empty or false result. Each test works in a temporary folder that is
 * removed afterwards.
 */
#include "platform/desktop/SdlImageCodec.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

namespace quill {
namespace {

class SdlImageCodecTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the folder, so two different tests do not share files.
        folder =
            std::filesystem::temp_directory_path() /
            ("quill-codec-" + std::string{::testing::UnitTest::GetInstance()->current_test_info()->name()});
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    SdlImageCodec codec;
};

TEST_F(SdlImageCodecTest, SavedPngsLoadBackByteForByteWithAlpha) {
    // An odd width makes rows whose length is not a multiple of the surfaces' alignment.
    Image image{.width = 3, .height = 2, .pixels = {}};
    // The four channels differ so that a swap would show: pixel 5 is 200, 55, 5, 101. Alpha runs
    // from 1 to 101, so no pixel is fully transparent or opaque.
    for (int i = 0; i < image.width * image.height; ++i) {
        const auto v = static_cast<std::uint8_t>(i * 40);
        image.pixels.insert(image.pixels.end(),
                            {v, std::uint8_t(255 - v), std::uint8_t(i), std::uint8_t(v / 2 + 1)});
    }
    const auto path = folder / "round trip.png";
    ASSERT_TRUE(codec.SavePng(image, path));
    const std::optional<Image> loaded = codec.Load(path);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->pixels, image.pixels);
}

TEST_F(SdlImageCodecTest, MissingOrBrokenFilesGiveNothing) {
    EXPECT_FALSE(codec.Load(folder / "absent.png").has_value());
    const auto broken = folder / "broken.png";
    std::ofstream{broken} << "not an image";
    EXPECT_FALSE(codec.Load(broken).has_value());
    EXPECT_FALSE(codec.SavePng(Image{}, folder / "empty.png"));
    // Four bytes are one pixel, but 2 x 2 needs sixteen.
    EXPECT_FALSE(codec.SavePng(Image{.width = 2, .height = 2, .pixels = {1, 2, 3, 4}}, folder / "short.png"));
    // The image is valid here; saving fails because the parent folder does not exist.
    EXPECT_FALSE(
        codec.SavePng(Image{.width = 1, .height = 1, .pixels = {1, 2, 3, 4}}, folder / "no" / "folder.png"));
}

} // namespace
} // namespace quill
