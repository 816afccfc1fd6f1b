/*
 * Checks how a sku amount is turned into text and drawn. The first test calls FormatAmount
 * directly on a table of numbers. The second builds a scene from JSON in which the view refers to
 * its label and image by child name, then calls Setup and reads the result back from those two
 * children.
 */
#include "engine/scene/World.h"
#include "master/playerdata/PlayerDataInstaller.h"
#include "master/playerdata/economy/AmountedSkuElementView.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(AmountedSkuFormatTest, AmountsShowAtMostOneDecimalRoundedHalfAwayFromZero) {
    // 2.25 is exact in binary and so a true tie: rounding half to even would give 2.2. 99.96
    // rounds to 100.0, which also loses its zero decimal.
    const std::pair<float, const char*> cases[] = {{3.0f, "3"},     {2.25f, "2.3"},  {0.04f, "0"},
                                                   {12.5f, "12.5"}, {-1.5f, "-1.5"}, {-0.5f, "-0.5"},
                                                   {99.96f, "100"}};
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(AmountedSkuElementView::FormatAmount(amount), text) << amount;
    }
}

class AmountedSkuElementViewTest : public ::testing::Test, protected quill::testkit::EngineFixture {};

TEST_F(AmountedSkuElementViewTest, SetupWritesTheAmountWithItsSmallerUnitAndShowsTheSprite) {
    WriteContent("scenes/Item.json", R"({"nodes": [
        {"name": "Camera", "components": [{"type": "Camera"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
         "children": [
            {"name": "Item", "components": [{"type": "RectTransform"},
                {"type": "AmountedSkuElementView", "amountText": "Amount", "image": "Icon"}],
             "children": [
                {"name": "Amount", "components": [{"type": "RectTransform"}, {"type": "Label"}]},
                {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]}]})");
    Start();
    // The scene names AmountedSkuElementView by its type string, so the type is registered before
    // LoadScene.
    RegisterPlayerDataComponents(engine->GetWorld().Components());
    quill::Scene& scene = engine->GetWorld().LoadScene("Item");
    Frame();
    auto* view = scene.Find("Canvas/Item")->GetComponent<AmountedSkuElementView>();
    ASSERT_NE(view, nullptr);

    quill::Sprite coin;
    coin.name = "Economy/coin";
    view->Setup(30.0f, &coin, "min");
    EXPECT_EQ(scene.Find("Canvas/Item/Amount")->GetComponent<quill::Label>()->Text(),
              "30<size=80>min</size>");
    EXPECT_EQ(scene.Find("Canvas/Item/Icon")->GetComponent<quill::UiImage>()->SpriteName(), "Economy/coin");

    // A second Setup replaces the earlier text, and an empty unit adds no size tag.
    view->Setup(2.5f, &coin, "");
    EXPECT_EQ(scene.Find("Canvas/Item/Amount")->GetComponent<quill::Label>()->Text(), "2.5");
}

} // namespace
} // namespace quillmoor
