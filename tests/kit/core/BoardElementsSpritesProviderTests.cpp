#include "core/BoardElementsSpritesProvider.h"
#include "support/FakeDisplay.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

/// Every page reads as a small blank picture.
class BlankImages final : public quill::IImageCodec {
public:
    // The path is ignored, so page.png need not exist. The buffer is 64 * 64 pixels of 4 bytes,
    // large enough for the 8 by 8 rectangles in the atlases.
    std::optional<quill::Image> Load(const std::filesystem::path&) override {
        return quill::Image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 0)};
    }
    bool SavePng(const quill::Image&, const std::filesystem::path&) override { return false; }
};

// Builds the atlas JSON that the sprite store reads, with one page and the same rectangle for
// every name.
std::string Atlas(std::initializer_list<const char*> names) {
    std::string sprites;
    for (const char* name : names) {
        // The text is still empty only for the first name, so commas fall between entries and
        // never before the first or after the last.
        sprites += sprites.empty() ? "" : ",";
        sprites += fmt::format(R"("{}": {{"rect": [0, 0, 8, 8]}})", name);
    }
    // Doubled braces are how fmt writes a literal one: in the run around the sprites, the inner
    // pair is the placeholder and the rest become the object's own braces.
    return fmt::format(R"({{"pages": ["page.png"], "sprites": {{{}}}}})", sprites);
}

class BoardElementsSpritesProviderTest : public ::testing::Test, protected quill::testkit::WorldFixture {
protected:
    BoardElementsSpritesProviderTest() {
        // The green bubble is left out on purpose of the tests: asking for it must give null.
        WriteContent("art/BubbleSprites.json", Atlas({"BubbleSprites/bubble_NA", "BubbleSprites/bubble_pink",
                                                      "BubbleSprites/bubble_key", "BubbleSprites/bomb_small",
                                                      "BubbleSprites/bomb_large"}));
        WriteContent("art/AimPowerUp.json", Atlas({"AimPowerUp/FireBubbleAim"}));
        container.BindInstance(log);
        container.BindInstance(sprites);
        container.Bind<BoardElementsSpritesProvider>();
        container.BuildAndInitialize();
        provider = &container.Resolve<BoardElementsSpritesProvider>();
        // Text of every level is kept, so an empty list rules out warnings and plain messages as
        // well as errors.
        log.OnLogReceived.connect(
            [this](quill::LogLevel, const std::string& text) { errors.push_back(text); });
    }

    quill::testkit::FakeDisplay display;
    BlankImages images;
    // The store is built from the display, images and log, so it must be declared after them, and
    // the container that binds it comes later still.
    quill::SpriteStore sprites{content, display, images, log};
    quill::Container container{log, nullptr, "Master"};
    BoardElementsSpritesProvider* provider = nullptr;
    std::vector<std::string> errors;
};

TEST_F(BoardElementsSpritesProviderTest, AnswersFromTheTableLoadedOnFirstUse) {
    const quill::Sprite* aim = provider->GetPowerUpAimSprite(PcType::FIRE);
    ASSERT_NE(aim, nullptr);
    EXPECT_EQ(aim->name, "AimPowerUp/FireBubbleAim");
    // For a key bubble the colour and bomb size given here play no part in the choice; for a bomb
    // only its size does.
    EXPECT_EQ(provider->GetBubbleSprite(BubbleType::KEY, BubbleColor::PINK, BombType::LARGE)->name,
              "BubbleSprites/bubble_key");
    EXPECT_EQ(provider->GetBubbleSprite(BubbleType::BOMB, BubbleColor::PINK, BombType::LARGE)->name,
              "BubbleSprites/bomb_large");
    EXPECT_EQ(provider->GetBubbleSprite(BubbleType::NORMAL, BubbleColor::PINK, BombType::NA)->name,
              "BubbleSprites/bubble_pink");
    EXPECT_EQ(provider->GetBubbleSprite(BubbleType::NORMAL, BubbleColor::GREEN, BombType::NA), nullptr)
        << "a missing resource stays empty";
    EXPECT_TRUE(errors.empty());
}

TEST_F(BoardElementsSpritesProviderTest, UnfamiliarValuesFallBackWithTheirMessage) {
    struct Case {
        BubbleType type;
        BubbleColor color;
        BombType bomb;
        const char* sprite;
        // Null means that the case must log nothing.
        const char* error;
    };
    // NA is a known colour with a sprite of its own and stays silent, while 9 has no enumerator
    // and is reported. BubbleType has no enumerator of value 1 either, so that case takes the
    // fallback for types.
    const Case cases[] = {
        {BubbleType::BOMB, BubbleColor::NA, BombType::NA, "BubbleSprites/bomb_small",
         "Not familiar with bomb type: NA"},
        {BubbleType::NORMAL, BubbleColor::NA, BombType::NA, "BubbleSprites/bubble_NA", nullptr},
        {BubbleType::NORMAL, static_cast<BubbleColor>(9), BombType::NA, "BubbleSprites/bubble_NA",
         "Not familiar with bubble color: 9"},
        {static_cast<BubbleType>(1), BubbleColor::PINK, BombType::NA, "BubbleSprites/bubble_NA",
         "Not familiar with bubble type: 1"},
    };
    for (const Case& c : cases) {
        // The list is shared by all cases, so it is emptied to let each one account for its own
        // message only.
        errors.clear();
        EXPECT_EQ(provider->GetBubbleSprite(c.type, c.color, c.bomb)->name, c.sprite);
        if (c.error != nullptr) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0], c.error);
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
    errors.clear();
    EXPECT_EQ(provider->GetPowerUpAimSprite(PcType::NONE)->name, "BubbleSprites/bubble_NA");
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace quillmoor
