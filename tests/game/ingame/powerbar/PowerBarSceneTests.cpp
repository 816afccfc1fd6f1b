/*
 * Loads a small level, lets it run for a few frames and compares nodes of the in-game scene,
 * looked up by path, with what the power bar, avatar, shooter and mission panel services report.
 * One fixture holds the shared steps: it starts the level at a chosen number, reaches the concrete
 * managers behind two interfaces and reads visibility and lit segments from the nodes. Time moves
 * only when a test runs frames, so each animation is started first, then stepped, then inspected.
 * The level number matters, because below the number in the tutorial settings the avatar's frame
 * holds a placeholder in place of the character.
 */
#include "../BoardFixture.h"
#include "engine/content/DataValue.h"
#include "engine/render/SpriteStore.h"
#include "engine/scene/World.h"
#include "ingame/level/hud/IMissionPanelView.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/powerbar/IPcPowerUpEffectsViewManager.h"
#include "ingame/shooting/powerbar/IShooterPowerUpAnimationManager.h"
#include "ingame/shooting/powerbar/PcAvatarManager.h"
#include "ingame/shooting/powerbar/PowerUpProgressViewManager.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// The character's name goes into the level text as given, so it must be spelt as the level format
// spells it, such as MISSILE. The two s- cells in the last row are the shooter's area, without
// which the shooter position service refuses to initialise.
std::string Level(const std::string& pc) {
    return "level: 1\ndifficulty: SIMPLE\npc: " + pc +
           "\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY 50\ngrid:\n"
           "^Y ^B ^Y ^B\n"
           ".B .Y .B .Y\n"
           ".Y .B .Y .B\n"
           "_- s- s- _-\n";
}

/// The first level with the power bar, as the game's tutorial settings place it.
int LevelWithTheBar() {
    // Read from the content at run time, so moving the bar to another level in the settings needs
    // no change in the tests.
    const quill::DataValue settings = quill::ReadDataFile(std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} /
                                                          "settings" / "InGameTutorialSettings.json");
    return static_cast<int>(settings.Find("MinimumLevelForPowerBarTutorial")->AsNumber());
}
// Has to stay below the number LevelWithTheBar returns, or the test of the placeholder icon would
// play a level that already has the bar.
constexpr int LEVEL_BEFORE_THE_BAR = 1;
// Slack in world units for positions that come out of scaling or movement; values that are handed
// over unchanged are compared exactly instead.
constexpr float WORLD_TOLERANCE = 1e-3f;

class PowerBarSceneTest : public BoardFixture {
protected:
    // The same text is loaded once per level up to the wanted number, since a level is played by
    // its number: for 3, three identical levels are loaded and the third is played.
    void Play(const std::string& pc, int levelNumber) {
        LoadLevels(std::vector<std::string>(static_cast<std::size_t>(levelNumber), Level(pc)));
        PlayLevel(levelNumber);
        Frames(3);
    }

    // The tests read the drawn fill from the concrete class. A cast to a reference throws
    // std::bad_cast when the container holds another implementation, so a wrong binding ends the
    // test at once.
    PowerUpProgressViewManager& Bar() {
        return dynamic_cast<PowerUpProgressViewManager&>(Get<IPowerUpProgressViewManager>());
    }
    PcAvatarManager& Avatars() { return dynamic_cast<PcAvatarManager&>(Get<IPcAvatarManager>()); }
    // A path that does not exist counts as not shown. An expected false therefore says nothing
    // about whether the node exists, and the tests pair it with a true for a sibling or for the
    // same path at another moment.
    bool Shown(const std::string& path) {
        const quill::Node* node = inGame->Find(path);
        return node != nullptr && node->IsActiveInHierarchy();
    }
    int LitSegments() {
        int lit = 0;
        for (const auto& segment : inGame->Find("PowerCharacter/PowerBar/Ring/Segments")->Children()) {
            // Only full opacity counts as lit, so a segment that is still fading in or is drawn
            // dimmed adds nothing.
            lit += segment->GetComponent<quill::SpriteRenderer>()->GetColor().a >= 1.0f ? 1 : 0;
        }
        return lit;
    }
};

