#include "../InGameRenderFixture.h"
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
class PowerBarRenderTest : public InGameRenderFixture {
protected:
    void SetUp() override {
        OpenLevel("power-bar", std::vector<std::string>(POWER_BAR_LEVEL, LEVEL), POWER_BAR_LEVEL);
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
    const quill::Image full = DrawUntil([&fill] { return fill.IsDone(); });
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
