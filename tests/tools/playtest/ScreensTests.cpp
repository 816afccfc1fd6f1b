/*
 * Has every popup, scene and lesson step drawn into picture files, then checks that all are there
 * and that they differ where they should. A save made for the purpose goes into one subfolder, and
 * a session with an offscreen display of 270 by 480 is opened over it. DrawScreens walks that
 * session and writes the pictures into another subfolder. The session is closed before the checks,
 * which work only on the report, the copied errors and the files.
 */
#include "BakedContent.h"
#include "OffscreenPictures.h"
#include "ScratchFolder.h"
#include "engine/content/Record.h"
#include "master/shell/popups/PopupType.h"
#include "pictures/Screens.h"
#include "platform/desktop/PinnedLibraries.h"
#include "platform/desktop/ScopedEnvironment.h"
#include "platform/desktop/SdlImageCodec.h"
#include "session/GameSession.h"
#include "session/SaveWriter.h"

#include <algorithm>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdlib>

#include <gtest/gtest.h>

namespace quillmoor::playtest {
namespace {

TEST(ScreensTest, EveryPopupAndSceneIsDrawnOverWhatLiesBeneathIt) {
    const std::optional<std::filesystem::path> baked = BakedContent();
    if (!baked) {
        GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
    }
    const ScratchFolder scratch{"screens-tests"};
    const std::filesystem::path& root = scratch.Path();
    std::filesystem::create_directories(root / "data");
    WriteSave(root / "data", ScreensSave(quill::HeadlessSettings{}.calendarStart));

    quill::testing::ScopedEnvironment environment;
    // SDL reads this variable when its video starts, so it must be set before the session opens
    // its display. The environment object is declared before the session and so outlives it.
    environment.Set("SDL_VIDEODRIVER", "offscreen");
    std::unique_ptr<GameSession> session;
    try {
        quill::testing::KeepingLoadedLibraries([&] {
            session = std::make_unique<GameSession>(SessionSettings{*baked, root / "data", 3, 10},
                                                    glm::ivec2{270, 480});
        });
    } catch (const std::runtime_error& error) {
        // A machine that cannot open the display makes the constructor throw, which skips the test
        // instead of failing it.
        GTEST_SKIP() << error.what();
    }
    const ScreensReport report = DrawScreens(*session, root / "shots");
    // Copied now, since the session is gone by the time the errors are compared.
    const std::vector<std::string> errors = session->Errors();
    session.reset();

    EXPECT_EQ(report.failures, std::vector<std::string>{});
    EXPECT_EQ(errors, std::vector<std::string>{});
    // Every popup under its type's name, a variant with a suffix; every scene; every lesson's steps.
    std::vector<std::string> drawn = report.pictures;
    // The binary search further down needs the names in order.
    std::ranges::sort(drawn);
    // Goes through the enumerators of the type itself, so a popup type added later is asked for
    // without a change here.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<PopupType>>([&](auto enumerator) {
        const std::string name = enumerator.name;
        if (enumerator.value != PopupType::None) {
            EXPECT_TRUE(std::ranges::any_of(drawn,
                                            [&](const std::string& picture) {
                                                // The dash keeps names apart:
                                                // "LostLevelPopup-StuckBubble" counts for
                                                // LostLevelPopup, but a longer type name that merely
                                                // begins the same way does not.
                                                return picture == name || picture.starts_with(name + "-");
                                            }))
                << name << " was not drawn";
        }
    });
    for (const char* picture :
         {"MasterScene", "MainScreenScene", "CloudTransition", "InGameScene", "LostLevelPopup-StuckBubble",
          "PcFtTutorialPopup-FIRE", "PcFtTutorialPopup-MISSILE", "PcFtTutorialPopup-COLOR_DESTROYER",
          "InGameBoostFtTutorialPopup-FILL_POWER_UP_BOOST",
          "InGameBoostFtTutorialPopup-REMOVE_ONE_CELL_BOOST", "Tutorial-MISSION_AND_MOVES-1",
          "Tutorial-MISSION_AND_MOVES-2", "Tutorial-SWITCH_BUBBLE", "Tutorial-BOMBS_EXPLOSION",
          "Tutorial-FT_TARGET_MISSION", "Tutorial-FT_FIRE_POWER_UP"}) {
        EXPECT_TRUE(std::ranges::binary_search(drawn, std::string{picture})) << picture << " was not drawn";
    }

    const auto load = [&](const std::string& name) {
        // A popup picture that cannot be loaded becomes an empty image. ChangedShare gives 0 when
        // its first picture has no pixels, so the comparisons below then fail.
        return quill::SdlImageCodec{}.Load(root / "shots" / (name + ".png")).value_or(quill::Image{});
    };
    const quill::Image mainScreen = load("MainScreenScene");
    const quill::Image inGame = load("InGameScene");
    ASSERT_EQ(mainScreen.width, 270);
    ASSERT_EQ(mainScreen.height, 480);
    EXPECT_GT(ChangedShare(mainScreen, inGame), 0.5) << "the two scenes look alike";
    for (const std::string& popup :
         {"StartLevelPopup", "MainScreenSettingsPopup", "GiftPopup", "NoCoinsPopup"}) {
        // Of the 129600 pixels more than 25920 must differ, so a popup that was never really drawn
        // over the scene is noticed.
        EXPECT_GT(ChangedShare(load(popup), mainScreen), 0.2) << popup << " hardly covers the main screen";
    }
    for (const std::string& popup :
         {"PauseLevelPopup", "LostLevelPopup", "WinLevelPopup", "SkuPurchasePopup"}) {
        EXPECT_GT(ChangedShare(load(popup), inGame), 0.2) << popup << " hardly covers the level";
    }
    // One changed pixel is enough here, because the two popups may differ in little more than
    // their text.
    EXPECT_GT(ChangedShare(load("LostLevelPopup"), load("LostLevelPopup-StuckBubble")), 0.0)
        << "the two ways of losing read the same";
}

} // namespace
} // namespace quillmoor::playtest
