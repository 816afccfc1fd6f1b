/*
 * Opens the offer, gift and out-of-content popups with listeners that only count, then checks what
 * the nodes show and which operation each button reaches. Open hands over the data and a listener
 * and runs past the opening animation; the tests then read labels and sprites by node path and tap
 * buttons. Because the listeners do nothing else, a popup stays open after a tap until the test
 * closes it, so one test can try several buttons in turn. Each listener is declared before its
 * popup opens and has to outlive its use.
 */
#include "EconomyPopupsWorld.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "popups/economy/GiftPopupView.h"
#include "popups/economy/OutOfContentPopupView.h"
#include "popups/economy/SkuPurchasePopupView.h"

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

/// Counts each operation the popup's controls call.
class CountingSkuListener final : public SkuPurchasePopupListenerBase {
public:
    void OnPopupOpen() override { ++opened; }
    void OnPurchaseClicked() override { ++purchases; }
    void OnExitClick() override { ++exits; }
    int opened = 0;
    int purchases = 0;
    int exits = 0;
};

class CountingGiftListener final : public GiftPopupListenerBase {
public:
    void OnPopupOpen() override { ++opened; }
    void OnExitClick() override { ++exits; }
    int opened = 0;
    int exits = 0;
};

class CountingOutOfContentListener final : public OutOfContentPopupListenerBase {
public:
    void OnPopupOpen() override { ++opened; }
    void OnClosePopupClicked() override { ++closes; }
    void OnCheckForUpdateClicked() override { ++updates; }
    int opened = 0;
    int closes = 0;
    int updates = 0;
};

class EconomyPopupsTest : public EconomyPopupsFixture {
protected:
    // Returns void because GoogleTest's ASSERT macros need that. The 400 ms let the opening
    // finish, and a task not done by then fails the test.
    void Open(std::shared_ptr<IPopupData> data, IPopupListener& listener) {
        // Read before the move, which leaves data null.
        const PopupType type = data->PopupType();
        auto opened = popups->OpenPopup(std::move(data), listener);
        RunFor(quill::Milliseconds{400});
        ASSERT_TRUE(opened.IsDone());
        ASSERT_NE(PopupNode(type), nullptr) << (errors.empty() ? "" : errors.front());
    }
    // A missing node gives a text naming its path, so the comparison fails with a readable message
    // instead of following a null pointer.
    std::string Text(PopupType type, const std::string& path) const {
        quill::Node* node = Part(type, path);
        return node != nullptr ? node->GetComponent<quill::Label>()->Text() : "<missing " + path + ">";
    }
    // Takes the node to search from, since the gift's item copies share the same inner paths and a
    // search from the popup could not tell them apart.
    std::string SpriteName(const quill::Node& node, const std::string& path) const {
        const quill::Node* found = node.Find(path);
        return found != nullptr ? found->GetComponent<quill::UiImage>()->SpriteName()
                                : "<missing " + path + ">";
    }
    /// The gift's shown item elements, in the order they stand.
    std::vector<const quill::Node*> ShownItems() const {
        std::vector<const quill::Node*> shown;
        // The authored template is a child here too, but inactive, so the filter leaves it out.
        // The pointers are borrowed; the nodes keep their owners.
        for (const auto& child : Part(PopupType::GiftPopup, "Gift/Items")->Children()) {
            if (child->IsActiveSelf()) {
                shown.push_back(child.get());
            }
        }
        return shown;
    }
};

struct OfferCase {
    AmountedSku sku;
    std::int32_t price;
    const char* title;
    const char* amount;
    const char* sprite;
};

TEST_F(EconomyPopupsTest, TheOfferShowsTheItemItsAmountAndItsPrice) {
    const OfferCase cases[] = {
        {AmountedSku{SkuType::LINE_BOOST, 3}, 150, "ROW STRIKE", "3", "EconomyPopups/boost_line"},
        {AmountedSku{SkuType::COLUMN_BOOST, 2}, 90, "COLUMN STRIKE", "2", "EconomyPopups/boost_column"},
        {AmountedSku{SkuType::REMOVE_ONE_CELL_BOOST, 1}, 1200, "HAMMER", "1",
         "EconomyPopups/boost_remove_cell"},
        {AmountedSku{SkuType::FILL_POWER_UP_BOOST, 5}, 0, "POWER-UP", "5",
         "EconomyPopups/boost_fill_power_up"},
        // Minutes of unlimited lives are no boost, so the store names no purchase for them.
        {AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 30}, 400, "", "30<size=80>min</size>",
         "EconomyPopups/unlimited_life"},
    };
    for (const OfferCase& offer : cases) {
        SCOPED_TRACE(offer.sku.ToString());
        CountingSkuListener listener;
        Open(std::make_shared<SkuPurchasePopupData>(offer.sku, offer.price), listener);
        const quill::Node& popup = *PopupNode(PopupType::SkuPurchasePopup);
        EXPECT_EQ(Text(PopupType::SkuPurchasePopup, "Header/Title"), offer.title);
        EXPECT_EQ(Text(PopupType::SkuPurchasePopup, "Sku/Badge/Amount"), offer.amount);
        EXPECT_EQ(SpriteName(popup, "Sku/Icon"), offer.sprite);
        EXPECT_EQ(Text(PopupType::SkuPurchasePopup, "BuyButton/Label"), std::to_string(offer.price));
        EXPECT_TRUE(popup.Find("Sku")->IsActiveInHierarchy());
        EXPECT_EQ(listener.opened, 1);
        // Closes the popup before this pass's listener goes out of scope and before the same type
        // is opened again.
        CloseAndSettle(PopupType::SkuPurchasePopup);
    }
}

