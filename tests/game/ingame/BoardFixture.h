#pragma once

#include "../shell/ShellContent.h"
#include "core/LevelText.h"
#include "engine/content/Record.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/moves/HandleBoardChainReactionCommandAsync.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "support/EngineFixture.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {

/// The real game over its own content and baked art, on the headless platform with a virtual clock,
/// playing one level that the test writes as a text grid. The master and popups scenes load first, then
/// the in-game scene through the scene loader, as a player's level would.
class BoardFixture : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    ~BoardFixture() override {
        // The engine flushes the backend as it goes, so it goes first.
        use.reset();
        engine.reset();
    }

    /// Loads the in-game scene with the level, numbered 1, and waits until it is in play.
    void LoadLevel(const std::string& levelText, std::uint64_t seed = 1) {
        LoadLevels({levelText}, seed);
        PlayLevel(1);
    }

    /// Starts the game with these levels, numbered from 1 in order, up to its master and popups scenes.
    void LoadLevels(const std::vector<std::string>& levelTexts, std::uint64_t seed = 1) {
        const auto baked = ShellContent::BakedContent();
        ASSERT_TRUE(baked)
            << "QUILL_CONTENT_DIR names no baked content; build quill_content and run through ctest";
        ShellContent::Prepare(contentRoot, *baked, false, false);
        std::filesystem::create_directories(contentRoot / "levels");
        for (std::size_t i = 0; i < levelTexts.size(); ++i) {
            LevelData level = ParseLevelText(levelTexts[i], "test.level");
            level.levelNumber = static_cast<std::int32_t>(i + 1);
            std::ofstream(contentRoot / "levels" / fmt::format("{:04}.json", i + 1))
                << quill::PrintData(quill::WriteData(level), true);
        }
        Start(seed);
        backend = ShellContent::Register(*engine, contentRoot / "data", log);
        log.OnLogReceived.connect([this](quill::LogLevel logLevel, const std::string& text) {
            if (logLevel == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
        master = &engine->GetWorld().LoadScene("MasterScene");
        // The start-up turns the audio on; these tests start the scenes themselves.
        master->GetContainer().Resolve<IAudioManager>().Init();
        scenes = &master->GetContainer().Resolve<IScenesLoadManager>();
        const auto constant = scenes->LoadAllConstantScenesAsync();
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !constant.IsDone(); ++frame) {
            Frame();
        }
        // Signed in as start-up leaves the player, so that what the level stores has somewhere to go.
        ShellContent::SignIn(*master, [this] { Frame(); });
        ShellContent::MeetEveryLevelLesson(*master);
    }

    /// Loads (or loads afresh) the in-game scene with one of the levels and waits until it is in play;
    /// then, unless told not to, lets the level-start lessons play out.
    void PlayLevel(int levelNumber, bool passTutorials = true) {
        const auto data = std::make_shared<InGameSetupData>(levelNumber);
        const bool reload = engine->GetWorld().FindScene("InGameScene") != nullptr;
        const auto loaded = reload ? scenes->ReloadScene(SceneType::IN_GAME, data)
                                   : scenes->LoadScene(SceneType::IN_GAME, data);
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !loaded.IsDone(); ++frame) {
            Frame();
        }
        inGame = engine->GetWorld().FindScene("InGameScene");
        ASSERT_NE(inGame, nullptr) << ::testing::PrintToString(errors);
        if (passTutorials) {
            PassLevelStartTutorials();
        }
    }

    /// Lets the level-start lessons play out as a player who closes each popup once it has opened.
    void PassLevelStartTutorials() {
        ShellContent::PassLessons(*master, [this] { Frame(); }, MAX_LOAD_FRAMES);
    }

    /// The text of one of the game's own levels, "001.level" and so on.
    static std::string AuthoredLevel(const std::string& fileName) {
        std::ifstream in{std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / "levels" / fileName};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    template <class T>
    T& Get() {
        return inGame->GetContainer().Resolve<T>();
    }

    /// Frames of the fixture's own length, which a test may change between frames.
    void Frame() {
        platform->FrameClock().Advance(frameStep);
        engine->RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    void SetFrameMs(int milliseconds) { frameStep = quill::Microseconds{milliseconds * 1000}; }

    /// Runs the board's chain reaction to its end; false when it has not ended within `maxFrames`.
    bool RunChainReaction(int maxFrames = 20000) {
        const auto done = Get<HandleBoardChainReactionCommandAsync::Factory>().Create()->Execute();
        for (int frame = 0; frame < maxFrames && !done.IsDone(); ++frame) {
            Frame();
        }
        return done.IsDone();
    }

    /// The board's rows from the top: `.` empty, `G P B Y V O` colours, `K` a key, `1 2 3` the bombs.
    std::string BoardText() {
        const auto& cells = Get<ICellsDataProvider>();
        const BoardIndex size = cells.GridSize();
        std::string text;
        for (int y = size.y - 1; y >= 0; --y) {
            for (int x = 0; x < size.x; ++x) {
                text += BubbleLetter(cells.GetBubbleState(BoardIndex{x, y}));
            }
            text += '\n';
        }
        return text;
    }

    static char BubbleLetter(const BubbleStateData* bubble) {
        if (bubble == nullptr) {
            return '.';
        }
        switch (bubble->Type) {
        case BubbleType::KEY:
            return 'K';
        case BubbleType::BOMB:
            return static_cast<char>('1' + static_cast<int>(bubble->BombType));
        default:
            return "GPBYVO"[static_cast<int>(bubble->Color)];
        }
    }

    static constexpr int MAX_LOAD_FRAMES = 2000;

    quill::Scene* master = nullptr;
    quill::Scene* inGame = nullptr;
    IScenesLoadManager* scenes = nullptr;
    std::unique_ptr<quill::LocalBackend> backend;
    std::vector<std::string> errors;
    quill::Microseconds frameStep{10'000};
};

} // namespace quillmoor::testing
