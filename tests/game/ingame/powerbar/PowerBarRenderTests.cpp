#include "../../shell/ShellContent.h"
#include "core/LevelText.h"
#include "engine/content/Record.h"
#include "engine/scene/World.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/powerbar/PcAvatarManager.h"
#include "ingame/shooting/powerbar/PowerUpProgressViewManager.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"
#include "support/WorldFixture.h"

#include <cmath>
#include <fstream>
#include <iostream>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

constexpr int MAX_LOAD_FRAMES = 600;
constexpr int POWER_BAR_LEVEL = 2;
constexpr int RING_SAMPLES = 72;

const std::string LEVEL = "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\n"
                          "mission: EXPLODE_ANY 50\ngrid:\n"
                          "^Y ^B ^Y ^B ^G ^P ^Y\n"
                          ".B .Y .B .Y .P .G .B\n"
                          ".Y .B .Y .B .G .P .Y\n"
                          ".G .P .G .P .B .Y .G\n"
                          ".- .- .- .- .- .- .-\n"
                          ".- .- .- .- .- .- .-\n"
                          "_- _- s- s- s- _- _-\n"
                          "_- _- s- s- s- _- _-\n";

/// The in-game scene as a player sees it, drawn by the real renderer on SDL's offscreen driver: the power
/// bar around the barrel, empty and then full, and the power character in its frame.
class PowerBarRenderTest : public ::testing::Test, protected quill::testkit::OffscreenGame {
protected:
    void SetUp() override {
        const auto baked = ShellContent::BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        content = quill::testkit::UniqueTempFolder("quill-power-bar");
        ShellContent::Prepare(content, *baked, false, false);
        std::filesystem::create_directories(content / "levels");
        for (int number = 1; number <= POWER_BAR_LEVEL; ++number) {
            LevelData level = ParseLevelText(LEVEL, "render.level");
            level.levelNumber = number;
            std::ofstream(content / "levels" / fmt::format("{:04}.json", number))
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
        DrawUntil(scenes.LoadScene(SceneType::IN_GAME, std::make_shared<InGameSetupData>(POWER_BAR_LEVEL)));
        inGame = engine->GetWorld().FindScene("InGameScene");
    }
    void TearDown() override {
        // The engine flushes the backend as it goes, so it goes first.
        CloseOffscreen();
        backend.reset();
        std::filesystem::remove_all(content);
    }

    void DrawUntil(const quill::TaskHandle<>& done) {
        for (int frame = 0; frame < MAX_LOAD_FRAMES && !done.IsDone(); ++frame) {
            Draw();
        }
    }
    template <class T>
    T& Get() {
        return inGame->GetContainer().Resolve<T>();
    }
    void Save(const quill::Image& frame, const std::string& what) const {
        const auto shot = std::filesystem::temp_directory_path() / ("quill-power-bar-" + what + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << what << " saved to " << shot.string() << "\n";
    }
    /// The pixel under a world point, as the game camera shows it.
    glm::ivec3 At(const quill::Image& frame, glm::vec2 world) {
        const quill::Camera& camera = *master->GetContainer().Resolve<IGameCamera>().Camera();
        const glm::vec3 viewport = camera.WorldToViewportPoint(glm::vec3{world, 0.0f});
        const int x = static_cast<int>(viewport.x * static_cast<float>(frame.width));
        const int y = frame.height - 1 - static_cast<int>(viewport.y * static_cast<float>(frame.height));
        const std::uint8_t* pixel = frame.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    /// The share of the points along the bar's arc that are warm: red, orange or gold.
    float WarmShareOfTheArc(const quill::Image& frame) {
        const quill::Node& bar = *inGame->Find("PowerCharacter/PowerBar");
        const float radius = ARC_RADIUS_IN_BAR_UNITS * bar.LocalScale().x;
        const glm::vec2 centre{bar.WorldPosition()};
        int warm = 0;
        for (int i = 0; i < RING_SAMPLES; ++i) {
            const float angle = static_cast<float>(i) * 2.0f * 3.14159265f / RING_SAMPLES;
            const glm::ivec3 p = At(frame, centre + radius * glm::vec2{std::cos(angle), std::sin(angle)});
            warm += p.r > 0xC0 && p.b < 0x70;
        }
        return static_cast<float>(warm) / RING_SAMPLES;
    }

    /// The arc's radius in the bar's own units: 93 px of the ring's picture at 128 px a unit.
    static constexpr float ARC_RADIUS_IN_BAR_UNITS = 93.0f / 128.0f;

    std::filesystem::path content;
    std::unique_ptr<quill::LocalBackend> backend;
    quill::Scene* master = nullptr;
    quill::Scene* inGame = nullptr;
};

TEST_F(PowerBarRenderTest, AnEmptyBarIsADarkGrooveAFullOneARedToGoldRingAndTheAvatarFillsItsFrame) {
    ASSERT_NE(inGame, nullptr) << ::testing::PrintToString(errors);
    Get<IPcAvatarManager>().Init(PcType::FIRE); // as the level set-up does
    quill::Image empty = Draw();
    for (int i = 0; i < 20; ++i) {
        empty = Draw();
    }
    Save(empty, "empty");
    EXPECT_LT(WarmShareOfTheArc(empty), 0.1f);

    const auto fill = Get<IPowerUpProgressViewManager>().SetPowerBarValueAsync(1.0f);
    quill::Image full = Draw();
    for (int frame = 0; frame < MAX_LOAD_FRAMES && !fill.IsDone(); ++frame) {
        full = Draw();
    }
    Save(full, "full");
    // The next bubble and its swap arrows cover the ring's lower right, as in the look.
    EXPECT_GT(WarmShareOfTheArc(full), 0.8f);

    // The flame's warm body sits in the middle of the frame, where the frame alone is purple.
    const glm::vec2 avatar = Get<IPcAvatarManager>().PcAvatarPosition();
    const glm::ivec3 middle = At(full, avatar);
    EXPECT_GT(middle.r, 0xC0) << middle.r << " " << middle.g << " " << middle.b;
    EXPECT_GT(middle.g, 0x80);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