TEST_F(EconomyPopupsTest, TheOffersButtonsCallTheirOperationsOnce) {
    CountingSkuListener listener;
    Open(std::make_shared<SkuPurchasePopupData>(AmountedSku{SkuType::LINE_BOOST, 3}, 150), listener);
    Tap(*Part(PopupType::SkuPurchasePopup, "BuyButton"));
    EXPECT_EQ(listener.purchases, 1);
    EXPECT_EQ(listener.exits, 0);
    // Reaches the popup because buying did not close it: what follows a purchase is left to the
    // listener.
    Tap(*Part(PopupType::SkuPurchasePopup, "CloseButton"));
    EXPECT_EQ(listener.purchases, 1);
    EXPECT_EQ(listener.exits, 1);
    // The message is only evaluated when the check fails, so front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EconomyPopupsTest, TheGiftLaysOutACopyPerItemInOrderAndLeavesTheTemplateAsAuthored) {
    CountingGiftListener listener;
    // A whole amount, minutes and a fraction cover three forms: 50 shows as 50, 15 gets its unit,
    // and 2.5 keeps its decimal.
    GiftData gift{{AmountedSku{SkuType::COIN, 50}, AmountedSku{SkuType::UNLIMITED_LIFE_MINUTES, 15},
                   AmountedSku{SkuType::COLUMN_BOOST, 2.5f}}};
    Open(std::make_shared<GiftPopupData>(gift), listener);

    // Still holds 0 and no sprite after the popup was filled, so the items were written to copies
    // and not to the element they are made from.
    const quill::Node& authored = *Part(PopupType::GiftPopup, "Gift/Items/Item");
    EXPECT_FALSE(authored.IsActiveSelf());
    EXPECT_EQ(authored.Find("Amount")->GetComponent<quill::Label>()->Text(), "0");
    EXPECT_EQ(SpriteName(authored, "Plate/Icon"), "");

    const std::vector<const quill::Node*> shown = ShownItems();
    // Stops the test on another count, because the loop would index past the three expected
    // entries.
    ASSERT_EQ(shown.size(), 3u);
    const char* amounts[] = {"50", "15<size=80>min</size>", "2.5"};
    const char* sprites[] = {"Shell/icon_coin", "EconomyPopups/unlimited_life", "EconomyPopups/boost_column"};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->Find("Amount")->GetComponent<quill::Label>()->Text(), amounts[i]) << i;
        EXPECT_EQ(SpriteName(*shown[i], "Plate/Icon"), sprites[i]) << i;
    }
    EXPECT_EQ(listener.opened, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(EconomyPopupsTest, TheGiftOpensWithItsClipAndSoundAndItsButtonCloses) {
    CountingGiftListener listener;
    // Open is not used here, since it runs 400 ms at once and the start of the clip and sound has
    // to be seen after a single frame.
    auto opened = popups->OpenPopup(
        std::make_shared<GiftPopupData>(GiftData{{AmountedSku{SkuType::COIN, 20}}}), listener);
    Frame();
    auto* clip = Part(PopupType::GiftPopup, "Gift")->GetComponent<quill::ClipAnimation>();
    EXPECT_TRUE(clip->IsPlaying(GiftPopupView::OPEN_GIFT_ANIMATION_KEY));
    EXPECT_EQ(economy.audio.played, std::vector<SoundNameType>{SoundNameType::OPEN_GIFT_SOUND});
    EXPECT_EQ(economy.audio.softPlays, 0);
    // The box's clip outlasts the popup's own opening, which does not wait for it.
    RunFor(quill::Milliseconds{400});
    EXPECT_TRUE(opened.IsDone());
    EXPECT_TRUE(clip->IsPlaying());

    // Tapped while the clip still plays, so the button does not wait for it.
    Tap(*Part(PopupType::GiftPopup, "CollectButton"));
    EXPECT_EQ(listener.exits, 1);
}

TEST_F(EconomyPopupsTest, AGiftOpenedAgainShowsOnlyItsOwnItems) {
    CountingGiftListener listener;
    // Three items first and one afterwards: copies left from the first opening would make the
    // second count larger than 1.
    Open(std::make_shared<GiftPopupData>(GiftData{
             {AmountedSku{SkuType::COIN, 1}, AmountedSku{SkuType::COIN, 2}, AmountedSku{SkuType::COIN, 3}}}),
         listener);
    CloseAndSettle(PopupType::GiftPopup);
    Open(std::make_shared<GiftPopupData>(GiftData{{AmountedSku{SkuType::LINE_BOOST, 4}}}), listener);
    const std::vector<const quill::Node*> shown = ShownItems();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Find("Amount")->GetComponent<quill::Label>()->Text(), "4");
}

TEST_F(EconomyPopupsTest, TheOutOfContentButtonsCallTheirOperations) {
    CountingOutOfContentListener listener;
    Open(std::make_shared<OutOfContentPopupData>(), listener);
    EXPECT_EQ(listener.opened, 1);
    Tap(*Part(PopupType::OutOfContentPopup, "UpdateButton"));
    EXPECT_EQ(listener.updates, 1);
    EXPECT_EQ(listener.closes, 0);
    Tap(*Part(PopupType::OutOfContentPopup, "CloseButton"));
    EXPECT_EQ(listener.updates, 1);
    EXPECT_EQ(listener.closes, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor::popups_testing
