#pragma once

#include "core/LevelText.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "ingame/board/BoardComponents.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/cells/BoardCalculationsService.h"
#include "ingame/board/cells/CellsActionsService.h"
#include "ingame/board/cells/CellsDataService.h"
#include "ingame/board/cells/CellsViewsTemplatesSettings.h"
#include "ingame/board/cells/HoverCellsCalculationService.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/board/gravity/BoardGravitySettings.h"
#include "ingame/board/gravity/CollectableLeafsActionsService.h"
#include "ingame/board/gravity/CollectableLeafsDataService.h"
#include "ingame/board/gravity/FallingBubblesActionsService.h"
#include "ingame/board/gravity/SettledBoardService.h"
#include "ingame/board/gravity/SpawnBubblesActionsService.h"
#include "ingame/board/missionflights/IBoardToMissionA2BService.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"
#include "ingame/level/layout/IInGameLayoutManager.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "support/EngineFixture.h"

#include <boost/uuid/random_generator.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::testing {

/// A bubble view with nothing but the base's behaviour.
class PlainBubbleView final : public BubbleViewBase {
public:
    using BubbleViewBase::BubbleViewBase;
};

/// The board's real cells, gravity, refill, leafs and settled check over plain stand-ins for the rest of
/// the scene. Cell (x, y) has its centre at (x + 0.5, y + 0.5). Portals spawn bubbles of the colours in
/// `spawnColours`, in turn.
class GravityBoard : public quill::testkit::EngineFixture,
                     public IInGameLayoutManager,
                     public IBoardToMissionA2BService,
                     public IUserMovesDataProvider,
                     public IExplosionsActionsService,
                     public IExplosionsDataProvider,
                     public IUserShooterManager,
                     public IFreezeModeDataProvider,
                     public IBubblesFactory,
                     public IBubblesLifeCycleManager {
public:
    GravityBoard() {
        // Both cell templates share these child nodes, so the list is written once and joined into
        // each.
        const std::string parts =
            R"([{"name": "Portal"}, {"name": "ShotTargetMarker"}, {"name": "CellMask"}])";
        WriteContent("templates/TestCell.json",
                     R"({"name": "Cell", "components": [{"type": "InGameNormalCellView"}], "children": )" +
                         parts + "}");
        WriteContent("templates/TestLeafsCell.json",
                     R"({"name": "Cell", "components": [{"type": "LeafsHoverCellView"}], "children": )" +
                         parts + "}");
        // MakeBubble instantiates this template by the name "TestBubble" and then fetches its
        // PlainBubbleView, so the component type here must match the name registered below.
        WriteContent("templates/TestBubble.json",
                     R"({"name": "Bubble", "components": [{"type": "PlainBubbleView"}],
            "children": [{"name": "PowerUpCandidateMarker"}, {"name": "ScaleContainer", "children": [
                {"name": "SpritePosition", "children": [{"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]}]}]})");
        WriteContent("settings/CellsViewsTemplatesSettings.json",
                     R"({"NormalCellViewTemplate": "TestCell", "PaintHoverCellView": "TestLeafsCell",
                         "LeafsHoverCellView": "TestLeafsCell"})");
        Start();
        RegisterBoardComponents(engine->GetWorld().Components());
        engine->GetWorld().Components().Register<PlainBubbleView>("PlainBubbleView");
        auto& layers = engine->GetWorld().EngineContainer().Resolve<quill::SortingLayers>();
        layers.Add("BoardBubbles");
        layers.Add("Shooter");
        // Connected after Start, so errors logged while the engine starts are not collected.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            // The stand-in hover template has no clips to play.
            if (level == quill::LogLevel::Error && text.find("no clip player") == std::string::npos) {
                errors.push_back(text);
            }
        });
        // Set before any board is loaded, so a test can still choose other values before it calls
        // Load.
        gravitySettings.MovingInitialSpeed = 5.0f;
        gravitySettings.AccelRatePerSec = 20.0f;
        gravitySettings.MaxFallingSpeed = 30.0f;
    }

    ~GravityBoard() override {
        // Teardown runs while the fixture's members, the engine and the interfaces bound to this
        // object still exist. A test that never called Load has no container to tear down.
        if (container) {
            container->Teardown();
        }
    }

    /// Builds the board of a level grid (rows from the top) and puts its start bubbles on it.
    void Load(const std::string& grid) {
        // The grid is appended last because the header ends with the line that opens it; the
        // caller supplies only the rows.
        level = ParseLevelText(
            "level: 1\npc: FIRE\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY 5\ngrid:\n" + grid,
            "test.level");
        // The running number gives each loaded board a scene name of its own.
        scene = &engine->GetWorld().CreateScene("Board" + std::to_string(++boardsLoaded), nullptr);
        // Replaces the container of an earlier Load, so references obtained through Get must be
        // fetched again after loading another board.
        container.emplace(log, &engine->GetWorld().EngineContainer(), "Board");
        quill::Container& in = *container;
        quill::Node& root = engine->GetWorld().CreateNode("Board", nullptr, scene);
        // Configure is given the names of these two nodes, so nodes and names have to change
        // together.
        engine->GetWorld().CreateNode("Cells", &root);
        engine->GetWorld().CreateNode("Bubbles", &root);
        // This service is a component of the root node rather than an object the container makes.
        // It is therefore bound as an instance, and a plain pointer is kept for the calls made
        // directly on it.
        cellsActions = &root.AddComponent<CellsActionsService>(in);
        cellsActions->Configure({"Cells", "Bubbles"});
        in.BindInstance<ICellsActionsService>(*cellsActions);
        in.Bind<CellsDataService, ICellsDataProvider, ICellsDataSetter>();
        in.Bind<BoardCalculationsService, IBoardCalculationsService>();
        in.Bind<HoverCellsCalculationService, IHoverCellsCalculationService>();
        in.Bind<SettledBoardService, ISettledBoardService>();
        in.Bind<FallingBubblesActionsService, IFallingBubblesActionsService>();
        in.Bind<SpawnBubblesActionsService, ISpawnBubblesActionsService>();
        in.Bind<CollectableLeafsDataService, ICollectableLeafsDataProvider, ICollectableLeafsDataSetter>();
        in.Bind<CollectableLeafsActionsService, ICollectableLeafsActionsService>();
        in.Bind<CellsViewsTemplatesSettings>();
        in.BindInstance(gravitySettings);
        // The real services receive this fixture wherever they ask for layout, mission flights,
        // moves, explosions, shooter, freeze mode, bubble factory or life cycle. To test with a
        // real one of these, take its interface out of this list and bind the service instead.
        in.BindInstance<IInGameLayoutManager, IBoardToMissionA2BService, IUserMovesDataProvider,
                        IExplosionsActionsService, IExplosionsDataProvider, IUserShooterManager,
                        IFreezeModeDataProvider, IBubblesFactory, IBubblesLifeCycleManager>(*this);
        in.BuildAndInitialize();

        // Cells first, then the portals, then the bubbles: Put asks the cell data for a position
        // and hands the view to the cells, so they must exist by then.
        cellsActions->Init(level);
        Get<ISpawnBubblesActionsService>().InitSpawnCells(level.boardCellsStates);
        for (const CellSetupState& cell : level.boardCellsStates) {
            if (cell.HoldingBubble) {
                Put(cell.BoardIndex, cell.BubbleState.type, cell.BubbleState.color);
            }
        }
    }

    template <class T>
    T& Get() {
        // Usable only after Load, since the optional is empty before it.
        return container->Resolve<T>();
    }

    BubbleViewBase& MakeBubble(BubbleType type, BubbleColor colour, glm::vec3 position) {
        // The bubble joins the current scene but no cell yet; it enters the cells when its life
        // cycle becomes BOARD. Until then it is SPAWNING with a default index, whatever position
        // it is given.
        quill::Node& node = engine->GetWorld().Instantiate("TestBubble", nullptr, &*container, scene);
        node.SetName("bubble-" + std::to_string(++bubblesMade));
        auto& view = *node.GetComponent<PlainBubbleView>();
        const BubbleSetupData setup{type, BubbleLifeCycleType::SPAWNING, BoardIndex{}, colour};
        view.Setup(setup, ids(), position, 1.0f);
        return view;
    }

    /// A bubble resting in a cell, entering the board now.
    BubbleViewBase& Put(BoardIndex index, BubbleType type, BubbleColor colour) {
        BubbleViewBase& view =
            MakeBubble(type, colour, glm::vec3{Get<ICellsDataProvider>().BoardIndexToPosition(index), 0.0f});
        // This is the step that registers the view with the cells; standing at the cell's centre
        // is not enough.
        SetBubbleLifeCycle(&view, BubbleLifeCycleType::BOARD);
        return view;
    }

    /// One frame of the chain reaction's board steps, as the loop runs them.
    void BoardFrame() {
        // The order matters. Time advances first, targets are chosen before movement is applied,
        // and the cell indexes follow the new positions. Refill comes last, so the portals are
        // filled according to the cells that the falling bubbles have just left.
        Frame();
        Get<IFallingBubblesActionsService>().CalculateBubblesMovementTarget();
        Get<IFallingBubblesActionsService>().ApplyBubblesMovement();
        Get<ICellsActionsService>().UpdateBubblesIndexes();
        Get<ISpawnBubblesActionsService>().FillPortalCells();
        checkQueue.clear(); // nothing explodes here
    }

    /// Runs board frames until the board has been settled for 10 frames; false when it never settles.
    bool Settle(int maxFrames = 3000) {
        // Counts settled frames in a row; one unsettled frame sets it back to 0. Nine settled
        // frames, one moving and ten more settled therefore return true on the 20th frame, and a
        // maxFrames below 10 can only give false.
        int settledFrames = 0;
        for (int frame = 0; frame < maxFrames; ++frame) {
            BoardFrame();
            settledFrames = Get<ISettledBoardService>().IsBoardSettled() ? settledFrames + 1 : 0;
            if (settledFrames >= 10) {
                return true;
            }
        }
        return false;
    }

    /// The board's rows from the top: `.` empty, `G P B Y V O` colours, `K` a key.
    std::string BoardText() {
        const auto& cells = Get<ICellsDataProvider>();
        std::string text;
        // Row 0 is at the bottom, so the highest y is written first and the text reads like the
        // grid given to Load.
        for (int y = cells.GridSize().y - 1; y >= 0; --y) {
            for (int x = 0; x < cells.GridSize().x; ++x) {
                const BubbleStateData* bubble = cells.GetBubbleState(BoardIndex{x, y});
                // Keys are told apart first, because the letter of any other bubble is looked up
                // by the number of its colour. The six letters must stay in the order of
                // BubbleColor: index 3 gives 'Y' for YELLOW only while that has the value 3. A
                // bubble that is no key needs a colour from 0 to 5.
                text += bubble == nullptr                 ? '.'
                        : bubble->Type == BubbleType::KEY ? 'K'
                                                          : "GPBYVO"[static_cast<int>(bubble->Color)];
            }
            text += '\n';
        }
        return text;
    }

    /// Every cell is reserved by at most one bubble, and each reservation belongs to a bubble heading there.
    std::vector<std::string> ReservationFaults() {
        std::vector<std::string> faults;
        const auto& cells = Get<ICellsDataProvider>();
        for (const InGameCellStateBase* cell :
             cells.GetCells([](const InGameCellStateBase&) { return true; })) {
            // The bubble that has claimed this cell, or null. One bubble may rightly hold two
            // claims: its MovingTarget and, during a sticky move, its StickyMovingTarget. If it
            // now heads for (1, 0) without a sticky move while (1, 1) still names it, (1, 1) is
            // reported.
            const BubbleStateData* coming = cell->ComingBubble;
            if (coming != nullptr && coming->MovingTarget != cell->Index &&
                !(coming->IsStickyMoving && coming->StickyMovingTarget == cell->Index)) {
                faults.push_back("stale reservation at " + cell->Index.ToString());
            }
        }
        return faults;
    }

    // IInGameLayoutManager
    void Init(const LevelData&) override {}
    // With the origin at zero and a scale of one, grid units are world units: cell (2, 3) is
    // centred at (2.5, 3.5).
    glm::vec3 GridLeftBottomWorldPosition() const override { return glm::vec3{0.0f}; }
    float CellScaleMultiplier() const override { return 1.0f; }
    bool IsMouseOnBoardArea() const override { return false; }
    glm::vec4 GridAreaBordersPositions() const override { return glm::vec4{0.0f}; }
    // IBoardToMissionA2BService
    void PlayBubbleExplosionToMissionA2B(const BubbleStateData&) override {}
    // Nothing flies; the position is kept so that a test can see how many collections were sent
    // off and with which positions.
    void PlayLeafsCollectionToMissionA2B(glm::vec2 position) override { leafFlights.push_back(position); }
    // IUserMovesDataProvider
    bool IsDuringMove() const override { return false; }
    // BoardFrame stands for the steps of a chain reaction, so one is reported as running
    // throughout.
    bool IsDuringChainReaction() const override { return true; }
    BubbleStateData* MoveBubble() const override { return nullptr; }
    quill::Microseconds ChainReactionDuration() const override { return quill::Microseconds{0}; }
    // IExplosionsActionsService
    quill::Event<void(const std::vector<BoardIndex>&)>& OnMatchOrBombExploded() override {
        return matchEvent;
    }
    // Like the match event above, this is a real event that services can connect to. No method of
    // the fixture raises either of them, so a test that wants the reaction has to raise it.
    quill::Event<void(BubbleStateData&)>& OnExplosion() override { return explosionEvent; }
    void ResetDataOnMoveFinished() override {}
    void CheckForExplosions() override {}
    // Keeps two records: checkQueue is emptied by each BoardFrame, while checked keeps every
    // index, repeats included, for the whole life of the fixture unless a test clears it.
    void AddIndexToCheck(BoardIndex index) override {
        checkQueue.push_back(index);
        checked.push_back(index);
    }
    bool TryExplodeBubbleInIndex(IndexExplosionData) override { return false; }
    void AddToExplosionsCounter(int) override {}
    void ExplodeCenterStuckBubbles() override {}
    // IExplosionsDataProvider
    int ExplosionsCountInThisMove() const override { return 0; }
    int TotalExplodedElementsAmount() const override { return 0; }
    int GetExplodedBubblesAmount(BubbleColor) const override { return 0; }
    int GetExplodedKeyBubblesAmount() const override { return 0; }
    std::map<std::string, int> GetTotalExplodedBubbles() const override { return {}; }
    // Returned by value, so a caller can walk the list while further indexes are being added.
    std::vector<BoardIndex> GetIndexesToCheckForExplosions() const override { return checkQueue; }
    // IUserShooterManager
    bool IsDuringShooting() const override { return false; }
    bool IsDuringBubbleSwitching() const override { return false; }
    bool IsDuringBubblesCreation() const override { return false; }
    bool OnPower() const override { return false; }
    quill::Node* BubblesContainer() const override { return nullptr; }
    glm::vec3 ShootingDirection() const override { return glm::vec3{0.0f, 1.0f, 0.0f}; }
    quillmoor::PcType PcType() const override { return quillmoor::PcType::NONE; }
    BubbleStateData* PreShotBubble() const override { return nullptr; }
    BubbleStateData* NextShotBubble() const override { return nullptr; }
    glm::vec2 PreShotBubblePosition() const override { return glm::vec2{0.0f}; }
    glm::vec2 NextBubblePosition() const override { return glm::vec2{0.0f}; }
    bool IsReadyToShot() const override { return false; }
    void Init(quillmoor::PcType) override {}
    void HandleUserTouch(ShootingAreaTouchType) override {}
    void SetIsPcOnPowerUp(bool) override {}
    void ToggleShouldAllowShooting(bool) override {}
    void ToggleShouldAllowBubbleSwitching(bool) override {}
    // IFreezeModeDataProvider
    bool IsOnFreezeMode() const override { return false; }
    bool IsDuringUnFreezeChainReaction() const override { return false; }
    // IBubblesFactory
    void StartLevel(const std::vector<BubbleSetupData>&) override {}
    // Completes with a null view and waits for nothing, so whatever awaits it goes on in the same
    // step.
    quill::Task<NormalBubbleView*> CreateUserShooterBubble() override { co_return nullptr; }
    NormalBubbleView* CreateUserShooterBubble(BubbleColor) override { return nullptr; }
    BubbleViewBase* CreateSpawnBubble(BoardIndex index) override {
        // Walks through spawnColours and starts over at the end: with YELLOW and PINK the portals
        // get yellow, pink, yellow. The list must not be empty, since its size is the divisor, and
        // the count runs on from one loaded board to the next.
        const BubbleColor colour = spawnColours[spawned++ % spawnColours.size()];
        // The view starts one cell above the portal, so a portal at (2, 4) gets its bubble at the
        // centre of (2, 5), from where it can fall in.
        const glm::vec2 above = Get<ICellsDataProvider>().BoardIndexToPosition(index + BoardIndex::Up);
        return &MakeBubble(BubbleType::NORMAL, colour, glm::vec3{above, 0.0f});
    }
    BombBubbleViewBase* CreateBombBubble(BoardIndex, BombType) override { return nullptr; }
    PowerUpBubbleViewBase* CreateUserShooterPowerUpBubble(quillmoor::PcType) override { return nullptr; }
    void AddBubble(BubbleViewBase&) override {}
    // IBubblesLifeCycleManager
    void SetBubbleLifeCycle(BubbleViewBase* bubble, BubbleLifeCycleType lifeCycle) override {
        // The state changes first, so AddBubble sees a bubble already marked BOARD. Other life
        // cycles change the state and nothing else. BOARD needs a loaded board, as cellsActions is
        // null before the first Load.
        bubble->StateData().LifeCycle = lifeCycle;
        if (lifeCycle == BubbleLifeCycleType::BOARD) {
            cellsActions->AddBubble(*bubble);
        }
    }

    LevelData level;
    // The scene of the latest Load, where MakeBubble puts its views.
    quill::Scene* scene = nullptr;
    std::optional<quill::Container> container;
    // Borrowed: the component belongs to the root node of the loaded board.
    CellsActionsService* cellsActions = nullptr;
    BoardGravitySettings gravitySettings;
    std::vector<BubbleColor> spawnColours{BubbleColor::YELLOW};
    std::size_t spawned = 0;
    int bubblesMade = 0;
    int boardsLoaded = 0;
    std::vector<BoardIndex> checkQueue;
    std::vector<BoardIndex> checked;
    std::vector<glm::vec2> leafFlights;
    std::vector<std::string> errors;
    quill::Event<void(const std::vector<BoardIndex>&)> matchEvent;
    quill::Event<void(BubbleStateData&)> explosionEvent;
    boost::uuids::random_generator ids;
};

} // namespace quillmoor::testing
