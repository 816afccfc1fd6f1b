#include "PopupsRenderFixture.h"
#include "QuietListeners.h"
#include "popups/economy/NoticePopupViews.h"

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

// Long enough for the popup to have opened.
constexpr std::chrono::milliseconds SETTLED{700};

/// Each popup drawn by the real renderer on SDL's offscreen driver, over the island and the dark layer,
/// in the narrowest and the widest of the canvas's shapes and the common one between.
class PopupsRenderTest : public PopupsRenderFixture {
protected:
    void SetUp() override {
        PopupsRenderFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        master->GetContainer().Resolve<PersonalInfoUserState>().UserId = "Xq7pL2vM9aRt";
    }
};

TEST_P(PopupsRenderTest, TheConsentPopup) {
    QuietGdprListener listener;
    DrawPopup(std::make_shared<GdprPopupData>(), listener, SETTLED);
}

TEST_P(PopupsRenderTest, TheForceUpdatePopup) {
    QuietForceUpdateListener listener;
    DrawPopup(std::make_shared<ForceUpdatePopupData>(), listener, SETTLED);
}

TEST_P(PopupsRenderTest, TheCoinNotices) {
    QuietExitListener<INoCoinsPopupListener> noCoins;
    DrawPopup(std::make_shared<NoCoinsPopupData>(), noCoins, SETTLED);
}

TEST_P(PopupsRenderTest, TheStorePlaceholder) {
    QuietExitListener<IStoreComingSoonPopupListener> store;
    DrawPopup(std::make_shared<StoreComingSoonPopupData>(StorePlaceHolderPopupTrigger::UPPER_BAR_CLICKED),
              store, SETTLED);
}

TEST_P(PopupsRenderTest, TheSettingsPopup) {
    notifications.permission = quill::NotificationPermission::Denied;
    master->GetContainer().Resolve<SettingsUserState>().MusicOn = false;
    QuietSettingsListener listener;
    DrawPopup(std::make_shared<MainScreenSettingsPopupData>(), listener, SETTLED);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupsRenderTest,
                         ::testing::Values(Shape{"narrow", {450, 1050}}, Shape{"common", {540, 960}},
                                           Shape{"wide", {600, 800}}),
                         ShapeName);

} // namespace
} // namespace quillmoor::popups_testing
