/*
 * Checks how bubble and bomb views set themselves up, move, explode and return to their pools,
 * using the game's real templates and animators. A test loads a small level, takes a view from the
 * board, the factory or the pool, and starts one of its animation tasks. Such a task runs up to
 * its first wait inside the call, so the tests check immediate effects before any frame and
 * animator states after one or more. Lengths are measured in game time, which moves only with the
 * frames a test runs. Logged errors gather in `errors`, and several tests end by comparing that
 * whole list.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteStore.h"
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/bubbles/BombAnimationsManager.h"
#include "ingame/board/bubbles/BombBubbleViews.h"
#include "ingame/board/bubbles/MissionTargetBubbleView.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"

#include <boost/uuid/random_generator.hpp>
#include <cmath>

namespace quillmoor::testing {
namespace {

// Must match the fixture's frame length. The checks on lengths allow two frames either way, which
// is 0.02 s.
constexpr float FRAME_SECONDS = 0.01f;
// The top row comes first: G is at (0, 1), P at (1, 1), B at (0, 0) and Y at (1, 0).
constexpr char BOARD_2X2[] = ".G .P\n.B .Y\n";

class BubbleViewsTest : public BoardViewsFixture {
protected:
    // Reads the engine's game clock, not the machine's, so a slow run does not change the measured
    // lengths.
    float GameSeconds() const {
        return quill::ToSeconds(engine->EngineContainer().Resolve<quill::Time>().GameTime());
    }
    // The result is dereferenced unchecked, so the view's node must carry an animator.
    static quill::Animator& AnimatorOf(const BubbleViewBase& view) {
        return *view.GetNode().GetComponent<quill::Animator>();
    }
    // The path starts at the view's own node and steps through children by name; it must exist, as
    // the result is not checked.
    static quill::Node& NodeAt(const BubbleViewBase& view, const char* path) {
        return *view.GetNode().Find(path);
    }

    boost::uuids::random_generator ids;
};

TEST_F(BubbleViewsTest, SetupPlacesSizesAndSortsByLifeCycleOnAReusedView) {
    Load(BOARD_2X2);
    auto& view = *pool->GetBubbleView<NormalBubbleView>();
    // The view comes straight from the pool, not through the factory, so the test activates it
    // itself.
    view.GetNode().SetActive(true);
    struct Case {
        BubbleLifeCycleType lifeCycle;
        BoardIndex index;
        float cellSize;
        const char* layer;
        int order;
        float containerScale;
    };
    // On the board the expected sorting order is ten more than the row and ignores the column: (2,
    // 4) gives 14 and (0, 7) gives 17. A BIRDS bubble has its own layer with order 1, and its
    // container keeps scale 1 whatever the cell size.
    const Case cases[] = {
        {BubbleLifeCycleType::BOARD, {2, 4}, 0.8f, "BoardBubbles", 14, 1.29f * 0.8f},
        {BubbleLifeCycleType::BIRDS, {2, 4}, 0.8f, "Shooter", 1, 1.0f},
        {BubbleLifeCycleType::SPAWNING, {0, 7}, 0.5f, "BoardBubbles", 17, 1.29f * 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(quill::EnumName(c.lifeCycle));
        // One view goes through all three cases, so anything that `ZeroView` and `Setup` fail to
        // replace shows up in the next case.
        view.ZeroView();
        view.Setup({BubbleType::NORMAL, c.lifeCycle, c.index, BubbleColor::PINK}, ids(),
                   glm::vec3{3.0f, 2.0f, 0.0f}, c.cellSize);
        EXPECT_EQ(view.BubbleSprite()->SortingLayerName(), c.layer);
        EXPECT_EQ(view.BubbleSprite()->SortingOrder(), c.order);
        EXPECT_FLOAT_EQ(view.ScaleContainer()->LocalScale().x, c.containerScale);
        // The reported size follows the cell size in each life cycle, even for BIRDS, where the
        // container does not: 1.29 * 0.8 = 1.032 beside a container scale of 1.
        EXPECT_FLOAT_EQ(view.BubbleSize().x, 1.29f * c.cellSize);
        EXPECT_FLOAT_EQ(NodeAt(view, BubbleViewBase::POWER_UP_MARKER_PATH).LocalScale().y,
                        1.29f * c.cellSize);
        EXPECT_EQ(view.GetNode().WorldPosition(), (glm::vec3{3.0f, 2.0f, 0.0f}));
        EXPECT_EQ(view.StateData().Position, (glm::vec3{3.0f, 2.0f, 0.0f}));
        EXPECT_EQ(view.StateData().LifeCycle, c.lifeCycle);
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(BubbleViewsTest, ANormalBubbleTakesItsColourSpriteAndASetupResetsAllButTheNewId) {
    Load(BOARD_2X2);
    auto& view = *pool->GetBubbleView<NormalBubbleView>();
    view.GetNode().SetActive(true);
    const boost::uuids::uuid first = ids();
    view.Setup({BubbleType::NORMAL, BubbleLifeCycleType::BOARD, {0, 0}, BubbleColor::ORANGE}, first,
               glm::vec3{0.0f}, 1.0f);
    EXPECT_EQ(view.BubbleSprite()->SpriteName(), "BubbleSprites/bubble_orange");
    // A right name alone would not prove that the picture exists, so the name is also looked up in
    // the sprite store.
    EXPECT_NE(engine->EngineContainer().Resolve<quill::SpriteStore>().Find(view.BubbleSprite()->SpriteName()),
              nullptr);
    EXPECT_EQ(AnimatorOf(view).GetInteger("Color"), static_cast<int>(BubbleColor::ORANGE));
    EXPECT_TRUE(AnimatorOf(view).IsInState("Idle"));

    view.StateData().IsExploding = true;
    // `ResetData` clears the exploding flag but keeps the creation id; only a new `Setup` replaces
    // that.
    view.StateData().ResetData();
    EXPECT_FALSE(view.StateData().IsExploding);
    EXPECT_EQ(view.StateData().CreationGuid, first);

    // Moves the sprite off its place, as an animation might leave it, so that the reset by
    // `ZeroView` can be seen.
    NodeAt(view, NormalBubbleView::SPRITE_POSITION_PATH).SetLocalPosition(glm::vec3{0.3f, 0.1f, 0.0f});
    view.ZeroView();
    EXPECT_EQ(AnimatorOf(view).GetInteger("Color"), -1);
    EXPECT_EQ(NodeAt(view, NormalBubbleView::SPRITE_POSITION_PATH).LocalPosition(), glm::vec3{0.0f});
    const boost::uuids::uuid second = ids();
    // NA has no sprite of its own. The set-up logs an error but still goes through and takes the
    // new id.
    view.Setup({BubbleType::NORMAL, BubbleLifeCycleType::BOARD, {0, 0}, BubbleColor::NA}, second,
               glm::vec3{0.0f}, 1.0f);
    EXPECT_EQ(view.StateData().CreationGuid, second);
    EXPECT_EQ(view.BubbleSprite()->SpriteName(), "");
    // Comparing the whole list also proves that the earlier set-up with ORANGE logged nothing.
    EXPECT_EQ(errors, std::vector<std::string>{"Not familiar with bubble color: NA"});
}

TEST_F(BubbleViewsTest, CandidateIndicationUsesTheAnimatorForShotsAndTheMarkerForPowerUps) {
    Load(BOARD_2X2);
    // The cast is unchecked; it holds because the level puts a normal bubble in this cell.
    auto& view = *static_cast<NormalBubbleView*>(Get<ICellsDataProvider>().GetBubble(BoardIndex{0, 0}));
    quill::Node& marker = NodeAt(view, BubbleViewBase::POWER_UP_MARKER_PATH);

    // NONE stands for a plain shot here and goes through the animator's flag, while a power-up
    // type such as FIRE switches the marker node. Each way must leave the other untouched.
    view.ToggleCandidateToExplodeIndication(true, PcType::NONE);
    EXPECT_TRUE(AnimatorOf(view).GetBool("CandidateToExplode"));
    EXPECT_FALSE(marker.IsActiveSelf());
    // Setting the flag does not change the state by itself; the animator needs frames to move to
    // it.
    Frames(2);
    EXPECT_TRUE(AnimatorOf(view).IsInState("Candidate"));

    // The flag has to be cleared by the same type that set it, or the check below that FIRE leaves
    // it alone would fail.
    view.ToggleCandidateToExplodeIndication(false, PcType::NONE);
    view.ToggleCandidateToExplodeIndication(true, PcType::FIRE);
    EXPECT_TRUE(marker.IsActiveSelf());
    EXPECT_FALSE(AnimatorOf(view).GetBool("CandidateToExplode"));
    view.ToggleCandidateToExplodeIndication(false, PcType::FIRE);
    EXPECT_FALSE(marker.IsActiveSelf());
}

TEST_F(BubbleViewsTest, MoveToArrivesExactlyAndAtOnceForNoTime) {
    Load(BOARD_2X2);
    BubbleViewBase& view = *factory->CreateUserShooterBubble(BubbleColor::GREEN);
    const glm::vec3 start{0.0f}, end{2.0f, 1.0f, 0.0f};

    quill::Task<> instant = view.MoveToAsync(start, end, 0.0f);
    // No frame has run yet, so a move with no duration must finish within the call itself.
    EXPECT_TRUE(instant.IsDone());
    EXPECT_EQ(view.GetNode().WorldPosition(), end);

    quill::Task<> move = view.MoveToAsync(start, end, 0.1f);
    // Five frames are 0.05 s of the 0.1 s move. The wide bounds around x = 1 leave room for easing
    // and for the frame on which the move starts.
    Frames(5);
    const glm::vec3 halfway = view.GetNode().WorldPosition();
    EXPECT_GT(halfway.x, 0.5f);
    EXPECT_LT(halfway.x, 1.5f);
    ASSERT_TRUE(RunUntilDone(move));
    // The comparison is exact, so the move must end by setting the target itself and not a value
    // close to it.
    EXPECT_EQ(view.GetNode().WorldPosition(), end);
    EXPECT_EQ(view.StateData().Position, end);
}

TEST_F(BubbleViewsTest, ExplosionsPlayTheirTriggerForTheirLength) {
    // Column i serves case i: a normal bubble in row 1 and a mission target in row 0. A fresh pair
    // each time keeps one explosion from affecting the next.
    Load(".G .P .B .Y .G .P\n.K .K .K .K .K .K\n");
    const auto& cells = Get<ICellsDataProvider>();
    struct Case {
        ExplosionTrigger trigger;
        const char* state;
        bool spriteHidden;
        float seconds;
    };
    // The first three triggers keep the bubble's sprite visible while their state plays; the
    // others hide it at once. BOMB leaves the animator in "Idle", yet the task still lasts 0.4 s.
    const Case cases[] = {
        {ExplosionTrigger::FIRE, "FireExplode", false, 0.25f},
        {ExplosionTrigger::ICE, "IceExplode", false, 0.5f},
        {ExplosionTrigger::COLOR_DESTROYER, "ColorDestroyerExplode", false, 0.8f},
        {ExplosionTrigger::MATCH, "Pop", true, 0.4f},
        {ExplosionTrigger::BOMB, "Idle", true, 0.4f},
        {ExplosionTrigger::BOOST, "Pop", true, 0.4f},
    };
    for (int i = 0; i < 6; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(quill::EnumName(c.trigger));
        auto& normal = *static_cast<NormalBubbleView*>(cells.GetBubble(BoardIndex{i, 1}));
        auto& key = *static_cast<MissionTargetBubbleView*>(cells.GetBubble(BoardIndex{i, 0}));
        const float start = GameSeconds();
        quill::Task<> normalExplosion = normal.AnimateExplosionAsync(c.trigger);
        quill::Task<> keyExplosion = key.AnimateExplosionAsync(c.trigger);
        // Checked before any frame, so the sprite must be hidden inside the call.
        EXPECT_EQ(normal.BubbleSprite()->IsEnabled(), !c.spriteHidden);
        EXPECT_EQ(key.BubbleSprite()->IsEnabled(), !c.spriteHidden);
        Frame();
        EXPECT_TRUE(AnimatorOf(normal).IsInState(c.state)) << AnimatorOf(normal).CurrentStateName();
        EXPECT_TRUE(AnimatorOf(key).IsInState(c.state)) << AnimatorOf(key).CurrentStateName();
        ASSERT_TRUE(RunUntilDone(normalExplosion));
        // For FIRE, with 0.25 s, anything from 0.23 to 0.27 s passes.
        EXPECT_NEAR(GameSeconds() - start, c.seconds, 2 * FRAME_SECONDS);
        // Both explosions began in the same frame, and the mission target's must not outlast the
        // normal bubble's.
        EXPECT_TRUE(keyExplosion.IsDone());
    }
    EXPECT_EQ(Plays(SoundNameType::NORMAL_BUBBLE_EXPLODING_SOUND), 6);
    EXPECT_EQ(Plays(SoundNameType::KEY_BUBBLE_EXPLODING_SOUND), 6);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(BubbleViewsTest, AnUnknownExplosionLogsTwiceAndEndsAtOnce) {
    Load(BOARD_2X2);
    auto& view = *static_cast<NormalBubbleView*>(Get<ICellsDataProvider>().GetBubble(BoardIndex{0, 0}));
    // One view serves both triggers, because an unknown trigger starts nothing that would have to
    // be undone.
    for (const ExplosionTrigger trigger :
         {ExplosionTrigger::NONE, ExplosionTrigger::WIN_LEVEL_PARTY_MOVE_TO_BOMB}) {
        errors.clear();
        quill::Task<> explosion = view.AnimateExplosionAsync(trigger);
        EXPECT_TRUE(explosion.IsDone());
        const std::string error =
            "Not familiar with specialBubbleExplosionAnimationType: " + quill::EnumName(trigger);
        // The same line is expected exactly twice for each call. Clearing `errors` at the top of
        // the loop keeps the two triggers' lines apart.
        EXPECT_EQ(errors, (std::vector<std::string>{error, error}));
    }
    EXPECT_TRUE(view.BubbleSprite()->IsEnabled());
}

TEST_F(BubbleViewsTest, APopShowsItsRingAndSparksThenTheViewWaitsInThePoolAndComesBackClean) {
    Load(BOARD_2X2);
    auto& view = *static_cast<NormalBubbleView*>(Get<ICellsDataProvider>().GetBubble(BoardIndex{1, 1}));
    quill::Node& ring = NodeAt(view, "ScaleContainer/Effects/Ring");
    quill::Node& spark = NodeAt(view, "ScaleContainer/Effects/Spark1");
    EXPECT_FALSE(ring.IsActiveSelf());

    quill::Task<> explosion = view.AnimateExplosionAsync(ExplosionTrigger::MATCH);
    // Fifteen frames are 0.15 s into a pop of 0.4 s, so the ring is caught while growing and the
    // sparks on their way out.
    Frames(15);
    EXPECT_TRUE(ring.IsActiveSelf());
    EXPECT_GT(ring.LocalScale().x, 0.6f);
    EXPECT_LT(ring.LocalScale().x, 1.55f);
    EXPECT_GT(glm::length(glm::vec2{spark.LocalPosition()}), 0.3f) << "the sparks fly outward";
    ASSERT_TRUE(RunUntilDone(explosion));

    // First the cell lets go of the bubble, then the change of life cycle sends the view to the
    // pool. The checks below cover both halves: an empty cell, and an inactive view under "Idle".
    Get<ICellsActionsService>().RemoveBubble(view);
    Get<IBubblesLifeCycleManager>().SetBubbleLifeCycle(&view, BubbleLifeCycleType::BUBBLES_FACTORY);
    EXPECT_FALSE(view.GetNode().IsActiveSelf());
    EXPECT_EQ(view.GetNode().Parent(), pool->GetNode().Find("Idle"));
    EXPECT_EQ(Get<ICellsDataProvider>().GetBubble(BoardIndex{1, 1}), nullptr);

    NormalBubbleView* reused = factory->CreateUserShooterBubble(BubbleColor::GREEN);
    // The rest of the test is about leftovers of the explosion, so it means something only if the
    // factory hands out this same view again.
    ASSERT_EQ(reused, &view);
    EXPECT_TRUE(view.GetNode().IsActiveSelf());
    EXPECT_TRUE(view.BubbleSprite()->IsEnabled());
    EXPECT_EQ(view.BubbleSprite()->SpriteName(), "BubbleSprites/bubble_green");
    EXPECT_TRUE(AnimatorOf(view).IsInState("Idle"));
    EXPECT_FALSE(ring.IsActiveSelf());
    EXPECT_TRUE(NodeAt(view, NormalBubbleView::SHOOTING_EFFECT_PATH).IsActiveSelf());
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(BubbleViewsTest, GatheringIntoABombPullsTheSpriteToTheBombAndShrinks) {
    Load(BOARD_2X2);
    auto& view = *static_cast<NormalBubbleView*>(Get<ICellsDataProvider>().GetBubble(BoardIndex{0, 1}));
    // The bomb's depth differs from the bubble's on purpose: the sprite must follow it in x and y
    // but stay at z = 0.
    const glm::vec3 bombPosition{1.5f, 0.5f, 0.7f};
    quill::Node& sprite = NodeAt(view, NormalBubbleView::SPRITE_POSITION_PATH);
    quill::Task<> gathering = view.AnimateGatheringToCreateABomb(bombPosition);
    Frames(10);
    // Halfway in time, well over halfway in eased distance, from (0.5, 1.5) toward the bomb.
    EXPECT_GT(sprite.WorldPosition().x, 1.0f);
    EXPECT_LT(sprite.WorldPosition().y, 1.0f);
    EXPECT_EQ(sprite.WorldPosition().z, 0.0f);
    EXPECT_LT(view.ScaleContainer()->LocalScale().x, 1.29f);
    ASSERT_TRUE(RunUntilDone(gathering));
    EXPECT_EQ(view.ScaleContainer()->LocalScale(), glm::vec3{0.0f});
    // A scale of zero cannot be inverted, so turning a world position into a local one at the end
    // of the shrink could yield infinities or NaN.
    EXPECT_TRUE(std::isfinite(sprite.LocalPosition().x) && std::isfinite(sprite.LocalPosition().y));

    auto& other = *static_cast<NormalBubbleView*>(Get<ICellsDataProvider>().GetBubble(BoardIndex{1, 1}));
    quill::Task<> preparing = other.AnimatePreBombPreparingAsync();
    Frames(5);
    EXPECT_GT(other.ScaleContainer()->LocalScale().x, 0.0f);
    ASSERT_TRUE(RunUntilDone(preparing));
    EXPECT_EQ(other.ScaleContainer()->LocalScale(), glm::vec3{0.0f});
}

TEST_F(BubbleViewsTest, BombsShakeTheCameraByTheirOwnSizeAndBlowUpForTheirLength) {
    Load(".- .- .-\n.- .- .-\n", 0.9f);
    // The expected shakes are read from the settings, so tuning those values does not break the
    // test as long as strength still grows with size. Randomness and fade-out are fixed in the
    // cases instead.
    const auto& settings = Get<BombsExplosionsViewSettings>();
    struct Case {
        BombType type;
        ShakeRequest expected;
    };
    const Case cases[] = {
        {BombType::SMALL,
         {settings.SmallBombExplosionCameraShakeDuration, settings.SmallBombExplosionCameraShakeStrength,
          settings.SmallBombExplosionCameraShakeVibrato, 90.0f, true}},
        {BombType::MEDUME,
         {settings.MediumBombExplosionCameraShakeDuration, settings.MediumBombExplosionCameraShakeStrength,
          settings.MediumBombExplosionCameraShakeVibrato, 90.0f, true}},
        {BombType::LARGE,
         {settings.LargeBombExplosionCameraShakeDuration, settings.LargeBombExplosionCameraShakeStrength,
          settings.LargeBombExplosionCameraShakeVibrato, 90.0f, true}},
    };
    std::vector<float> durations;
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(quill::EnumName(c.type));
        BombBubbleViewBase* bomb = factory->CreateBombBubble(BoardIndex{i, 0}, c.type);
        ASSERT_NE(bomb, nullptr);
        EXPECT_EQ(bomb->StateData().BombType, c.type);
        EXPECT_EQ(Get<ICellsDataProvider>().GetBubble(BoardIndex{i, 0}), bomb);
        // Cleared for each bomb, so that entry 0 below belongs to this one.
        shakes.clear();
        const float start = GameSeconds();
        quill::Task<> explosion = bomb->AnimateExplosionAsync();
        EXPECT_FALSE(bomb->BubbleSprite()->IsEnabled());
        // The shake is requested inside the call, before any frame. The assert also guards the
        // reads of entry 0 that follow.
        ASSERT_EQ(shakes.size(), 1u);
        EXPECT_EQ(shakes[0].duration, c.expected.duration);
        EXPECT_EQ(shakes[0].strength, c.expected.strength);
        EXPECT_EQ(shakes[0].vibrato, c.expected.vibrato);
        EXPECT_EQ(shakes[0].randomness, c.expected.randomness);
        EXPECT_TRUE(shakes[0].fadeOut);
        Frame();
        EXPECT_TRUE(AnimatorOf(*bomb).IsInState("Explode"));
        ASSERT_TRUE(RunUntilDone(explosion));
        durations.push_back(GameSeconds() - start);
    }
    // The three sizes are told apart by their authored values.
    EXPECT_LT(cases[0].expected.strength, cases[1].expected.strength);
    EXPECT_LT(cases[1].expected.strength, cases[2].expected.strength);
    for (const float seconds : durations) {
        // All three sizes blow up for the same 0.36 s; size shows in the shake, not in the length.
        EXPECT_NEAR(seconds, 0.36f, 2 * FRAME_SECONDS);
    }
    EXPECT_EQ(Plays(SoundNameType::BOMB_EXPLODING_SOUND), 3);
    // An unknown type yields strength 0 and an error line. As that is the sole entry in the list,
    // the three real bombs logged none.
    EXPECT_EQ(settings.GetCameraShakeStrength(BombType::NA, log), 0.0f);
    EXPECT_EQ(errors, std::vector<std::string>{"Not familiar with bomb type:NA"});
}

TEST_F(BubbleViewsTest, ABombGrowsInToItsSizeAndSoundsOnlyWhenAsked) {
    Load(".- .-\n", 0.5f);
    BombBubbleViewBase& bomb = *factory->CreateBombBubble(BoardIndex{1, 0}, BombType::MEDUME);
    // The same bomb is created twice, so the second run also shows that the growth starts again
    // from zero.
    for (const bool sound : {false, true}) {
        played.clear();
        quill::Task<> creation = bomb.AnimateBombCreation(sound);
        EXPECT_EQ(bomb.ScaleContainer()->LocalScale(), glm::vec3{0.0f});
        ASSERT_TRUE(RunUntilDone(creation));
        // The full size is 1.29 * 0.5 = 0.645; the small tolerance covers rounding in the scale.
        EXPECT_NEAR(bomb.ScaleContainer()->LocalScale().x, 1.29f * 0.5f, 1e-5f);
        EXPECT_EQ(Plays(SoundNameType::BOMB_CREATING_SOUND), sound ? 1 : 0);
    }
}

TEST_F(BubbleViewsTest, PowerUpBubblesExplodeThemselvesForTheirLength) {
    Load(BOARD_2X2);
    struct Case {
        PcType pc;
        float seconds;
    };
    // FIRE has no length of its own, so its task must end within the two frames of tolerance; the
    // others run for 0.5 s and 0.8 s.
    for (const Case& c :
         {Case{PcType::FIRE, 0.0f}, Case{PcType::MISSILE, 0.5f}, Case{PcType::COLOR_DESTROYER, 0.8f}}) {
        SCOPED_TRACE(quill::EnumName(c.pc));
        PowerUpBubbleViewBase* view = factory->CreateUserShooterPowerUpBubble(c.pc);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->StateData().ActivePowerUp, c.pc);
        EXPECT_EQ(view->StateData().LifeCycle, BubbleLifeCycleType::BIRDS);
        const float start = GameSeconds();
        quill::Task<> explosion =
            view->PlaySelfExplosionAnimation({BoardIndex{0, 0}, ExplosionTrigger::MATCH});
        ASSERT_TRUE(RunUntilDone(explosion));
        EXPECT_NEAR(GameSeconds() - start, c.seconds, 2 * FRAME_SECONDS);
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(BubbleViewsTest, BombBlastPlayersGoBackToTheirPoolWhenTheirBlastEnds) {
    Load(BOARD_2X2);
    quill::Node& node = engine->GetWorld().CreateNode("Blasts", nullptr, scene);
    // `Load` does not create this component, so the test adds it and gives it the scene's
    // container, which is already built.
    auto& blasts = node.AddComponent<BombAnimationsManager>(*container);
    blasts.Configure({"BombBlastPlayer"});

    blasts.PlayBombAnimation(glm::vec3{1.0f, 2.0f, 0.0f}, BombType::LARGE);
    ASSERT_EQ(blasts.PlayersCount(), 1);
    // Players are made as children of this node in the order they are needed, so child 0 belongs
    // to the first blast and child 1 to the second.
    quill::Node& player = *node.Child(0);
    EXPECT_EQ(player.WorldPosition(), (glm::vec3{1.0f, 2.0f, 0.0f}));
    Frame();
    EXPECT_TRUE(player.GetComponent<quill::Animator>()->IsInState("Large"));
    EXPECT_TRUE(player.Find("BlastRoot/Blast")->IsActiveSelf());
    blasts.PlayBombAnimation(glm::vec3{0.0f}, BombType::SMALL);
    EXPECT_EQ(blasts.PlayersCount(), 2) << "a playing blast is not taken again";
    // 80 frames are 0.8 s, enough for both blasts to end and both players to be switched off.
    Frames(80);
    EXPECT_FALSE(player.IsActiveSelf());
    EXPECT_FALSE(node.Child(1)->IsActiveSelf());

    blasts.PlayBombAnimation(glm::vec3{0.0f}, BombType::MEDUME);
    // Still two: with idle players at hand, the third blast takes one of them and makes none.
    EXPECT_EQ(blasts.PlayersCount(), 2);
    // The small blast is the shorter one, so its player came back first and plays again.
    EXPECT_TRUE(node.Child(1)->IsActiveSelf());
    EXPECT_FALSE(player.IsActiveSelf());
    EXPECT_EQ(Plays(SoundNameType::BOMB_EXPLODING_SOUND), 3);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

} // namespace
} // namespace quillmoor::testing
