/*
 * Opens popups through the popups service and checks what surrounds them: when their camera is on,
 * which buttons the input locks leave live, and whether buttons and texts can be touched and read.
 * A test hands the service a data object and a listener, runs frames until an animation is partly
 * or wholly over, then reads the camera, the locks or the nodes of the view. The listeners do
 * nothing, so a popup here goes away only when the test closes it or destroys its view.
 */
#include "PopupsFixture.h"
#include "QuietListeners.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace quillmoor {
namespace {

using popups_testing::PopupsFixture;
using popups_testing::QuietForceUpdateListener;
using popups_testing::QuietGdprListener;
using popups_testing::QuietSettingsListener;

// Touch targets are at least this many units of the 1080-unit-wide canvas on each side.
constexpr float MINIMUM_TOUCH_TARGET_UNITS = 130.0f;
// Text stands out from its outline, or from the panel behind it, by at least this ratio.
constexpr double MINIMUM_TEXT_CONTRAST = 4.5;
// The darkest cream of the popup panel, at its bottom.
const quill::Color PANEL_CREAM = *quill::Color::FromHex("#FFE6B8");

// Relative luminance, from 0 for black to 1 for white. Each sRGB channel is made linear before it
// is weighted; alpha plays no part.
double Luminance(quill::Color color) {
    const auto channel = [](float value) {
        return value <= 0.03928f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.r) + 0.7152 * channel(color.g) + 0.0722 * channel(color.b);
}

// Contrast ratio from 1 to 21, the same whichever colour comes first. Black on white gives (1 +
// 0.05) / (0 + 0.05) = 21.
double Contrast(quill::Color a, quill::Color b) {
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

class PopupsSceneTest : public PopupsFixture {
protected:
    QuietGdprListener gdpr;
    QuietForceUpdateListener forceUpdate;
    QuietSettingsListener settings;
};

TEST_F(PopupsSceneTest, TheCameraIsOnFromBeforeTheFirstViewUntilTheLastIsGone) {
    EXPECT_FALSE(IsCameraOn()) << "as authored";
    std::vector<std::string> seen;
    // The state is written down inside the signal, because after settling the order could no
    // longer be seen. The open signal comes before the view exists, and the closed signal after it
    // is gone.
    const quill::Subscription onOpen = popups->OnPopupOpen().connect([&](PopupType type) {
        seen.push_back(fmt::format("open {} camera {} view {}", quill::EnumName(type), IsCameraOn(),
                                   PopupNode(type) != nullptr));
    });
    const quill::Subscription onClosed = popups->OnPopupClosed().connect([&](PopupType type) {
        seen.push_back(fmt::format("closed {} camera {} view {}", quill::EnumName(type), IsCameraOn(),
                                   PopupNode(type) != nullptr));
    });

    OpenAndSettle<GdprPopupData>(gdpr);
    OpenAndSettle<ForceUpdatePopupData>(forceUpdate);
    // The popup opened first is closed first, so the camera has to follow the number of open
    // popups and not the latest one.
    CloseAndSettle(PopupType::GdprPopup);
    EXPECT_TRUE(IsCameraOn()) << "another popup is still open";
    CloseAndSettle(PopupType::ForceUpdatePopup);

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "open GdprPopup camera true view false",
                        "open ForceUpdatePopup camera true view false",
                        "closed GdprPopup camera true view false",
                        "closed ForceUpdatePopup camera false view false",
                    }));
    // The message is evaluated only when the check fails, so `front()` is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PopupsSceneTest, AnOpenPopupLocksEverythingButPopupsAndItsAnimationsLockPopupsToo) {
    quill::Node& outside = MainScreenButton();
    auto opened = popups->OpenPopup(std::make_shared<GdprPopupData>(), gdpr);
    quill::Node& agree = *Part(PopupType::GdprPopup, "AgreeButton");
    Frames(5);
    EXPECT_FALSE(IsButtonLive(agree)) << "while it opens";
    EXPECT_FALSE(IsButtonLive(outside));
    RunFor(quill::Milliseconds{400});
    ASSERT_TRUE(opened.IsDone());
    EXPECT_TRUE(IsButtonLive(agree));
    EXPECT_FALSE(IsButtonLive(outside));

    OpenAndSettle<ForceUpdatePopupData>(forceUpdate);
    auto closed = popups->ClosePopup(PopupType::ForceUpdatePopup);
    Frames(5);
    // The consent popup is idle here, yet its button is dead: the closing animation of one popup
    // locks the buttons of the others too.
    EXPECT_FALSE(IsButtonLive(agree)) << "while the other one closes";
    RunFor(quill::Milliseconds{300});
    ASSERT_TRUE(closed.IsDone());
    EXPECT_TRUE(IsButtonLive(agree));
    EXPECT_FALSE(IsButtonLive(outside)) << "the consent popup still holds its own lock";

    CloseAndSettle(PopupType::GdprPopup);
    EXPECT_TRUE(IsButtonLive(outside));
    EXPECT_EQ(locks->HeldLockCount(), 0u);
}

