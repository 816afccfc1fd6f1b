/*
 * Plays the shooter the way a player does: pointer events at world points are turned into screen
 * points, each is followed by a frame, and the bubbles, the aim nodes and the move counter are
 * then inspected. The fixture loads a grid, starts the shooter and waits until it is ready, which
 * the pointer tests need before their first event. Expected results come from the shot calculation
 * service, asked with the same anchor and direction as the shooter, so few target cells are
 * written down by hand. Where a test needs a special path, such as one with a bounce, it searches
 * the field for a point that aims it.
 */
#include "../BoardFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/BubblesColorsViewSettings.h"
#include "ingame/shooting/IPcShootingBehavioursProvider.h"
#include "ingame/shooting/IShotCalculationService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/PcBehaviourBase.h"
#include "ingame/shooting/UserShooterDataService.h"
#include "ingame/shooting/UserShooterManager.h"
#include "master/shell/cameras/GameCamera.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace quillmoor::testing {
namespace {

// Rows are written from the top while y counts from the bottom: in a grid of eight rows the first
// line is y = 7, the third y = 5 and the shooter's row y = 0.
std::string Level(const std::string& grid) {
    return "level: 1\ndifficulty: SIMPLE\npc: FIRE\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY "
           "50\ngrid:\n" +
           grid;
}

/// Two full rows at the top in a checkerboard, so that no landed bubble can complete a match, and an
/// open field down to the shooter.
const std::string OPEN_GRID = "^B ^Y ^B ^Y ^B\n"
                              ".Y .B .Y .B .Y\n"
                              ".- .- .- .- .-\n"
                              ".- .- .- .- .-\n"
                              ".- .- .- .- .-\n"
                              ".- .- .- .- .-\n"
                              ".- .- .- .- .-\n"
                              "_- s- s- s- _-\n";

/// As the open field, with an out-of-board cell at (0, 5), under the top rows on the left.
const std::string OUT_OF_BOARD_GRID = "^B ^Y ^B ^Y ^B\n"
                                      ".Y .B .Y .B .Y\n"
                                      "x- .Y .B .Y .B\n"
                                      ".- .- .- .- .-\n"
                                      ".- .- .- .- .-\n"
                                      ".- .- .- .- .-\n"
                                      ".- .- .- .- .-\n"
                                      "_- s- s- s- _-\n";

// The limit for waits: 1000 frames of 10 ms are ten seconds of game time, after which a wait gives
// up and its test fails.
constexpr int MAX_FRAMES = 1000;
// Turns counted frames into seconds, so it has to equal the time the board fixture advances in one
// Frame.
constexpr int FRAME_MS = 10;

// Shared steps for starting the shooter, pointing at world positions, finding aims with a wanted
// path and reading what the aim draws.
class ShooterTest : public BoardFixture {
protected:
    IUserShooterManager& Shooter() { return Get<IUserShooterManager>(); }
    ICellsDataProvider& Cells() { return Get<ICellsDataProvider>(); }
    // Paths start at the shooter manager's own node, for example "Aim/AimEnd". The node is reached
    // through the concrete manager, and the path must exist, as the result is a reference.
    quill::Node& ShooterPart(const char* path) {
        quill::Node* part = dynamic_cast<UserShooterManager&>(Shooter()).GetNode().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }

    /// Loads the level and waits until the shooter holds a loaded and a next bubble and obeys shots.
    void LoadAndStart(const std::string& grid) {
        LoadLevel(Level(grid));
        // The level set-up does not start the shooter yet; start it as the set-up will.
        if (Shooter().PcType() == PcType::NONE) {
            // Guarded by the type, so a shooter that the level has already started is not
            // initialised a second time.
            Shooter().Init(PcType::FIRE);
        }
        // The ASSERT macros return from the function they stand in, which is why this helper has
        // to return void.
        ASSERT_TRUE(RunUntil([this] { return Shooter().IsReadyToShot(); }))
            << ::testing::PrintToString(errors);
        ASSERT_NE(Shooter().PreShotBubble(), nullptr);
        ASSERT_NE(Shooter().NextShotBubble(), nullptr);
        // Two non-null pointers are not enough: while a new bubble is being made, both getters
        // name the same one.
        ASSERT_NE(Shooter().PreShotBubble(), Shooter().NextShotBubble());
    }

    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the loop, so one that comes true on the last frame still counts. It may be
    // evaluated again after it has held and so should have no side effects.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = MAX_FRAMES) {
        for (int frame = 0; frame < maxFrames && !condition(); ++frame) {
            Frame();
        }
        return condition();
    }

    glm::vec2 ScreenOf(glm::vec2 world) {
        const quill::Camera* camera = Get<IGameCamera>().Camera();
        return glm::vec2{camera->WorldToScreenPoint(glm::vec3{world, 0.0f})};
    }
    glm::vec2 CellCenter(BoardIndex index) { return Cells().BoardIndexToPosition(index); }

    // The frame after the event lets the shooter act on it before the test looks. A press followed
    // directly by a release is thus one frame long.
    void PointerAt(quill::InputEventType type, glm::vec2 world) {
        Pointer(type, ScreenOf(world));
        Frame();
    }

    /// The path the shooter's aim simulates for a pointer at this world point.
    CalculateShotTargetResults AimedPath(glm::vec2 world) {
        const glm::vec2 pivot = Shooter().PreShotBubblePosition();
        // Only the angle from the loaded bubble's anchor counts, not the distance: a pointer
        // straight above the anchor gives 90 degrees and the direction (0, 1) whether it is one
        // cell away or five. Aims on the same ray therefore share one path.
        const float degrees = glm::degrees(std::atan2(world.y - pivot.y, world.x - pivot.x));
        const float radians = glm::radians(degrees);
        return Get<IShotCalculationService>().CalculateShotTargets(
            glm::vec3{std::cos(radians), std::sin(radians), 0.0f}, glm::vec3{pivot, 0.0f}, PcType::NONE);
    }

    /// The first playable cell, in scan order, whose aimed path passes the test.
    std::optional<BoardIndex>
    FindAimCell(const std::function<bool(const CalculateShotTargetResults&)>& wanted) {
        const BoardIndex size = Cells().GridSize();
        // Columns are scanned from the left and each from the bottom up, so the same grid and test
        // give the same cell on every run.
        for (int x = 0; x < size.x; ++x) {
            for (int y = 0; y < size.y; ++y) {
                const InGameCellStateBase* cell = Cells().GetCell(BoardIndex{x, y});
                // The path is simulated last, only for an empty cell on the board and outside the
                // shooter's area, where a pointer means an aim and not a tap on the shooter.
                if (cell != nullptr && !cell->IsOutOfBoard && !cell->IsAssignedToPc &&
                    cell->Bubble == nullptr && wanted(AimedPath(CellCenter({x, y})))) {
                    return BoardIndex{x, y};
                }
            }
        }
        return std::nullopt;
    }

    /// The first pointer point of the open field, on a fine grid, whose aimed path passes the test.
    std::optional<glm::vec2>
    FindAimPoint(const std::function<bool(const CalculateShotTargetResults&)>& wanted) {
        const BoardIndex size = Cells().GridSize();
        const float cellSize = Cells().CellSize();
        // Cell centres offer few angles, too few for some paths with bounces. Eight steps a cell
        // over the 5 by 8 grid give 40 * 64 = 2560 points to try.
        constexpr int SAMPLES_PER_CELL = 8;
        for (int i = 0; i < size.x * SAMPLES_PER_CELL; ++i) {
            for (int j = 0; j < size.y * SAMPLES_PER_CELL; ++j) {
                // Starts at the lower left corner of cell (0, 0), half a cell from its centre.
                // With cells of size 1 the step is 0.125, so i = 12 lies 1.5 from the left edge,
                // in the middle of column 1.
                const glm::vec2 point =
                    CellCenter({0, 0}) +
                    glm::vec2{static_cast<float>(i), static_cast<float>(j)} * (cellSize / SAMPLES_PER_CELL) -
                    glm::vec2{cellSize * 0.5f};
                const InGameCellStateBase* cell = Cells().GetCell(Cells().PositionToBoardIndex(point));
                if (cell != nullptr && !cell->IsOutOfBoard && !cell->IsAssignedToPc &&
                    cell->Bubble == nullptr && wanted(AimedPath(point))) {
                    return point;
                }
            }
        }
        return std::nullopt;
    }