TEST_F(PowerBarSceneTest, TheBarWrapsTheBarrelShowsItsPowerUpAndFillsWithEasingThenGlowsWhenFull) {
    Play("MISSILE", LevelWithTheBar());
    const glm::vec2 shooter = Get<IShooterPositionService>().ShooterPosition();
    // No tolerance here: the bar has to stand on the very position the service gives, not near it.
    EXPECT_EQ(glm::vec2{inGame->Find("PowerCharacter/PowerBar")->WorldPosition()}, shooter);
    // The scene names the nodes of the MISSILE character Ice, in the icons as well as in the
    // avatars and bursts.
    EXPECT_TRUE(Shown("PowerCharacter/PowerBar/Icons/Ice"));
    EXPECT_FALSE(Shown("PowerCharacter/PowerBar/Icons/Fire"));
    EXPECT_FALSE(Shown("PowerCharacter/PowerBar/Icons/ColorDestroyer"));
    EXPECT_EQ(Bar().DrawnFill(), 0.0f);
    EXPECT_EQ(LitSegments(), 0);

    // Half the bar at a fill speed over one: it is under way after a few frames, ahead of a linear
    // fill since it eases out, and stops exactly at half.
    const auto half = Bar().SetPowerBarValueAsync(0.5f);
    Frames(10);
    // The lower bound shows that the fill has begun, the upper one that it did not jump straight
    // to its target.
    const float early = Bar().DrawnFill();
    EXPECT_GT(early, 0.05f);
    EXPECT_LT(early, 0.5f);
    // The frame limit turns a fill that never completes into a failed assertion after the loop
    // instead of an endless test.
    for (int frame = 0; frame < 200 && !half.IsDone(); ++frame) {
        Frame();
    }
    ASSERT_TRUE(half.IsDone());
    EXPECT_EQ(Bar().DrawnFill(), 0.5f);
    // The full ring has 36 segments, so a fill of 0.5 lights 0.5 * 36 = 18.
    EXPECT_EQ(LitSegments(), 18);
    EXPECT_FALSE(Shown("PowerCharacter/PowerBar/Ring/Glow"));

    // A full bar then drains: it is seen full and glowing before the drain begins.
    (void)Bar().SetPowerBarValueAsync(1.0f);
    // Requested while the fill to 1 is still pending. The second request has to wait for the
    // first, for if it replaced it the bar would turn back at half and never glow.
    const auto drain = Bar().SetPowerBarValueAsync(0.0f);
    bool glowed = false;
    for (int frame = 0; frame < 400 && !drain.IsDone(); ++frame) {
        Frame();
        // Both must hold in the same frame, and the flag keeps that moment, which is over by the
        // time the loop ends.
        glowed = glowed || (Bar().DrawnFill() == 1.0f && Shown("PowerCharacter/PowerBar/Ring/Glow"));
    }
    EXPECT_TRUE(glowed);
    EXPECT_TRUE(drain.IsDone());
    EXPECT_EQ(Bar().DrawnFill(), 0.0f);
    EXPECT_FALSE(Shown("PowerCharacter/PowerBar/Ring/Glow"));

    // Values past either end draw an empty or a full bar.
    const auto past = Bar().SetPowerBarValueAsync(1.5f);
    // A target of 1.5 has to end at exactly 1 with all 36 segments lit, and the -0.5 below at
    // exactly 0 with none.
    for (int frame = 0; frame < 400 && !past.IsDone(); ++frame) {
        Frame();
    }
    EXPECT_EQ(Bar().DrawnFill(), 1.0f);
    EXPECT_EQ(LitSegments(), 36);
    const auto below = Bar().SetPowerBarValueAsync(-0.5f);
    for (int frame = 0; frame < 400 && !below.IsDone(); ++frame) {
        Frame();
    }
    EXPECT_EQ(Bar().DrawnFill(), 0.0f);
    EXPECT_EQ(LitSegments(), 0);

    // The icon was visible at the start of this test, so its absence now is the work of the
    // toggle.
    Bar().TogglePowerUpIndication(false);
    EXPECT_FALSE(Shown("PowerCharacter/PowerBar/Icons/Ice"));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(PowerBarSceneTest, TheLevelsAvatarIsFittedIntoTheMissionPanelsRoundFrame) {
    Play("FIRE", LevelWithTheBar());
    const RectCorners corners = Get<IMissionPanelView>().GetPcAvatarRectCorners();
    // Pairs each type with the name of its node; the names differ from the enum's, so they cannot
    // be derived from it.
    const std::pair<PcType, const char*> avatars[] = {
        {PcType::FIRE, "Fire"}, {PcType::MISSILE, "Ice"}, {PcType::COLOR_DESTROYER, "ColorDestroyer"}};
    for (const auto& [pc, name] : avatars) {
        SCOPED_TRACE(name);
        // Init runs again for each type within one level, so it also has to put away the avatar of
        // the round before.
        Avatars().Init(pc);
        Frames(2);
        ASSERT_NE(Avatars().ActiveAvatar(), nullptr);
        EXPECT_EQ(Avatars().ActiveAvatar()->Type(), pc);
        // Checks all three nodes in every round: the one of the current type is shown and the
        // other two are not.
        for (const auto& [other, otherName] : avatars) {
            EXPECT_EQ(Shown(std::string{"PowerCharacter/PcAvatar/"} + otherName), other == pc) << otherName;
        }
        const std::string root = std::string{"PowerCharacter/PcAvatar/"} + name + "/Size";
        EXPECT_TRUE(Shown(root + "/Character"));
        EXPECT_FALSE(Shown(root + "/NoPc"));

        // The frame's picture, as placed and scaled, covers the panel's avatar rectangle exactly.
        const quill::Node& size = *inGame->Find(root);
        const auto* renderer = size.GetComponent<quill::SpriteRenderer>();
        const quill::Sprite* sprite =
            engine->GetWorld().EngineContainer().Resolve<quill::SpriteStore>().Find(renderer->SpriteName());
        ASSERT_NE(sprite, nullptr);
        // Half the picture's size after scaling: a sprite 4 units wide at scale 0.5 reaches 4 *
        // 0.5 * 0.5 = 1 unit to each side of its centre. Only the node's own scale enters, so the
        // result is a world size as long as its ancestors are not scaled.
        const glm::vec2 half = sprite->Size() * glm::vec2{size.LocalScale()} * 0.5f;
        const glm::vec2 centre{size.WorldPosition()};
        // Corner 0 is the lower left one and corner 2 the upper right one; together they fix the
        // whole rectangle.
        EXPECT_NEAR(centre.x - half.x, corners[0].x, WORLD_TOLERANCE);
        EXPECT_NEAR(centre.y - half.y, corners[0].y, WORLD_TOLERANCE);
        EXPECT_NEAR(centre.x + half.x, corners[2].x, WORLD_TOLERANCE);
        EXPECT_NEAR(centre.y + half.y, corners[2].y, WORLD_TOLERANCE);
        // The reported avatar position is that of the Anchor node, which need not be the centre of
        // the frame.
        EXPECT_EQ(Avatars().PcAvatarPosition(), glm::vec2{inGame->Find(root + "/Anchor")->WorldPosition()});
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(PowerBarSceneTest, BeforeThePowerBarsLevelTheFrameShowsTheNoCharacterIcon) {
    Play("COLOR_DESTROYER", LEVEL_BEFORE_THE_BAR);
    Avatars().Init(PcType::COLOR_DESTROYER);
    Frames(2);
    // The avatar's node is active here too; only its two children trade places compared with a
    // level that has the bar.
    EXPECT_TRUE(Shown("PowerCharacter/PcAvatar/ColorDestroyer/Size/NoPc"));
    EXPECT_FALSE(Shown("PowerCharacter/PcAvatar/ColorDestroyer/Size/Character"));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(PowerBarSceneTest,
       TheRewardsViewsPlayTheAvatarsReadyPoseASparkToTheBarrelAndTheBurstOfTheLevelsCharacter) {
    Play("COLOR_DESTROYER", LevelWithTheBar());
    Avatars().Init(PcType::COLOR_DESTROYER);
    Frames(2);
    const std::string character = "PowerCharacter/PcAvatar/ColorDestroyer/Size/Character";
    EXPECT_TRUE(Shown(character + "/Idle"));

    // The avatar's part completes at once; its ready pose, then a happy hop, play on and end in idle.
    const auto avatar = Get<IPcAvatarManager>().PlayPowerUpAnimation({0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(avatar.IsDone());
    // The poses are sampled by frame count from the start: ready at 11 frames, happy at 101 and
    // idle again at 201. Changing the length of a pose can move a sample into its neighbour.
    Frames(10);
    EXPECT_TRUE(Shown(character + "/Ready"));
    EXPECT_FALSE(Shown(character + "/Idle"));
    Frames(90);
    EXPECT_TRUE(Shown(character + "/Happy"));
    Frames(100);
    EXPECT_TRUE(Shown(character + "/Idle"));
    EXPECT_FALSE(Shown(character + "/Happy"));

    // The spark flies from the avatar to the barrel and is gone once it lands.
    const glm::vec2 from = Get<IPcAvatarManager>().PcAvatarPosition();
    const glm::vec2 to = Get<IShooterPositionService>().ShooterPosition();
    Get<IPcPowerUpEffectsViewManager>().PlayPowerUpPsEffect(PcType::COLOR_DESTROYER, from, to);
    Frame();
    EXPECT_TRUE(Shown("PowerCharacter/PowerUpEffects/ColorDestroyer"));
    EXPECT_FALSE(Shown("PowerCharacter/PowerUpEffects/Fire"));
    // The reference is taken while the spark flies and read after it has gone, so the node must be
    // hidden at the landing and not destroyed, and must keep its last position.
    const quill::Node& spark = *inGame->Find("PowerCharacter/PowerUpEffects/ColorDestroyer");
    Frames(80);
    EXPECT_FALSE(Shown("PowerCharacter/PowerUpEffects/ColorDestroyer"));
    const glm::vec2 landed{spark.WorldPosition()};
    EXPECT_NEAR(landed.x, to.x, WORLD_TOLERANCE);
    EXPECT_NEAR(landed.y, to.y, WORLD_TOLERANCE);

    // Only the level's character bursts over the barrel, and the burst is awaited to its end.
    EXPECT_TRUE(Shown("PowerCharacter/ShooterPowerUp/Burst/ColorDestroyer"));
    EXPECT_FALSE(Shown("PowerCharacter/ShooterPowerUp/Burst/Fire"));
    EXPECT_FALSE(Shown("PowerCharacter/ShooterPowerUp/Burst/Ice"));
    const auto burst = Get<IShooterPowerUpAnimationManager>().PlayPowerUpAnimation();
    // The burst shows in its scale, not in its active state, which was already on before it
    // played: it is large after 20 frames and exactly 0 once the awaited task is done.
    Frames(20);
    EXPECT_FALSE(burst.IsDone());
    EXPECT_GT(inGame->Find("PowerCharacter/ShooterPowerUp/Burst")->LocalScale().x, 0.5f);
    Frames(100);
    EXPECT_TRUE(burst.IsDone());
    EXPECT_EQ(inGame->Find("PowerCharacter/ShooterPowerUp/Burst")->LocalScale().x, 0.0f);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
