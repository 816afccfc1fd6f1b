#pragma once

#include "../shell/ShellContent.h"
#include "core/LevelText.h"
#include "engine/content/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"
#include "support/WorldFixture.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace quillmoor::testing {

/// The real game drawn by the real renderer on SDL's offscreen driver at 540 x 960, over the game's own
/// content and levels of the test's own, with the in-game scene of one of them in play.
class InGameRenderFixture : public ::testing::Test, protected quill::testkit::OffscreenGame {
protected:
    static constexpr int MAX_LOAD_FRAMES = 600;

    /// Writes `levelTexts` as levels 1, 2, ..., opens the game and plays level `levelNumber`. Skips the
    /// test without baked content or an offscreen display. `name` tells this test's pictures apart.
    void OpenLevel(const std::string& name, const std::vector<std::string>& levelTexts, int levelNumber) {
        _name = name;
        const auto baked = ShellContent::BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        content = quill::testkit::UniqueTempFolder("quill-" + name);
        ShellContent::Prepare(content, *baked, false, false);
        std::filesystem::create_directories(content / "levels");
        for (std::size_t i = 0; i < levelTexts.size(); ++i) {
            LevelData level = ParseLevelText(levelTexts[i], "render.level");
            level.levelNumber = static_cast<std::int32_t>(i + 1);
            std::ofstream(content / "levels" / fmt::format("{:04}.json", i + 1))
                << quill::PrintData(quill::WriteData(level), true);
        }
        if (const auto failure = OpenOffscreen(content, {540, 960})) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        backend = ShellContent::Register(*engine, content / "data", log);
        master = &engine->GetWorld().LoadScene("MasterScene");
        master->GetContainer().Resolve<IAudioManager>().Init();
        auto& scenes = master->GetContainer().Resolve<IScenesLoadManager>();
        DrawUntil(scenes.LoadAllConstantScenesAsync());
        ShellContent::SignIn(*master, [this] { (void)Draw(); });
        ShellContent::MeetEveryLevelLesson(*master);
        DrawUntil(scenes.LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(levelNumber)));
        inGame = engine->GetWorld().FindScene("InGameScene");
        ASSERT_NE(inGame, nullptr) << ::testing::PrintToString(errors);
        ShellContent::PassLessons(*master, [this] { (void)Draw(); }, MAX_LOAD_FRAMES);
    }
    void TearDown() override {
        // The engine flushes the backend as it goes, so it goes first.
        CloseOffscreen();
        backend.reset();
        if (!content.empty()) {
            std::filesystem::remove_all(content);
        }
    }

    void DrawUntil(const quill::TaskHandle<>& done) {
        (void)DrawUntil([&done] { return done.IsDone(); });
    }
    /// Draws until `done` answers true, at least once and at most `MAX_LOAD_FRAMES` times; the last frame.
    quill::Image DrawUntil(const std::function<bool()>& done) {
        quill::Image frame = Draw();
        for (int i = 0; i < MAX_LOAD_FRAMES && !done(); ++i) {
            frame = Draw();
        }
        return frame;
    }
    template <class T>
    T& Get() {
        return inGame->GetContainer().Resolve<T>();
    }
    const quill::Camera& GameCamera() { return *master->GetContainer().Resolve<IGameCamera>().Camera(); }

    /// The pixel under a world point, as the game camera shows it.
    glm::ivec3 At(const quill::Image& frame, glm::vec2 world) {
        const glm::vec3 viewport = GameCamera().WorldToViewportPoint(glm::vec3{world, 0.0f});
        const int x = static_cast<int>(viewport.x * static_cast<float>(frame.width));
        const int y = frame.height - 1 - static_cast<int>(viewport.y * static_cast<float>(frame.height));
        const std::uint8_t* pixel = frame.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    /// Keeps a frame as a picture in the temporary folder, for a person to look at.
    void Save(const quill::Image& frame, const std::string& what) const {
        const auto shot = std::filesystem::temp_directory_path() / ("quill-" + _name + "-" + what + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << what << " saved to " << shot.string() << "\n";
    }

    std::filesystem::path content;
    std::unique_ptr<quill::LocalBackend> backend;
    quill::Scene* master = nullptr;
    quill::Scene* inGame = nullptr;

private:
    std::string _name;
};

} // namespace quillmoor::testing