    /// The aim dots that are drawn now.
    int ShownDots() {
        int shown = 0;
        for (const auto& child : ShooterPart("Aim").Children()) {
            // The ghost hangs under the same node as the dots and would be counted as one of them.
            if (child->Name() == "AimEnd") {
                continue;
            }
            const auto* dot = child->GetComponentInChildren<quill::SpriteRenderer>(true);
            // Activity in the hierarchy decides, so dots that are on themselves add nothing while
            // the whole aim is hidden.
            shown += dot != nullptr && dot->GetNode().IsActiveInHierarchy();
        }
        return shown;
    }

    // Tells a cell even when the ghost is hidden, so check GhostShown before relying on it.
    BoardIndex GhostCell() {
        return Cells().PositionToBoardIndex(glm::vec2{ShooterPart("Aim/AimEnd").WorldPosition()});
    }
    bool AimShown() { return ShooterPart("Aim").IsActiveSelf(); }
    // The ghost's own flag ignores its parent, so the aim has to be on as well.
    bool GhostShown() { return AimShown() && ShooterPart("Aim/AimEnd").IsActiveSelf(); }
};

TEST_F(ShooterTest, PressDragAndReleaseShootsIntoTheCellOfTheGhost) {
    LoadAndStart(OPEN_GRID);
    // Kept as a pointer, so that the landing can be checked for the very same bubble and not
    // merely one of the same colour.
    BubbleStateData* const loaded = Shooter().PreShotBubble();
    const int colorsGiven =
        static_cast<int>(Get<IUserShooterDataProvider>().ReadonlyGivenUserShooterColors().size());

    PointerAt(quill::InputEventType::PointerDown, CellCenter({1, 3}));
    EXPECT_TRUE(AimShown());
    EXPECT_FALSE(ShooterPart("Arrows").IsActiveSelf()) << "the idle arrows leave while the player aims";
    PointerAt(quill::InputEventType::PointerMove, CellCenter({3, 4}));
    ASSERT_TRUE(GhostShown());
    // Taken before the release, which hides the aim and with it the ghost.
    const BoardIndex ghost = GhostCell();
    EXPECT_EQ(ghost, AimedPath(CellCenter({3, 4})).FixedTargetIndex);

    PointerAt(quill::InputEventType::PointerUp, CellCenter({3, 4}));
    EXPECT_FALSE(AimShown());
    EXPECT_TRUE(ShooterPart("Arrows").IsActiveSelf());
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 1) << "the move is counted as the bubble leaves";
    EXPECT_TRUE(Shooter().IsDuringShooting());
    EXPECT_EQ(Shooter().PreShotBubble(), nullptr) << "the barrel is empty during the flight";

    ASSERT_TRUE(RunUntil([this] { return !Shooter().IsDuringShooting(); }));
    EXPECT_EQ(Cells().GetBubbleState(ghost), loaded);
    EXPECT_EQ(loaded->LifeCycle, BubbleLifeCycleType::BOARD);
    EXPECT_EQ(loaded->Position, glm::vec3(CellCenter(ghost), 0.0f));
    EXPECT_TRUE(RunUntil([this] { return Shooter().IsReadyToShot(); }));
    // One shot draws exactly one new colour, the one for the bubble that refills the next place.
    EXPECT_EQ(Get<IUserShooterDataProvider>().ReadonlyGivenUserShooterColors().size(),
              static_cast<std::size_t>(colorsGiven + 1));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST_F(ShooterTest, AShotIntoAHoleKeepsTheCellFromTheBubbleThatFallsTowardIt) {
    // The hole at (2, 2) under a portal's bubble: gravity, which the shot's move starts, would drop that
    // bubble into the very cell the shot is flying to.
    LoadAndStart("^B ^Y ^B ^Y ^B\n"
                 ".Y .B .- .B .Y\n"
                 "_- _- _- _- _-\n"
                 "_- s- s- s- _-\n");
    constexpr BoardIndex hole{2, 2};
    // Makes sure the shot really heads for the hole; otherwise the rest of the test would pass
    // without the conflict it is about.
    ASSERT_EQ(AimedPath(CellCenter(hole)).FixedTargetIndex, hole);
    BubbleStateData* const shot = Shooter().PreShotBubble();
    PointerAt(quill::InputEventType::PointerDown, CellCenter(hole));
    PointerAt(quill::InputEventType::PointerUp, CellCenter(hole));
    // Waits for the move as well as for the shooter, since the falling belongs to the move and may
    // outlast the reloading.
    ASSERT_TRUE(RunUntil(
        [this] { return Shooter().IsReadyToShot() && !Get<IUserMovesDataProvider>().IsDuringMove(); }));

    EXPECT_EQ(Cells().GetBubbleState(hole), shot);
    // Looks up each bubble's own cell and expects to find that bubble there. If two claimed one
    // cell, the cell could hold only one of them and the other would fail.
    for (const BubbleStateData* bubble :
         Cells().GetBubblesStates([](const BubbleStateData&) { return true; })) {
        const BoardIndex at = Cells().GetBubbleIndex(*bubble);
        EXPECT_EQ(Cells().GetBubbleState(at), bubble) << "a second bubble in " << at.ToString();
        EXPECT_EQ(Cells().GetCell(at)->ComingBubble, nullptr) << "a reservation left on " << at.ToString();
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

/// Dots every 0.4 units short of the end of a line, as the aim spaces them.
int DotsAlong(glm::vec3 from, glm::vec3 to) {
    // The end itself gets no dot: a line of 1.0 needs ceil(2.5) - 1 = 2 dots, at 0.4 and 0.8, and
    // one of exactly three spacings also gets 2. The points must differ, as a length of zero gives
    // -1.
    return static_cast<int>(std::ceil(glm::distance(from, to) / UserShooterManager::RAY_PIECES_MARGIN)) - 1;
}

TEST_F(ShooterTest,
       TheAimDrawsItsFirstLegWholeAtMostThreeDotsAfterABounceAndTheGhostOnlyWhereItsLineReaches) {
    LoadAndStart(OPEN_GRID);
    const float cellSize = Cells().CellSize();
    // A refused path can carry bounces too, so the validation result is checked along with their
    // number.
    const auto valid = [](const CalculateShotTargetResults& path, std::size_t bounces) {
        return path.ValidationResults == ShotValidationResults::VALID &&
               path.BouncePositions.size() == bounces;
    };
    const std::optional<glm::vec2> straight =
        FindAimPoint([&](const CalculateShotTargetResults& path) { return valid(path, 0); });
    // A second leg long enough for more than three dots.
    const std::optional<glm::vec2> oneBounce = FindAimPoint([&](const CalculateShotTargetResults& path) {
        // More than three dots means a leg longer than 4 * 0.4 = 1.6 units, long enough for the
        // limit on dots to cut it. The bounce count is tested first, which keeps the index valid.
        return valid(path, 1) && DotsAlong(path.BouncePositions[0], path.FakeTargetPosition) > 3;
    });
    const std::optional<glm::vec2> twoBounces =
        FindAimPoint([&](const CalculateShotTargetResults& path) { return valid(path, 2); });
    ASSERT_TRUE(straight && oneBounce && twoBounces) << "the open field aims no such shot";
    const glm::vec3 anchor{Shooter().PreShotBubblePosition(), 0.0f};

    // The path as the barrel now points, which is what the aim draws.
    const auto aimed = [this] {
        return Get<IShotCalculationService>().CalculateShotTargets(
            Shooter().ShootingDirection(), glm::vec3{Shooter().PreShotBubblePosition(), 0.0f}, PcType::NONE);
    };
    PointerAt(quill::InputEventType::PointerDown, *straight);
    // Computed again after every pointer event, because the barrel has turned and the former path
    // no longer matches what is drawn.
    CalculateShotTargetResults path = aimed();
    ASSERT_TRUE(valid(path, 0));
    // Without a bounce there is no limit on the dots; the whole line is filled up to the stop
    // point.
    EXPECT_EQ(ShownDots(), DotsAlong(anchor, path.FakeTargetPosition));
    ASSERT_TRUE(GhostShown()) << "a straight line ends within a cell of the stop point";
    EXPECT_EQ(GhostCell(), path.FixedTargetIndex);
    EXPECT_EQ(ShooterPart("Aim/AimEnd").GetComponent<quill::SpriteRenderer>()->GetColor(),
              Get<BubblesColorsViewSettings>().GetColor(Shooter().PreShotBubble()->Color));

    PointerAt(quill::InputEventType::PointerMove, *oneBounce);
    path = aimed();
    ASSERT_TRUE(valid(path, 1));
    // The first leg is drawn whole, and the second, chosen long enough above, gets exactly the
    // limit.
    EXPECT_EQ(ShownDots(),
              DotsAlong(anchor, path.BouncePositions[0]) + UserShooterManager::MAX_BOUNCE_AIM_PIECES_AMOUNT);
    // The last of the three dots stands 3 * 0.4 = 1.2 units past the bounce. The ghost is due only
    // if the stop point is less than a cell further on: with cells of size 1, a leg of 2.0 leaves
    // 0.8 and shows it, one of 2.5 leaves 1.3 and does not.
    const glm::vec3 lastDot =
        path.BouncePositions[0] +
        glm::normalize(path.FakeTargetPosition - path.BouncePositions[0]) *
            (UserShooterManager::RAY_PIECES_MARGIN * UserShooterManager::MAX_BOUNCE_AIM_PIECES_AMOUNT);
    EXPECT_EQ(GhostShown(), glm::distance(glm::vec2{lastDot}, glm::vec2{path.FakeTargetPosition}) < cellSize);

    PointerAt(quill::InputEventType::PointerMove, *twoBounces);
    path = aimed();
    ASSERT_TRUE(valid(path, 2));
    // The second leg of this path was not chosen by length, so it may be too short for the limit:
    // 1.0 units give 2 dots, 2.0 units give 3 instead of 4.
    EXPECT_EQ(ShownDots(), DotsAlong(anchor, path.BouncePositions[0]) +
                               std::min(UserShooterManager::MAX_BOUNCE_AIM_PIECES_AMOUNT,
                                        DotsAlong(path.BouncePositions[0], path.BouncePositions[1])));
    EXPECT_TRUE(AimShown());
    EXPECT_FALSE(GhostShown()) << "nothing is drawn after the second bounce, so no ghost either";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST(BubblesColorsViewSettingsTests, TintsEachColourWithItsOwnEntryAndABubbleWithoutColourWhite) {
    BubblesColorsViewSettings settings;
    // Member pointers let one table both write and read the fields, so a colour and its field are
    // paired in a single place.
    const std::pair<BubbleColor, quill::Color BubblesColorsViewSettings::*> entries[] = {
        {BubbleColor::PINK, &BubblesColorsViewSettings::PinkBubbleColor},
        {BubbleColor::BLUE, &BubblesColorsViewSettings::BlueBubbleColor},
        {BubbleColor::PURPLE, &BubblesColorsViewSettings::PurpleBubbleColor},
        {BubbleColor::YELLOW, &BubblesColorsViewSettings::YellowBubbleColor},
        {BubbleColor::GREEN, &BubblesColorsViewSettings::GreenBubbleColor},
        {BubbleColor::ORANGE, &BubblesColorsViewSettings::OrangeBubbleColor},
    };
    float shade = 0.0f;
    for (const auto& [color, field] : entries) {
        // Each entry gets a different red, from 0.1 to 0.6, so a getter that returns a neighbour's
        // entry is noticed.
        shade += 0.1f;
        settings.*field = quill::Color{shade, 0.0f, 0.0f, 0.5f};
    }
    // A separate loop, so that every field is set before the first is read.
    for (const auto& [color, field] : entries) {
        EXPECT_EQ(settings.GetColor(color), settings.*field) << boost::describe::enum_to_string(color, "?");
    }
    EXPECT_EQ(settings.GetColor(BubbleColor::NA), quill::Color::White());
}

TEST_F(ShooterTest, OnlyTheThreePowerCharactersHaveAShotBehaviour) {
    LoadLevel(Level(OPEN_GRID));
    IPcShootingBehavioursProvider& behaviours = Get<IPcShootingBehavioursProvider>();
    for (const PcType type : {PcType::FIRE, PcType::MISSILE, PcType::COLOR_DESTROYER}) {
        const std::shared_ptr<PcBehaviourBase> behaviour = behaviours.Get(type);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->PcType(), type);
        // The first behaviour is still held here, so the second cannot be given its address and
        // the pointers differ only if the objects do.
        EXPECT_NE(behaviours.Get(type), behaviour) << "each request makes its own behaviour";
    }
    // Caught by hand because the wording is checked too; the failure in the middle is reached only
    // if nothing is thrown.
    try {
        (void)behaviours.Get(PcType::NONE);
        ADD_FAILURE() << "a level without a power character got a shot behaviour";
    } catch (const std::exception& refusal) {
        EXPECT_STREQ(refusal.what(), "not familiar with birdBehaviour: NONE");
    }
}

TEST_F(ShooterTest, AfterAShotTheNextBubbleMovesIntoTheBarrelWhileANewOneIsMade) {
    LoadAndStart(OPEN_GRID);
    BubbleStateData* const next = Shooter().NextShotBubble();
    PointerAt(quill::InputEventType::PointerDown, CellCenter({2, 3}));
    PointerAt(quill::InputEventType::PointerUp, CellCenter({2, 3}));
    ASSERT_TRUE(Shooter().IsDuringShooting());
    EXPECT_EQ(Shooter().NextShotBubble(), next)
        << "the next bubble waits beside the barrel during the flight";

    // The flight's end and the readiness for a new shot are separate moments. In between, the next
    // bubble already counts as loaded while its successor is still being made.
    ASSERT_TRUE(RunUntil([this] { return !Shooter().IsDuringShooting(); }));
    EXPECT_EQ(Shooter().PreShotBubble(), next);
    EXPECT_TRUE(Shooter().IsDuringBubblesCreation());
    EXPECT_EQ(Shooter().NextShotBubble(), next) << "both name the same bubble until the new one exists";
    EXPECT_FALSE(Shooter().IsReadyToShot());

    ASSERT_TRUE(RunUntil([this] { return Shooter().IsReadyToShot(); }));
    EXPECT_EQ(Shooter().PreShotBubble(), next);
    // Being named as loaded is not enough; by now the bubble must also have arrived at the
    // barrel's anchor.
    EXPECT_EQ(glm::vec2(next->Position), Shooter().PreShotBubblePosition());
    ASSERT_NE(Shooter().NextShotBubble(), nullptr);
    EXPECT_NE(Shooter().NextShotBubble(), next);
    EXPECT_EQ(glm::vec2(Shooter().NextShotBubble()->Position), Shooter().NextBubblePosition());
}

TEST_F(ShooterTest, ABounceShotFliesEachLegAtShootingSpeedAndLandsAtTheEndOfThePath) {
    LoadAndStart(OPEN_GRID);
    const std::optional<BoardIndex> aim = FindAimCell([](const CalculateShotTargetResults& path) {
        return path.ValidationResults == ShotValidationResults::VALID && path.BouncePositions.size() == 1;
    });
    ASSERT_TRUE(aim) << "no cell of the field aims a shot with one bounce";
    BubbleStateData* const loaded = Shooter().PreShotBubble();

    // Only pressed for now: this turns the barrel, and the path below has to be computed from the
    // direction it then has.
    PointerAt(quill::InputEventType::PointerDown, CellCenter(*aim));
    // The shot is simulated again from the loaded bubble's anchor in the barrel's direction.
    const CalculateShotTargetResults path = Get<IShotCalculationService>().CalculateShotTargets(
        Shooter().ShootingDirection(), glm::vec3{Shooter().PreShotBubblePosition(), 0.0f}, PcType::NONE);
    ASSERT_EQ(path.BouncePositions.size(), 1u);
    const glm::vec3 start{Shooter().PreShotBubblePosition(), 0.0f};
    // Both legs at one speed, then the snap into the cell. Legs of 3 and 2 units at a speed of 10
    // would take 0.5 seconds, or 50 frames, before the snap.
    const float flightSecs = (glm::distance(start, path.BouncePositions[0]) +
                              glm::distance(path.BouncePositions[0], path.FakeTargetPosition)) /
                                 PcBehaviourBase::SHOOTING_SPEED +
                             PcBehaviourBase::SNAP_TO_CELL_DURATION_SECS;

    PointerAt(quill::InputEventType::PointerUp, CellCenter(*aim));
    ASSERT_TRUE(Shooter().IsDuringShooting());
    int frames = 0;
    bool touchedTheWall = false;
    while (Shooter().IsDuringShooting() && frames < MAX_FRAMES) {
        Frame();
        ++frames;
        // Compared exactly, so some frame has to place the bubble right on the bounce point; a
        // flight that carried the rest of its step over into the next leg would miss it.
        touchedTheWall = touchedTheWall || loaded->Position == path.BouncePositions[0];
    }
    EXPECT_TRUE(touchedTheWall) << "the flight passes exactly through the bounce point";
    // Each leg ends on the frame after its time is up: a frame of slack per leg and for the landing.
    EXPECT_NEAR(frames * FRAME_MS / 1000.0f, flightSecs, 4 * FRAME_MS / 1000.0f);
    // The flight ends at the path's stop point, but the bubble belongs to the fixed target cell,
    // into which it is snapped.
    EXPECT_EQ(Cells().GetBubbleState(path.FixedTargetIndex), loaded);
}

TEST_F(ShooterTest, AShortTapOnTheShooterSwapsTheBubblesAndAHeldPressDoesNothing) {
    LoadAndStart(OPEN_GRID);
    BubbleStateData* const loaded = Shooter().PreShotBubble();
    BubbleStateData* const next = Shooter().NextShotBubble();
    // Cell (2, 0) is the middle one of the three s- cells in the bottom row, so the pointer is
    // over the shooter and not over the field.
    const glm::vec2 onShooter = CellCenter({2, 0});

    PointerAt(quill::InputEventType::PointerDown, onShooter);
    // With the frame of the press itself this is a hold of 11 frames, about 0.11 seconds; the one
    // further down lasts 46, about 0.46. The limit for a tap has to lie between the two.
    Frames(10);
    PointerAt(quill::InputEventType::PointerUp, onShooter);
    EXPECT_TRUE(Shooter().IsDuringBubbleSwitching());
    EXPECT_FALSE(Shooter().IsReadyToShot()) << "no shot while the bubbles change places";
    ASSERT_TRUE(RunUntil([this] { return Shooter().IsReadyToShot(); }));
    EXPECT_EQ(Shooter().PreShotBubble(), next);
    EXPECT_EQ(Shooter().NextShotBubble(), loaded);
    Frames(2); // each move arrives on the frame after its time is up
    EXPECT_EQ(glm::vec2(next->Position), Shooter().PreShotBubblePosition());
    EXPECT_EQ(glm::vec2(loaded->Position), Shooter().NextBubblePosition());
    // A swap is counted as a switch action and costs no move.
    EXPECT_EQ(Get<IUserShooterDataProvider>().TotalSwitchBubbleActions(), 1);
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 0);

    // Held for longer than a tap: the release over the shooter means nothing at all.
    PointerAt(quill::InputEventType::PointerDown, onShooter);
    Frames(45);
    PointerAt(quill::InputEventType::PointerUp, onShooter);
    Frames(20);
    // Still the bubble that the first tap brought into the barrel, so the long press has not
    // swapped them back.
    EXPECT_EQ(Shooter().PreShotBubble(), next);
    EXPECT_EQ(Get<IUserShooterDataProvider>().TotalSwitchBubbleActions(), 1);
    EXPECT_FALSE(AimShown());
}

TEST_F(ShooterTest, AReleaseWhosePathEndsOutOfTheBoardIsRefused) {
    LoadAndStart(OUT_OF_BOARD_GRID);
    const std::optional<BoardIndex> aim = FindAimCell([](const CalculateShotTargetResults& path) {
        return path.ValidationResults == ShotValidationResults::COLLIDING_OUT_OF_BOARD;
    });
    ASSERT_TRUE(aim) << "no playable cell aims into the out-of-board block";
    BubbleStateData* const loaded = Shooter().PreShotBubble();

    PointerAt(quill::InputEventType::PointerDown, CellCenter(*aim));
    EXPECT_FALSE(AimShown()) << "a path that may not be fired shows no aim";
    PointerAt(quill::InputEventType::PointerUp, CellCenter(*aim));
    // Gives a shot that was wrongly accepted time to leave the barrel before the checks below.
    Frames(30);
    EXPECT_FALSE(Shooter().IsDuringShooting());
    // The refusal costs nothing: the same bubble stays loaded, no move is counted and the player
    // can shoot again at once.
    EXPECT_EQ(Shooter().PreShotBubble(), loaded);
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 0);
    EXPECT_TRUE(Shooter().IsReadyToShot());
}

TEST_F(ShooterTest, ADragOffTheBoardHidesTheAimButComingBackAndReleasingStillShoots) {
    LoadAndStart(OUT_OF_BOARD_GRID);
    const glm::vec2 playable = CellCenter({3, 3});
    // The press has to begin on a playable cell to start the aim; the drag then visits (0, 5), the
    // x- cell of this grid.
    PointerAt(quill::InputEventType::PointerDown, CellCenter({2, 2}));
    PointerAt(quill::InputEventType::PointerMove, CellCenter({0, 5}));
    EXPECT_FALSE(AimShown()) << "the pointer stands over an out-of-board cell";
    // The hidden aim is suspended, not cancelled: returning to the field shows it again without a
    // new press, and the release fires as usual.
    PointerAt(quill::InputEventType::PointerMove, playable);
    EXPECT_TRUE(AimShown());
    PointerAt(quill::InputEventType::PointerUp, playable);
    EXPECT_TRUE(Shooter().IsDuringShooting());
    EXPECT_EQ(Get<IMovesCounter>().MovesCount(), 1);
}

} // namespace
} // namespace quillmoor::testing