TEST_F(PopupsSceneTest, AViewDestroyedWhileItOpensGivesBackItsLocks) {
    (void)popups->OpenPopup(std::make_shared<ForceUpdatePopupData>(), forceUpdate);
    Frames(5);
    ASSERT_EQ(locks->HeldLockCount(), 2u);
    // The node is destroyed directly, without `ClosePopup`. The locks must be back as soon as this
    // call returns, while the service and the camera are given one frame to follow.
    engine->GetWorld().Destroy(*PopupNode(PopupType::ForceUpdatePopup));
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    Frame();
    EXPECT_FALSE(popups->IsAnyPopupOpen());
    EXPECT_FALSE(IsCameraOn());
}

TEST_F(PopupsSceneTest, EveryControlIsLargeEnoughToTouchAndEveryTextStandsOut) {
    notifications.permission = quill::NotificationPermission::Allowed;
    OpenAndSettle<GdprPopupData>(gdpr);
    OpenAndSettle<ForceUpdatePopupData>(forceUpdate);
    OpenAndSettle<MainScreenSettingsPopupData>(settings);
    // The canvas scale is world units per canvas unit, so its inverse turns world sizes into
    // canvas units: at a scale of 0.01, a button 1.3 wide measures 130.
    const float unitsPerWorld = 1.0f / popupsScene->Find("PopupsCanvas")->WorldScale().y;

    for (const PopupType type :
         {PopupType::GdprPopup, PopupType::ForceUpdatePopup, PopupType::MainScreenSettingsPopup}) {
        std::vector<quill::Button*> buttons;
        PopupNode(type)->GetComponentsInChildren(buttons);
        EXPECT_GE(buttons.size(), 1u);
        for (const quill::Button* button : buttons) {
            std::array<glm::vec3, 4> corners{};
            button->GetNode().GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
            // Opposite corners give width and height.
            const glm::vec2 size = glm::vec2{corners[2] - corners[0]} * unitsPerWorld;
            EXPECT_GE(size.x, MINIMUM_TOUCH_TARGET_UNITS) << quill::NodePath(button->GetNode());
            EXPECT_GE(size.y, MINIMUM_TOUCH_TARGET_UNITS) << quill::NodePath(button->GetNode());
        }
        std::vector<quill::Label*> labels;
        PopupNode(type)->GetComponentsInChildren(labels);
        for (const quill::Label* label : labels) {
            const bool outlined = label->OutlineWidth() > 0.0f;
            // An outlined text is measured against its outline, which is what touches the letters.
            // On the bare cream, whose luminance is about 0.81, a dark text may reach about 0.14.
            EXPECT_GE(Contrast(label->GetColor(), outlined ? label->OutlineColor() : PANEL_CREAM),
                      MINIMUM_TEXT_CONTRAST)
                << quill::NodePath(label->GetNode()) << (outlined ? " against its outline" : " on the panel");
            // `Contrast` ignores alpha, so its result holds only for opaque text.
            EXPECT_FLOAT_EQ(label->GetColor().a, 1.0f) << quill::NodePath(label->GetNode());
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor
