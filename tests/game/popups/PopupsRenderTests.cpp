#include "PopupsFixture.h"
#include "platform/DesktopPlatform.h"
#include "platform/desktop/SdlImageCodec.h"
#include "popups/economy/NoticePopupViews.h"
#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/gates/GdprPopupView.h"
#include "popups/settings/MainScreenSettingsPopupView.h"
#include "support/OffscreenGame.h"

#include <chrono>
#include <iostream>
#include <thread>

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

class QuietGdprListener final : public GdprPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnAgreeClick() override {}
    void OnTermsAndConditionsClick() override {}
    void OnPrivacyPolicyClick() override {}
};
class QuietForceUpdateListener final : public ForceUpdatePopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnUpdateClicked() override {}
};
class QuietSettingsListener final : public MainScreenSettingsPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnExitPopupClick() override {}
    void OnSoundsFlagClick() override {}
    void OnMusicFlagClick() override {}
    void OnNotificationsFlagClick() override {}
    void OnTermsAndPrivacy() override {}
};

// A point this far across the popup, from its left edge, lies on the cream just inside the rim.
constexpr float PANEL_INSET = 0.05f;

struct Shape {
    const char* name;
    glm::ivec2 window;
};

/// Each popup drawn by the real renderer on SDL's offscreen driver, over the island and the dark layer,
/// in the narrowest and the widest of the canvas's shapes and the common one between.
class PopupsRenderTest : public ::testing::TestWithParam<Shape>,
                         protected quill::testkit::OffscreenGame,
                         protected PopupsWorld {
protected:
    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP()
                << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        }
        content = quill::testkit::UniqueTempFolder("quill-popups-render");
        Prepare(content, *baked);
        std::filesystem::create_directory_symlink(*baked / "fonts", content / "fonts");
        if (const auto failure = OpenOffscreen(content, GetParam().window, FRAME_STEP)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        Load(*engine);
        master->GetContainer().Resolve<PersonalInfoUserState>().UserId = "Xq7pL2vM9aRt";
    }
    void TearDown() override {
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    /// Draws frames for a span of game time, so that the clips run their course however fast the
    /// machine draws.
    quill::Image DrawFor(std::chrono::milliseconds span) {
        quill::Image frame = Draw();
        for (auto done = FRAME_STEP; done < span; done += FRAME_STEP) {
            frame = Draw();
        }
        return frame;
    }
    static constexpr std::chrono::milliseconds FRAME_STEP{10};
    void Save(const quill::Image& frame, PopupType type) const {
        const auto shot = std::filesystem::temp_directory_path() /
                          ("quill-" + quill::EnumName(type) + "-" + GetParam().name + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << quill::EnumName(type) << " saved to " << shot.string() << "\n";
    }

    static int Brightness(const quill::Image& frame, int x, int y) {
        const std::uint8_t* pixel = frame.At(x, y);
        return pixel[0] + pixel[1] + pixel[2];
    }

    /// Opens a popup, draws it once its clips have played, and checks that it stands whole on the
    /// screen, in front of a dimmed island.
    void DrawPopup(std::shared_ptr<IPopupData> data, IPopupListener& listener) {
        const quill::Image before = DrawFor(std::chrono::milliseconds{100});
        const PopupType type = data->PopupType();
        (void)popups->OpenPopup(std::move(data), listener);
        const quill::Image frame = DrawFor(std::chrono::milliseconds{700});
        Save(frame, type);

        const int cornerX = frame.width / 20;
        const int cornerY = frame.height / 40;
        EXPECT_LT(Brightness(frame, cornerX, cornerY), Brightness(before, cornerX, cornerY) * 3 / 4)
            << "the dark layer dims what is behind the popup";
        std::array<glm::vec3, 4> corners{};
        PopupNode(type)->GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const quill::Camera& camera = *popupsScene->Find("PopupsCamera")->GetComponent<quill::Camera>();
        const glm::vec3 low = camera.WorldToScreenPoint(corners[0]);
        const glm::vec3 high = camera.WorldToScreenPoint(corners[2]);
        // Just inside the wooden rim, halfway up, where no popup puts anything.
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
    }

    std::filesystem::path content;
};

TEST_P(PopupsRenderTest, TheConsentPopup) {
    QuietGdprListener listener;
    DrawPopup(std::make_shared<GdprPopupData>(), listener);
}

TEST_P(PopupsRenderTest, TheForceUpdatePopup) {
    QuietForceUpdateListener listener;
    DrawPopup(std::make_shared<ForceUpdatePopupData>(), listener);
}

/// Listens to a notice without acting on it.
template <class TListener>
class QuietNoticeListener final : public TListener {
public:
    void OnPopupOpen() override {}
    void OnExitClick() override {}
};

TEST_P(PopupsRenderTest, TheCoinNotices) {
    QuietNoticeListener<INoCoinsPopupListener> noCoins;
    DrawPopup(std::make_shared<NoCoinsPopupData>(), noCoins);
}

TEST_P(PopupsRenderTest, TheStorePlaceholder) {
    QuietNoticeListener<IStoreComingSoonPopupListener> store;
    DrawPopup(std::make_shared<StoreComingSoonPopupData>(StorePlaceHolderPopupTrigger::UPPER_BAR_CLICKED),
              store);
}

TEST_P(PopupsRenderTest, TheSettingsPopup) {
    notifications.permission = quill::NotificationPermission::Denied;
    master->GetContainer().Resolve<SettingsUserState>().MusicOn = false;
    QuietSettingsListener listener;
    DrawPopup(std::make_shared<MainScreenSettingsPopupData>(), listener);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PopupsRenderTest,
                         ::testing::Values(Shape{"narrow", {450, 1050}}, Shape{"common", {540, 960}},
                                           Shape{"wide", {600, 800}}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::string{info.param.name};
                         });

} // namespace
} // namespace quillmoor::popups_testing
