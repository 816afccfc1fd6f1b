#include "EconomyPopupsWorld.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/SdlImageCodec.h"
#include "popups/economy/GiftPopupView.h"
#include "popups/economy/OutOfContentPopupView.h"
#include "popups/economy/SkuPurchasePopupView.h"
#include "support/OffscreenGame.h"

#include <array>
#include <chrono>
#include <iostream>

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

class QuietSkuListener final : public SkuPurchasePopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnPurchaseClicked() override {}
    void OnExitClick() override {}
};
class QuietGiftListener final : public GiftPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnExitClick() override {}
};
class QuietOutOfContentListener final : public OutOfContentPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnClosePopupClicked() override {}
    void OnCheckForUpdateClicked() override {}
};

// A point this far across the popup, from its left edge, lies on the cream just inside the rim.
constexpr float PANEL_INSET = 0.05f;
// Long enough for the gift box to have opened and its items to have landed.
constexpr std::chrono::milliseconds SETTLED{1500};

struct Shape {
    const char* name;
    glm::ivec2 window;
};

/// The coin and gift popups drawn by the real renderer offscreen, over the island and the dark layer,
/// in the narrowest and the widest of the canvas's shapes and the common one between.
class EconomyPopupsRenderTest : public ::testing::TestWithParam<Shape>,
                                protected quill::testkit::OffscreenGame,
                                protected PopupsWorld {
protected:
    static constexpr std::chrono::milliseconds FRAME_STEP{10};

    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        content = quill::testkit::UniqueTempFolder("quill-economy-render");
        Prepare(content, *baked);
        EconomyServices::AddToMasterScene(content);
        std::filesystem::create_directory_symlink(*baked / "fonts", content / "fonts");
        if (const auto failure = OpenOffscreen(content, GetParam().window, FRAME_STEP)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        economy.Register(engine->GetWorld());
        Load(*engine);
    }
    void TearDown() override {
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    quill::Image DrawFor(std::chrono::milliseconds span) {
        quill::Image frame = Draw();
        for (auto done = FRAME_STEP; done < span; done += FRAME_STEP) {
            frame = Draw();
        }
        return frame;
    }

    static int Brightness(const quill::Image& frame, int x, int y) {
        const std::uint8_t* pixel = frame.At(x, y);
        return pixel[0] + pixel[1] + pixel[2];
    }

    /// Opens a popup, draws it once its clips have played and saves the picture; checks that it stands
    /// whole on the screen, on its cream panel, in front of a dimmed island.
    quill::Image DrawPopup(std::shared_ptr<IPopupData> data, IPopupListener& listener) {
        const quill::Image before = DrawFor(std::chrono::milliseconds{100});
        const PopupType type = data->PopupType();
        (void)popups->OpenPopup(std::move(data), listener);
        const quill::Image frame = DrawFor(SETTLED);
        const auto shot = std::filesystem::temp_directory_path() /
                          ("quill-" + quill::EnumName(type) + "-" + GetParam().name + ".png");
        EXPECT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << quill::EnumName(type) << " saved to " << shot.string() << "\n";

        const int cornerX = frame.width / 20;
        const int cornerY = frame.height / 40;
        EXPECT_LT(Brightness(frame, cornerX, cornerY), Brightness(before, cornerX, cornerY) * 3 / 4)
            << "the dark layer dims what is behind the popup";
        std::array<glm::vec3, 4> corners{};
        PopupNode(type)->GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const quill::Camera& camera = PopupsCameraOf();
        const glm::vec3 low = camera.WorldToScreenPoint(corners[0]);
        const glm::vec3 high = camera.WorldToScreenPoint(corners[2]);
        const std::uint8_t* panel = frame.At(static_cast<int>(low.x + (high.x - low.x) * PANEL_INSET),
                                             frame.height - static_cast<int>((low.y + high.y) * 0.5f));
        EXPECT_GT(panel[0], 0xE8) << "the cream panel";
        EXPECT_GT(panel[1], 0xD0) << "the cream panel";
        EXPECT_GT(panel[0], panel[2]) << "the cream panel";
        EXPECT_GE(low.x, 0.0f);
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.x, static_cast<float>(frame.width));
        EXPECT_LE(high.y, static_cast<float>(frame.height)) << "the popup fits the screen";
        EXPECT_TRUE(errors.empty()) << errors.front();
        return frame;
    }

    const quill::Camera& PopupsCameraOf() const {
        return *popupsScene->Find("PopupsCamera")->GetComponent<quill::Camera>();
    }

    /// The pixel at a point of a part of the popup, given as fractions of its rectangle from its lower
    /// left corner.
    const std::uint8_t* PixelOf(const quill::Image& frame, PopupType type, const std::string& path,
                                glm::vec2 fraction) const {
        std::array<glm::vec3, 4> corners{};
        PopupNode(type)->Find(path)->GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const glm::vec3 world = corners[0] + (corners[2] - corners[0]) * glm::vec3{fraction, 0.0f};
        const glm::vec3 screen = PopupsCameraOf().WorldToScreenPoint(world);
        return frame.At(static_cast<int>(screen.x), frame.height - static_cast<int>(screen.y));
    }

    std::filesystem::path content;
    EconomyServices economy;
};

TEST_P(EconomyPopupsRenderTest, TheBoostOffer) {
    QuietSkuListener listener;
    const quill::Image frame =
        DrawPopup(std::make_shared<SkuPurchasePopupData>(AmountedSku{SkuType::LINE_BOOST, 3}, 150), listener);
    // Below the arrow, clear of the amount's badge, the row strike's orb is orange.
    const std::uint8_t* orb = PixelOf(frame, PopupType::SkuPurchasePopup, "Sku/Icon", {0.5f, 0.2f});
    EXPECT_GT(orb[0], 0xC0) << "the orange orb";
    EXPECT_LT(orb[2], 0x80) << "the orange orb";
}

TEST_P(EconomyPopupsRenderTest, TheEpisodeGift) {
    QuietGiftListener listener;
    const quill::Image frame =
        DrawPopup(std::make_shared<GiftPopupData>(GiftData{{AmountedSku{SkuType::COIN, 100},
                                                            AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 30},
                                                            AmountedSku{SkuType::FILL_POWER_UP_BOOST, 2}}}),
                  listener);
    // Left of the ribbon the box is pink.
    const std::uint8_t* box = PixelOf(frame, PopupType::GiftPopup, "Gift/Box/Base", {0.3f, 0.5f});
    EXPECT_GT(box[0], 0xB0) << "the pink box";
    EXPECT_GT(box[2], box[1] + 30) << "the pink box";
    // The authored element and a copy for each item.
    EXPECT_EQ(PopupNode(PopupType::GiftPopup)->Find("Gift/Items")->Children().size(), 4u);
}

TEST_P(EconomyPopupsRenderTest, TheOutOfContentNotice) {
    QuietOutOfContentListener listener;
    DrawPopup(std::make_shared<OutOfContentPopupData>(), listener);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EconomyPopupsRenderTest,
                         ::testing::Values(Shape{"narrow", {450, 1050}}, Shape{"common", {540, 960}},
                                           Shape{"wide", {600, 800}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string{info.param.name};
                         });

} // namespace
} // namespace quillmoor::popups_testing
