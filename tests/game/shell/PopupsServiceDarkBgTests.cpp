/*
 * Opens and closes popups through the popups service and checks the one dark layer they share. The
 * layer should be up while at least one popup is open and start to leave when the last begins to
 * close. Settle lets running animations finish, while a short count of frames stops partway
 * through them.
 */
#include "ShellFixture.h"

#include <gmock/gmock.h>

namespace quillmoor::testing {
namespace {

class DarkBgTest : public ShellFixture {
protected:
    DarkBgTest() {
        QoPopupsService::PopupServiceSetupData setup{
            QoPopupsService::PopupViewAssetsSourceType::ResourcesFolder, ""};
        // Views are created under this node, which is what lets ViewCount count them.
        setup.PopupContainer = master->Find("Popups");
        popups->Initialize(setup);
    }

    quill::TaskHandle<> Open(PopupType type) {
        return popups->OpenPopup(std::make_shared<TestPopupData>(type), listener);
    }
    quill::Node& Layer() const { return *master->Find("DarkBg/Layer"); }
    /// Whether the dark layer stands fully shown, as its show clip leaves it.
    bool IsDarkBgShown() const { return Layer().IsActiveSelf() && Layer().LocalScale().x == 1.0f; }
    // A popup that is still closing counts too, until its view is removed.
    std::size_t ViewCount() const { return master->Find("Popups")->Children().size(); }

    TestPopupListener listener;
};

TEST_F(DarkBgTest, TheLayerStaysWhileAnyPopupIsOpenAndStartsToGoAsTheLastOneStartsToClose) {
    (void)Open(PopupType::GiftPopup);
    Settle();
    EXPECT_TRUE(IsDarkBgShown());
    (void)Open(PopupType::NoCoinsPopup);
    (void)Open(PopupType::NoCoinsPopup);
    Settle();
    EXPECT_TRUE(IsDarkBgShown());
    EXPECT_EQ(ViewCount(), 2u) << "an open popup is not opened twice";

    (void)popups->ClosePopup(PopupType::GiftPopup);
    Settle();
    EXPECT_TRUE(IsDarkBgShown()) << "a popup is still open";

    const auto last = popups->ClosePopup(PopupType::NoCoinsPopup);
    // Ten frames land inside the closing animation, where the view still exists and the layer has
    // already begun to shrink.
    Frames(10);
    EXPECT_EQ(ViewCount(), 1u) << "the popup is still closing";
    EXPECT_LT(Layer().LocalScale().x, 1.0f) << "the layer goes along with it";
    Settle();
    EXPECT_TRUE(last.IsDone());
    EXPECT_FALSE(Layer().IsActiveSelf());
    EXPECT_TRUE(errors.empty());
}

TEST_F(DarkBgTest, ARefusedOpenLeavesNoLayerBehind) {
    struct Case {
        PopupType type;
        const char* why;
    };
    for (const Case refused : {Case{PopupType::StoreComingSoonPopup, "a template without a view"},
                               Case{PopupType::GdprPopup, "no template"}}) {
        // Cleared for each case, so the message found below belongs to this refusal.
        errors.clear();
        (void)Open(refused.type);
        Settle();
        EXPECT_FALSE(popups->IsAnyPopupOpen()) << refused.why;
        EXPECT_FALSE(Layer().IsActiveSelf()) << refused.why;
        EXPECT_THAT(errors, ::testing::Contains("Cannot clone popup, popup is null")) << refused.why;
    }

    (void)Open(PopupType::GiftPopup);
    Settle();
    (void)Open(PopupType::StoreComingSoonPopup);
    Settle();
    EXPECT_TRUE(IsDarkBgShown()) << "a refused open over an open popup leaves the layer for that popup";
}

TEST_F(DarkBgTest, TwoOverlappingClosesLeaveTheLayerHidden) {
    (void)Open(PopupType::GiftPopup);
    (void)Open(PopupType::NoCoinsPopup);
    Settle();

    (void)popups->ClosePopup(PopupType::GiftPopup);
    // Five frames leave the first close unfinished when the second begins, so the two overlap.
    Frames(5);
    (void)popups->ClosePopup(PopupType::NoCoinsPopup);
    Settle();
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_FALSE(Layer().IsActiveSelf());

    (void)popups->ClosePopup(PopupType::GiftPopup);
    Settle();
    EXPECT_FALSE(Layer().IsActiveSelf()) << "closing what is not open shows nothing";
    // Closing a popup that is not open is not reported as an error either.
    EXPECT_TRUE(errors.empty());
}

} // namespace
} // namespace quillmoor::testing
