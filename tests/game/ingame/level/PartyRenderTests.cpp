#include "../InGameRenderFixture.h"
#include "core/LevelText.h"
#include "engine/content/Record.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/end/HandleWinOrLostCommand.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"
#include "support/WorldFixture.h"

#include <array>
#include <fstream>
#include <iostream>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

/// Long enough for the banner's pop to settle, short of the first bombs' explosions.
constexpr int PARTY_FRAMES = 60;

const std::string LEVEL = "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 5\n"
                          "mission: EXPLODE_ANY 10\ngrid:\n"
                          "^Y ^B ^Y ^B ^G ^P ^Y\n"
                          ".B .Y .B .Y .P .G .B\n"
                          ".Y .B .Y .B .G .P .Y\n"
                          ".G .P .G .P .B .Y .G\n"
                          ".- .- .- .- .- .- .-\n"
                          "_- _- s- s- s- _- _-\n";

/// The in-game screen drawn by the real renderer on SDL's offscreen driver: the pause button in the
/// bottom bar, then the end-level party's banner and skip button over the board.
class PartyRenderTest : public InGameRenderFixture {
protected:
    void SetUp() override { OpenLevel("party", {LEVEL}, 1); }

    /// The pixel at a point of a UI node's rectangle (0 to 1 across and up), as the in-game UI camera shows
    /// it.
    glm::ivec3 PointOf(const quill::Image& frame, const std::string& path, glm::vec2 across) {
        const quill::Node* node = inGame->Find(path);
        EXPECT_NE(node, nullptr) << path;
        const quill::Camera* camera = inGame->Find("InGameUiCamera")->GetComponent<quill::Camera>();
        std::array<glm::vec3, 4> corners{};
        node->GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        const glm::vec3 point = corners[0] + (corners[2] - corners[0]) * glm::vec3{across, 0.0f};
        const glm::vec3 viewport = camera->WorldToViewportPoint(point);
        const int x = static_cast<int>(viewport.x * static_cast<float>(frame.width));
        const int y = frame.height - 1 - static_cast<int>(viewport.y * static_cast<float>(frame.height));
        const std::uint8_t* pixel = frame.At(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
};

TEST_F(PartyRenderTest, ThePauseButtonSitsInTheBottomBarAndThePartyShowsItsBannerAndSkip) {
    const quill::Image playing = Draw();
    Save(playing, "playing");
    const glm::ivec3 pause = PointOf(playing, "Party/PauseButton", {0.5f, 0.3f});
    EXPECT_TRUE(pause.g > pause.r + 40 && pause.b > pause.r + 40)
        << "teal, not " << pause.r << " " << pause.g << " " << pause.b;
    EXPECT_FALSE(inGame->Find("Party/Banner")->IsActiveSelf());

    Get<IExplosionsActionsService>().AddToExplosionsCounter(10);
    Get<HandleWinOrLostCommand::Factory>().Create()->Execute();
    quill::Image party = Draw();
    for (int frame = 1; frame < PARTY_FRAMES; ++frame) {
        party = Draw();
    }
    Save(party, "party");
    const glm::ivec3 skip = PointOf(party, "Party/SkipButton", {0.15f, 0.5f});
    EXPECT_TRUE(skip.r > 0xC0 && skip.b < 0x90) << "gold, not " << skip.r << " " << skip.g << " " << skip.b;
}

} // namespace
} // namespace quillmoor::testing
