#include "../InGameRenderFixture.h"
#include "core/LevelText.h"
#include "engine/content/Record.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"
#include "support/WorldFixture.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

const std::string LEVEL = "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\n"
                          "mission: EXPLODE_ANY 50\ngrid:\n"
                          "^Y ^B ^Y ^B ^G ^P ^Y\n"
                          ".B .Y .B .Y .P .G .B\n"
                          ".Y .B .Y .B .G .P .Y\n"
                          ".- .- .- .- .- .- .-\n"
                          ".- .- .- .- .- .- .-\n"
                          ".- .- .- .- .- .- .-\n"
                          "_- _- s- s- s- _- _-\n"
                          "_- _- s- s- s- _- _-\n";

/// A board whose lower rows are no fill cells: a shot may come to rest there, under the bubbles.
const std::string HANGING_LEVEL = "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\n"
                                  "mission: EXPLODE_ANY 50\ngrid:\n"
                                  "^Y ^B ^Y ^B ^G ^P ^Y\n"
                                  ".B .Y .B .Y .P .G .B\n"
                                  ".Y .B .Y .B .G .P .Y\n"
                                  "_- _- _- _- _- _- _-\n"
                                  "_- _- _- _- _- _- _-\n"
                                  "_- _- _- _- _- _- _-\n"
                                  "_- _- s- s- s- _- _-\n"
                                  "_- _- s- s- s- _- _-\n";

/// The shooter drawn by the real renderer on SDL's offscreen driver: the barrel at rest with its two
/// bubbles, then aiming with its dotted line and the ghost in the cell the shot will take.
class ShooterRenderTest : public InGameRenderFixture {
protected:
    void SetUp() override { OpenLevel("shooter", {LEVEL}, 1); }

    /// Starts the shooter as the level's set-up will, and waits until it is ready.
    IUserShooterManager& ReadyShooter() {
        IUserShooterManager& shooter = Get<IUserShooterManager>();
        if (shooter.PcType() == PcType::NONE) {
            shooter.Init(PcType::FIRE);
        }
        (void)DrawUntil([&] { return shooter.IsReadyToShot(); });
        return shooter;
    }

    /// A pointer event at a world point, fed to the engine's input as the window would.
    void PointerAt(quill::InputEventType type, glm::vec2 world) {
        const glm::vec3 screen = GameCamera().WorldToScreenPoint(glm::vec3{world, 0.0f});
        const glm::ivec4 viewport = engine->GetScreen().Viewport();
        const glm::ivec2 drawable = engine->GetScreen().DrawableSize();
        const glm::vec2 pixel{screen.x + static_cast<float>(viewport.x),
                              static_cast<float>(drawable.y) - (screen.y + static_cast<float>(viewport.y))};
        master->GetContainer().Resolve<quill::Input>().Feed(quill::InputEvent{type, 0, pixel});
    }
};

TEST_F(ShooterRenderTest, TheAimDrawsDotsAlongThePathAndTheGhostWhereTheShotWillLand) {
    IUserShooterManager& shooter = ReadyShooter();
    const quill::Image rest = Draw();
    Save(DrawUntil([] { return false; }), "rest");

    const ICellsDataProvider& cells = Get<ICellsDataProvider>();
    const glm::vec2 target = cells.BoardIndexToPosition({5, 4});
    PointerAt(quill::InputEventType::PointerDown, cells.BoardIndexToPosition({3, 3}));
    Draw();
    PointerAt(quill::InputEventType::PointerMove, target);
    Draw();
    const quill::Image aiming = Draw();
    Save(aiming, "aiming");

    const quill::Node& ghost = *inGame->Find("ShooterView/Shooter/Aim/AimEnd");
    ASSERT_TRUE(ghost.IsActiveInHierarchy());
    // The ghost's dashed ring shows over the empty cell; sample on the ring, a little inside its radius.
    const glm::vec2 ghostCenter{ghost.WorldPosition()};
    const glm::vec2 onRing = ghostCenter + glm::vec2{cells.CellSize() * 0.5f * 0.8f, 0.0f};
    const glm::ivec3 before = At(rest, onRing);
    const glm::ivec3 after = At(aiming, onRing);
    EXPECT_GT(std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b), 60);
    // Halfway between the barrel and the stop point a dot is drawn in the loaded bubble's colours.
    const glm::vec2 barrel = shooter.PreShotBubblePosition();
    int changedDots = 0;
    for (int k = 2; k <= 6; ++k) {
        const glm::vec2 point = barrel + glm::normalize(glm::vec2{shooter.ShootingDirection()}) * (0.4f * k);
        const glm::ivec3 b = At(rest, point);
        const glm::ivec3 a = At(aiming, point);
        changedDots += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    EXPECT_GE(changedDots, 4) << "the dots stand every 0.4 units along the barrel's direction";

    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing

namespace quillmoor::testing {
namespace {

class ShotLandingRenderTest : public ShooterRenderTest {
protected:
    /// Frames that span a landing's squash and release at the game's frame rate.
    static constexpr int LANDING_FRAMES = 40;

    void SetUp() override { OpenLevel("landing", {HANGING_LEVEL}, 1); }
};

TEST_F(ShotLandingRenderTest, AShotThatStopsUnderTheFillCellsIsDrawnAsLargeAsTheBoardsBubbles) {
    IUserShooterManager& shooter = ReadyShooter();
    const ICellsDataProvider& cells = Get<ICellsDataProvider>();
    const glm::vec2 target = cells.BoardIndexToPosition({5, 4});
    PointerAt(quill::InputEventType::PointerDown, cells.BoardIndexToPosition({3, 3}));
    Draw();
    PointerAt(quill::InputEventType::PointerMove, target);
    Draw();
    const quill::Node& ghost = *inGame->Find("ShooterView/Shooter/Aim/AimEnd");
    ASSERT_TRUE(ghost.IsActiveInHierarchy());
    const BoardIndex landing = cells.PositionToBoardIndex(glm::vec2{ghost.WorldPosition()});
    ASSERT_FALSE(cells.GetCell(landing)->IsFillCell);

    // The shot flies at the shooter's scale; once at rest it is a board bubble like the others.
    PointerAt(quill::InputEventType::PointerUp, target);
    (void)DrawUntil([&] { return shooter.IsReadyToShot() && cells.GetBubble(landing) != nullptr; });
    for (int frame = 0; frame < LANDING_FRAMES; ++frame) {
        (void)Draw(); // the landing's squash plays out
    }
    const auto drawnWidth = [&cells](BoardIndex cell) {
        const BubbleViewBase* bubble = cells.GetBubble(cell);
        return bubble != nullptr && bubble->BubbleSprite() != nullptr
                   ? bubble->BubbleSprite()->GetNode().WorldScale().x
                   : 0.0f;
    };
    const std::vector<BoardIndex> others = cells.GetIndexes(
        [&](BoardIndex cell) { return cell != landing && cells.GetBubbleState(cell) != nullptr; });
    ASSERT_FALSE(others.empty());
    EXPECT_GT(drawnWidth(landing), 0.0f);
    EXPECT_NEAR(drawnWidth(landing), drawnWidth(others.front()), 1e-4f);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
