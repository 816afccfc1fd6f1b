#pragma once

#include "core/LevelText.h"
#include "engine/Engine.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "ingame/board/BoardComponents.h"
#include "ingame/board/bubbles/BubblesFactory.h"
#include "ingame/board/bubbles/BubblesPoolService.h"
#include "ingame/board/cells/BoardTilesBuilder.h"
#include "ingame/board/cells/CellsActionsService.h"
#include "ingame/board/cells/CellsDataService.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"
#include "ingame/board/generators/ISpawnedBubblesGeneratorActionsService.h"
#include "ingame/board/gravity/ICollectableLeafsActionsService.h"
#include "ingame/board/missionflights/IBoardToMissionA2BService.h"
#include "ingame/level/layout/IInGameLayoutManager.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/cameras/GameCamera.h"
#include "master/shell/input/HapticFeedbackService.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::testing {

/// One camera shake as the views asked for it.
struct ShakeRequest {
    float duration;
    float strength;
    int vibrato;
    float randomness;
    bool fadeOut;
};

/// The game's own bubble and cell templates, clips, animators and settings over the baked art, in a scene
/// of the real board data, factory, pool, life cycle and tiles builder; the generators, the audio and the
/// camera are stand-ins that note what they are asked. Cell (x, y) has its centre at ((x + 0.5) s,
/// (y + 0.5) s) for the cell size s given to `Load`. Loading a level builds its board and puts its start
/// bubbles on it through the factory, as the level set-up does.
class BoardViewsScene : public IInGameLayoutManager,
                        public IBoardToMissionA2BService,
                        public ICollectableLeafsActionsService,
                        public IAudioManager,
                        public IGameCamera,
                        public IBubbleStatesGeneratorActionService,
                        public IFallingBubblesPredictionService,
                        public ISpawnedBubblesGeneratorActionsService {
public:
    // Acts only when a container is still held. The fixtures' `TearDown` resets it after tearing
    // it down, so the services are not torn down a second time here.
    virtual ~BoardViewsScene() {
        if (container) {
            container->Teardown();
        }
    }

    /// The baked content that the build made, or nothing when the tests run without it.
    static std::optional<std::filesystem::path> BakedContent() {
        // Both conditions must hold: the variable is set and the folder has an `art` folder in it.
        // The `fonts` folder, which `Prepare` links as well, is not checked here.
        const char* baked = std::getenv("QUILL_CONTENT_DIR");
        if (baked == nullptr || !std::filesystem::exists(std::filesystem::path{baked} / "art")) {
            return std::nullopt;
        }
        return std::filesystem::path{baked};
    }

    /// Lays out `root` from the baked art and the content sources.
    static void Prepare(const std::filesystem::path& root, const std::filesystem::path& baked) {
        const std::filesystem::path sources{QUILL_SOURCE_CONTENT_DIR};
        std::filesystem::create_directories(root);
        // These are links, not copies, so nothing large is moved for each test. Creating a link
        // throws when the name is taken, so `root` must not hold these folders yet.
        std::filesystem::create_directory_symlink(baked / "art", root / "art");
        std::filesystem::create_directory_symlink(baked / "fonts", root / "fonts");
        for (const char* folder : {"clips", "templates", "settings", "animators", "sounds"}) {
            std::filesystem::create_directory_symlink(sources / folder, root / folder);
        }
    }

    /// Teaches the engine the board's components and sorting layers and keeps its error lines.
    void Register(quill::Engine& engine, quill::Log& log) {
        // `Load` works through these two pointers, so `Register` has to run first.
        boardEngine = &engine;
        boardLog = &log;
        quill::World& world = engine.GetWorld();
        RegisterBoardComponents(world.Components());
        RegisterBoardSortingLayers(world.EngineContainer().Resolve<quill::SortingLayers>());
        // Errors are collected from here on, during `Load` too, so a test that expects an empty
        // `errors` also covers the building of its board. Lines of other levels are ignored.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error) {
                errors.push_back(text);
            }
        });
    }

    /// Builds the board of a level grid (rows from the top) in a new scene with its own factory and pool.
    void Load(const std::string& grid, float cellSize = 1.0f) {
        // Set before any service is built, because `CellScaleMultiplier` hands this value to them.
        cellScale = cellSize;
        // Only the grid varies between tests; the header is the same for all. Rows run from the
        // top, so in ".G .P\n.B .Y\n" the G is cell (0, 1) and the B is cell (0, 0).
        level = ParseLevelText(
            "level: 1\npc: FIRE\ncolors: G P B Y\nmoves: 20\nmission: EXPLODE_ANY 5\ngrid:\n" + grid,
            "test.level");
        quill::World& world = boardEngine->GetWorld();
        scene = &world.CreateScene("BoardViews", nullptr);
        // The engine's container is the parent, so the board's own bindings stay in this one and
        // can be dropped with it while the engine runs on.
        container.emplace(*boardLog, &world.EngineContainer(), "BoardViews");
        quill::Container& in = *container;
        quill::Node& root = world.CreateNode("Board", nullptr, scene);
        world.CreateNode("Cells", &root);
        world.CreateNode("Bubbles", &root);
        // The components get the container while it is still empty. What they need from it is
        // bound further down, before `BuildAndInitialize`.
        cellsActions = &root.AddComponent<CellsActionsService>(in);
        // These names match the child nodes made just above; rename both together.
        cellsActions->Configure({"Cells", "Bubbles"});
        quill::Node& poolNode = world.CreateNode("Pool", &root);
        // Views given back to the pool are parked under this node, inactive.
        world.CreateNode("Idle", &poolNode);
        pool = &poolNode.AddComponent<BubblesPoolService>(in);
        pool->Configure({"Idle"});
        factory = &world.CreateNode("Factory", &root).AddComponent<BubblesFactory>(in);
        // `Load` prepares the builder but lays no tiles. A test that wants to see them calls
        // `BuildTiles` afterwards, as the render fixture does.
        quill::Node& tilesNode = world.CreateNode("Tiles", &root);
        world.CreateNode("Laid", &tilesNode);
        world.CreateNode("PlayArea", &tilesNode).AddComponent<quill::SpriteRenderer>();
        tiles = &tilesNode.AddComponent<BoardTilesBuilder>(in);
        tiles->Configure({"TileInner", "TileCorner", "TileInnerCorner", "TileSide", "Laid", "PlayArea"});

        in.BindInstance<ICellsActionsService>(*cellsActions);
        in.BindInstance(*pool);
        in.BindInstance<IBubblesFactory>(*factory);
        in.BindInstance<IBoardTilesBuilder>(*tiles);
        in.Bind<CellsDataService, ICellsDataProvider, ICellsDataSetter>();
        in.Bind<HapticFeedbackService, IHapticFeedbackService>();
        InstallBoardViews(in);
        // Binds the scene itself under all eight interfaces, so whichever service asks for one of
        // them reaches the recording methods below.
        in.BindInstance<IInGameLayoutManager, IBoardToMissionA2BService, ICollectableLeafsActionsService,
                        IAudioManager, IGameCamera, IBubbleStatesGeneratorActionService,
                        IFallingBubblesPredictionService, ISpawnedBubblesGeneratorActionsService>(*this);
        in.BuildAndInitialize();
        // The cells must exist before the start bubbles are put on them, and both steps need the
        // services that `BuildAndInitialize` has just readied.
        cellsActions->Init(level);
        std::vector<BubbleSetupData> startBubbles;
        for (const CellSetupState& cell : level.boardCellsStates) {
            // Cells without a bubble add nothing, so a level of empty cells starts with an empty
            // list.
            if (cell.HoldingBubble) {
                startBubbles.push_back(cell.BubbleState);
            }
        }
        factory->StartLevel(startBubbles);
    }

    template <class T>
    T& Get() {
        // Works only after `Load`, since there is no container before it.
        return container->Resolve<T>();
    }

    /// Runs frames until the task ends; false when it has not within `maxFrames`.
    int Plays(SoundNameType sound) const {
        // Counts from the start of the test, or from the last time the test cleared `played`; the
        // scene itself never clears it.
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    // IInGameLayoutManager
    void Init(const LevelData&) override {}
    // With the grid's corner at the origin, cell (0, 1) of size 1 has its centre at (0.5, 1.5),
    // which lets tests write positions as plain numbers.
    glm::vec3 GridLeftBottomWorldPosition() const override { return glm::vec3{0.0f}; }
    float CellScaleMultiplier() const override { return cellScale; }
    bool IsMouseOnBoardArea() const override { return false; }
    glm::vec4 GridAreaBordersPositions() const override { return glm::vec4{0.0f}; }
    // IBoardToMissionA2BService
    void PlayBubbleExplosionToMissionA2B(const BubbleStateData&) override {}
    void PlayLeafsCollectionToMissionA2B(glm::vec2) override {}
    // ICollectableLeafsActionsService
    quill::Event<void()>& OnLeafCollected() override { return leafCollected; }
    void NotifyLeafHasCollected() override {}
    // IAudioManager
    void Init() override {}
    // Notes just the name; the other arguments are dropped, and `Stop` takes nothing back out of
    // the list.
    void Play(SoundNameType soundName, bool, float, bool) override { played.push_back(soundName); }
    void Stop(SoundNameType, bool, float, bool) override {}
    void UpdateVolumeBySettings() override {}
    // IGameCamera
    quill::Camera* Camera() const override { return nullptr; }
    float OrthographicSize() const override { return 0.0f; }
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const override { return screen; }
    quill::Event<void()>& OnCameraShakePositionStart() override { return shakeStart; }
    quill::Event<void()>& OnCameraShakePositionEnd() override { return shakeEnd; }
    quill::TaskHandle<> ShakePositionAsync(float duration, float strength, int vibrato, float randomness,
                                           bool fadeOut, ShakeRandomnessMode) override {
        // Nothing shakes: the request is stored without its randomness mode, a default handle goes
        // back at once, and neither shake event is raised.
        shakes.push_back({duration, strength, vibrato, randomness, fadeOut});
        return {};
    }
    quill::TaskHandle<> ShakeRotationAsync(float, float, int, float, bool, ShakeRandomnessMode) override {
        return {};
    }
    // IBubbleStatesGeneratorActionService
    std::pair<BubbleSetupData, BoardIndex>
    GenerateSpawnedBubbleState(BoardIndex index, boost::uuids::uuid creationGuid) override {
        generatedGuids.push_back(creationGuid);
        // Tests queue the types they want in `spawnTypes`, and each call uses up one. Once the
        // queue is empty, the bubbles are NORMAL.
        const BubbleType type = spawnTypes.empty() ? BubbleType::NORMAL : spawnTypes.front();
        if (!spawnTypes.empty()) {
            spawnTypes.pop_front();
        }
        // The bubble starts one `Up` step from the spawn index and is sent to row 0 of the same
        // column: for spawn index (2, 5) the target is (2, 0). The colour is fixed to BLUE.
        return {
            BubbleSetupData{type, BubbleLifeCycleType::SPAWNING, index + BoardIndex::Up, BubbleColor::BLUE},
            BoardIndex{index.x, 0}};
    }
    quill::Task<BubbleSetupData> GenerateUserShooterBubbleState() override {
        // Waits one frame, so the result is not there when the call returns and callers have to
        // cope with a pending task.
        co_await quill::NextFrame();
        co_return BubbleSetupData{BubbleType::NORMAL, BubbleLifeCycleType::BIRDS, BoardIndex{0, 0},
                                  BubbleColor::PURPLE};
    }
    // ISpawnedBubblesGeneratorActionsService
    std::pair<BubbleSetupData, BoardIndex> GenerateBubbleState(BoardIndex spawnIndex,
                                                               boost::uuids::uuid creationGuid) override {
        return GenerateSpawnedBubbleState(spawnIndex, creationGuid);
    }
    void NotifyBubbleHasSpawned(BoardIndex spawnIndex, const BubbleStateData& state) override {
        // Compares addresses, not contents. The line ends in "same" only if the prediction service
        // was told first and about the very same state object, so `reports` shows both the order
        // and the identity.
        reports.push_back("generator " + spawnIndex.ToString() +
                          (&state == lastPredicted ? " same" : " other"));
    }
    // IFallingBubblesPredictionService
    BoardIndex PredictLandingTarget(BoardIndex dropIndex, bool, boost::uuids::uuid) override {
        return dropIndex;
    }
    WouldCauseMatchResults WouldCauseMatch(BubbleColor, BoardIndex) const override { return {}; }
    void NotifyBubbleHasSpawned(BoardIndex spawnIndex, BoardIndex landingIndex,
                                BubbleStateData& bubble) override {
        lastPredicted = &bubble;
        reports.push_back("prediction " + spawnIndex.ToString() + " lands " + landingIndex.ToString());
    }
    void CheckPredictionResults(bool) override {}

    quill::Engine* boardEngine = nullptr;
    quill::Log* boardLog = nullptr;
    LevelData level;
    float cellScale = 1.0f;
    quill::Scene* scene = nullptr;
    std::optional<quill::Container> container;
    // This pointer and the three after it are null until `Load` sets them. They point to
    // components on nodes of the scene and own nothing.
    CellsActionsService* cellsActions = nullptr;
    BubblesPoolService* pool = nullptr;
    BubblesFactory* factory = nullptr;
    BoardTilesBuilder* tiles = nullptr;
    std::vector<std::string> errors;
    std::vector<SoundNameType> played;
    std::vector<ShakeRequest> shakes;
    std::deque<BubbleType> spawnTypes;
    std::vector<boost::uuids::uuid> generatedGuids;
    std::vector<std::string> reports;
    const BubbleStateData* lastPredicted = nullptr;
    quill::Event<void()> leafCollected;
    quill::Event<void()> shakeStart;
    quill::Event<void()> shakeEnd;
};

/// The board views' scene on the headless platform, with a virtual clock of 10 ms frames.
class BoardViewsFixture : public ::testing::Test,
                          protected quill::testkit::EngineFixture,
                          public BoardViewsScene {
protected:
    void SetUp() override {
        const auto baked = BakedContent();
        if (!baked) {
            // The skip returns from `SetUp`, so the engine is not started and nothing is
            // registered. `TearDown` still runs, which is why it checks for a container first.
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        // The content links have to be in place before the engine starts on that folder.
        Prepare(contentRoot, *baked);
        Start();
        Register(*engine, log);
    }
    void TearDown() override {
        if (container) {
            container->Teardown();
            // Dropping the container here, after its teardown, leaves the scene's destructor
            // nothing to do.
            container.reset();
        }
    }

    /// Runs frames until the task ends; false when it has not within `maxFrames`.
    template <class T>
    bool RunUntilDone(const quill::Task<T>& task, int maxFrames = 500) {
        // The task is checked before each frame, so one that is already done costs no frame. The
        // default of 500 frames of 10 ms gives a task 5 s of game time.
        for (int frame = 0; frame < maxFrames && !task.IsDone(); ++frame) {
            Frame();
        }
        return task.IsDone();
    }
};

} // namespace quillmoor::testing
