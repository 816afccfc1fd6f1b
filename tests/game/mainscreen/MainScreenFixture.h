/*
 * Starts the whole game for the main screen tests and gives them short ways to its services.
 * StartGame() writes the level files, starts the engine, loads the master scene and waits for the
 * constant scenes, the database and the sign-in. A test may then change the player's state through
 * Master<T>() before it enters the screen with EnterMainScreen() or EnterAfterWinning(). From then
 * on Screen<T>() and Map() work as well. Asynchronous work advances as frames run, so RunUntil()
 * is what carries each step to its end.
 */
#pragma once

#include "../shell/ShellContent.h"
#include "core/InputLockService.h"
#include "core/LevelText.h"
#include "engine/content/Record.h"
#include "mainscreen/buttons/MainScreenButtons.h"
#include "mainscreen/map/LevelsMapManager.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quillmoor::testing {

/// The real game over its own scenes, templates and baked art with a levels folder of `levelCount`
/// small levels, on a real local backend, signed in. A test sets the player's state and then enters the
/// main screen through the scene loader, as the game does.
class MainScreenFixture : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // An upper bound on the frames of one wait, so a condition that never holds ends in a failure
    // and not in an endless loop.
    static constexpr int MAX_FRAMES = 3000;

    ~MainScreenFixture() override {
        // The engine flushes the backend as it goes, so it goes first.
        use.reset();
        // Members of this class are destroyed before those of its base, so without these resets
        // the backend would go while the engine still needed it.
        engine.reset();
    }

    void StartGame(int levelCount) {
        const auto baked = ShellContent::BakedContent();
        // A fatal assertion leaves the function it stands in and needs that function to return
        // void, which is why the helpers that use one return nothing.
        ASSERT_TRUE(baked)
            << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        ShellContent::Prepare(contentRoot, *baked, false, false);
        std::filesystem::create_directories(contentRoot / "levels");
        for (int number = 1; number <= levelCount; ++number) {
            // Every level is parsed from the same text, which says level 1, so the number has to
            // be set afterwards.
            LevelData level = ParseLevelText(LEVEL_TEXT, "test.level");
            level.levelNumber = number;
            // The number is padded to four digits, so level 7 becomes 0007.json. The stream is a
            // temporary that closes at the end of the statement, so each file is complete before
            // the engine starts.
            std::ofstream(contentRoot / "levels" / fmt::format("{:04}.json", number))
                << quill::PrintData(quill::WriteData(level), true);
        }
        Start();
        backend = ShellContent::Register(*engine, contentRoot / "data", log);
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        master = &engine->GetWorld().LoadScene("MasterScene");
        master->GetContainer().Resolve<IAudioManager>().Init();
        // The master pointer is set by now, which Master<T>() relies on. The two pointers spare
        // the tests from resolving these services again and again.
        scenes = &Master<IScenesLoadManager>();
        popups = &Master<IPopupsService>();
        const auto constant = scenes->LoadAllConstantScenesAsync();
        // Each task is run to its end before the next begins, so sign-in starts with the scenes
        // loaded and the database ready.
        RunUntil([&constant] { return constant.IsDone(); });
        const auto database = Master<IDataBaseService>().InitializeDatabaseAsync();
        RunUntil([&database] { return database.IsDone(); });
        const auto signIn = Master<IUserStateService>().InitAsync();
        RunUntil([&signIn] { return signIn.IsDone(); });
    }

    /// Enters the main screen with the player at `levelNumber` and waits until the scene has loaded.
    void EnterMainScreen(int levelNumber, std::optional<WinLevelData> win = std::nullopt) {
        // Set before the scene loads, so that the screen finds the new level when it builds
        // itself.
        Master<ProgressionUserState>().LevelNumber = levelNumber;
        const auto data = std::make_shared<MainScreenSetupData>(win);
        // A screen that is already there is reloaded, so one test can enter several times.
        const bool reload = engine->GetWorld().FindScene("MainScreenScene") != nullptr;
        const auto loaded = reload ? scenes->ReloadScene(SceneType::MAIN_SCREEN, data)
                                   : scenes->LoadScene(SceneType::MAIN_SCREEN, data);
        RunUntil([&loaded] { return loaded.IsDone(); });
        // Looked up after each load, since a reload can replace the scene. References taken from
        // Screen<T>() before a second entry should not be used after it.
        mainScreen = engine->GetWorld().FindScene("MainScreenScene");
        ASSERT_NE(mainScreen, nullptr) << ::testing::PrintToString(errors);
    }

    /// The main screen entered after winning `wonLevel`, the progression already moved past it.
    void EnterAfterWinning(int wonLevel, int explodedElements = 0) {
        const LevelData* level = Master<ILevelsDataContainer>().GetLevelData(wonLevel);
        ASSERT_NE(level, nullptr);
        // Winning 8 enters at 9 and hands over the data of level 8, the same state the game is in
        // after a win.
        EnterMainScreen(wonLevel + 1, WinLevelData{*level, explodedElements});
    }

    /// Runs frames until `done` holds; fails the test when it never does.
    void RunUntil(const std::function<bool()>& done, int limit = MAX_FRAMES, int line = __builtin_LINE()) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default argument is filled in at the call, so the failure names the caller's line.
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) {
                return;
            }
            Frame();
        }
        FAIL() << "condition at line " << line << " never held; errors: " << ::testing::PrintToString(errors);
    }

    void SkipNextLevelTutorial() {
        Master<TutorialUserState>().AddTutorialToFinishedList(TutorialType::NEXT_LEVEL);
    }

    template <class T>
    T& Master() {
        // Needs StartGame() to have loaded the master scene.
        return master->GetContainer().Resolve<T>();
    }
    template <class T>
    T& Screen() {
        // Needs a successful EnterMainScreen(), since the pointer is null until then.
        return mainScreen->GetContainer().Resolve<T>();
    }
    // The tests need more than the interface offers, such as the buttons themselves. The cast
    // throws if another implementation is bound.
    LevelsMapManager& Map() { return dynamic_cast<LevelsMapManager&>(Screen<ILevelsMapManager>()); }
    bool IsOpen(PopupType type) const { return popups->IsPopupOpened(type); }
    bool ButtonsLocked() {
        return Master<IInputLockService>().IsTagLocked(InputLockTag::MAIN_SCREEN_BUTTONS);
    }
    float Coins() { return Master<InventoryUserState>().GetAmount(SkuType::COIN); }

    /// The map's buttons as "number:state" words, in authored order.
    std::vector<std::string> MapWords() {
        // Level 8 shown as done becomes "8:DONE", so a test can compare the whole page with one
        // list and read any difference in the failure text.
        std::vector<std::string> words;
        for (const LevelButtonView* button : Map().LevelButtons()) {
            words.push_back(
                fmt::format("{}:{}", button->LevelNumber(), quill::EnumName(button->LevelState())));
        }
        return words;
    }

    static constexpr const char* LEVEL_TEXT =
        "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\n"
        "mission: EXPLODE_ANY 50\ngrid:\n"
        "^Y ^B ^Y ^B\n"
        ".B .Y .B .Y\n"
        ".Y .B .Y .B\n"
        ".G .P .G .P\n"
        "_- s- s- _-\n";

    // Handed back by the registration and kept here because it has to outlive the engine that uses
    // it.
    std::unique_ptr<quill::LocalBackend> backend;
    // The raw pointers from here on do not own anything. They point to scenes and services that
    // live in the engine.
    quill::Scene* master = nullptr;
    quill::Scene* mainScreen = nullptr;
    IScenesLoadManager* scenes = nullptr;
    IPopupsService* popups = nullptr;
    // Collects the texts logged at error level. Tests compare the whole list, so an unexpected
    // error fails them even when the expected one is present.
    std::vector<std::string> errors;
};

} // namespace quillmoor::testing
