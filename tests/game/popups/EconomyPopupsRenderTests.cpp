#include "EconomyPopupsWorld.h"
#include "PopupsRenderFixture.h"
#include "QuietListeners.h"
#include "popups/economy/GiftPopupView.h"
#include "popups/economy/OutOfContentPopupView.h"
#include "popups/economy/SkuPurchasePopupView.h"

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

/// Hears the boost offer and does nothing about it.
class QuietSkuListener final : public SkuPurchasePopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnPurchaseClicked() override {}
    void OnExitClick() override {}
};
/// Hears the out-of-content notice and does nothing about it.
class QuietOutOfContentListener final : public OutOfContentPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnClosePopupClicked() override {}
    void OnCheckForUpdateClicked() override {}
};

// Long enough for the gift box to have opened and its items to have landed.
constexpr std::chrono::milliseconds SETTLED{1500};

/// The coin and gift popups drawn by the real renderer offscreen, over the island and the dark layer,
/// in the narrowest and the widest of the canvas's shapes and the common one between.
using EconomyPopupsRenderTest = WithEconomy<PopupsRenderFixture>;

TEST_P(EconomyPopupsRenderTest, TheBoostOffer) {
    QuietSkuListener listener;
    const quill::Image frame = DrawPopup(
        std::make_shared<SkuPurchasePopupData>(AmountedSku{SkuType::LINE_BOOST, 3}, 150), listener, SETTLED);
    // Below the arrow, clear of the amount's badge, the row strike's orb is orange.
    const std::uint8_t* orb = PixelOf(frame, *Part(PopupType::SkuPurchasePopup, "Sku/Icon"), {0.5f, 0.2f});
    EXPECT_GT(orb[0], 0xC0) << "the orange orb";
    EXPECT_LT(orb[2], 0x80) << "the orange orb";
}

TEST_P(EconomyPopupsRenderTest, TheEpisodeGift) {
    QuietExitListener<GiftPopupListenerBase> listener;
    const quill::Image frame =
        DrawPopup(std::make_shared<GiftPopupData>(GiftData{{AmountedSku{SkuType::COIN, 100},
                                                            AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 30},
                                                            AmountedSku{SkuType::FILL_POWER_UP_BOOST, 2}}}),
                  listener, SETTLED);
    // Left of the ribbon the box is pink.
    const std::uint8_t* box = PixelOf(frame, *Part(PopupType::GiftPopup, "Gift/Box/Base"), {0.3f, 0.5f});
    EXPECT_GT(box[0], 0xB0) << "the pink box";
    EXPECT_GT(box[2], box[1] + 30) << "the pink box";
    // The authored element and a copy for each item.
    EXPECT_EQ(Part(PopupType::GiftPopup, "Gift/Items")->Children().size(), 4u);
}

TEST_P(EconomyPopupsRenderTest, TheOutOfContentNotice) {
    QuietOutOfContentListener listener;
    DrawPopup(std::make_shared<OutOfContentPopupData>(), listener, SETTLED);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EconomyPopupsRenderTest,
                         ::testing::Values(Shape{"narrow", {450, 1050}}, Shape{"common", {540, 960}},
                                           Shape{"wide", {600, 800}}),
                         ShapeName);

} // namespace
} // namespace quillmoor::popups_testing
