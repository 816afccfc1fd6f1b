/*
 * Drives the portal bubble generator with the real landing prediction, a text board and a seeded
 * random source, and checks the type and colour it picks. The helper struct owns the level,
 * mission, settings and random objects and binds them into the container on first use, so a test
 * can adjust them before and between calls. Generating a bubble and reporting it as made are
 * separate steps: tests that call only the first leave a portal's history as it was, while Spawn
 * does both and moves it on. Neither puts a bubble on the board; a test that needs one there
 * places it itself.
 */
#include "engine/core/Random.h"
#include "game/ingame/explosions/TextBoard.h"
#include "ingame/board/generators/FallingBubblesPredictionService.h"
#include "ingame/board/generators/SpawnedBubblesGeneratorActionsService.h"

#include <algorithm>
#include <map>

namespace quillmoor::testing {
namespace {

class FakeLevel final : public ILevelDataProvider {
public:
    const LevelData* CurrentLevelData() const override { return &level; }
    LevelData level;
};

class FakeMissions final : public IMissionDataProvider {
public:
    int GetRemainingToRichMission(int missionIndex) const override {
        // `at` throws for a mission without an entry. Completion is worked out from the same
        // number, so the two answers cannot disagree.
        return remaining.at(static_cast<std::size_t>(missionIndex));
    }
    bool IsMissionCompleted(int missionIndex) const override {
        return GetRemainingToRichMission(missionIndex) == 0;
    }
    std::vector<int> remaining;
};

MissionElementData ColorMission(BubbleColor color, int amount) {
    MissionElementData element;
    element.type = MissionElementType::EXPLODE_COLOR;
    element.color = color;
    element.amount = amount;
    return element;
}

/// The portal generator over a text board, with the real landing prediction and a seeded random source.
struct Generator {
    Generator(const std::vector<std::string>& rows, std::vector<BubbleColor> colors,
              std::vector<MissionElementData> missions = {})
        : board(rows) {
        level.level.AllowedBubbleColors = std::move(colors);
        level.level.mission.missionElements = std::move(missions);
        for (const MissionElementData& element : level.level.mission.missionElements) {
            // Each mission starts with its full amount outstanding. A test may overwrite the list
            // to show progress, but its indexes must stay in step with missionElements. `this->`
            // is needed because the constructor's parameter has the same name.
            this->missions.remaining.push_back(element.amount);
        }
        // One in one always permits a colour to follow itself once, and 0.3 of ten wanted keys
        // allows three on the board at a time.
        settings.AllowSameColorFromSamePortalEachSpawnsChances = 1;
        settings.FlowersPercentageToBeInBoard = 0.3f;
    }

    ISpawnedBubblesGeneratorActionsService& operator*() {
        // Binding happens once, on first use. The objects are bound as instances, so later changes
        // to them are seen too: one test raises the repeat chance between two rounds of draws.
        if (!board.container.IsBuilt()) {
            board.container.BindInstance<ILevelDataProvider>(level);
            board.container.BindInstance<IMissionDataProvider>(missions);
            board.container.BindInstance(settings);
            board.container.BindInstance(random);
            board.container.Bind<FallingBubblesPredictionService, IFallingBubblesPredictionService>();
            board.container
                .Bind<SpawnedBubblesGeneratorActionsService, ISpawnedBubblesGeneratorActionsService>();
            board.container.BuildAndInitialize();
        }
        return board.container.Resolve<ISpawnedBubblesGeneratorActionsService>();
    }

    /// Generates a bubble and reports it made, as the bubble factory does.
    BubbleSetupData Spawn(BoardIndex portal) {
        // `first` is the bubble's setup; the predicted landing cell in `second` is not needed
        // here. Without the report that follows, the waits between keys and the repeat rule would
        // not advance.
        const BubbleSetupData setup = (**this).GenerateBubbleState(portal, NextGuid()).first;
        BubbleStateData made;
        made.Type = setup.type;
        made.Color = setup.color;
        (**this).NotifyBubbleHasSpawned(portal, made);
        return setup;
    }

    /// How often each colour comes out of `draws` generations at a portal that has made nothing yet.
    std::map<BubbleColor, int> FreshPortalColors(int draws) {
        std::map<BubbleColor, int> counts;
        for (int i = 0; i < draws; ++i) {
            // Each draw uses another portal, from (100, 100) on and far outside the small boards,
            // so neither a repeat nor a neighbouring bubble influences the colour.
            ++counts[(**this).GenerateBubbleState({100 + i, 100}, NextGuid()).first.color];
        }
        return counts;
    }

    boost::uuids::uuid NextGuid() {
        boost::uuids::uuid guid{};
        // The counter's bytes give each call an id of its own. Recording an id twice logs an
        // error, which would upset a test that counts errors.
        const int n = ++guids;
        std::copy_n(reinterpret_cast<const std::uint8_t*>(&n), sizeof n, guid.data);
        return guid;
    }

    TextBoardContainer board;
    FakeLevel level;
    FakeMissions missions;
    BubblesGenerateSettings settings;
    quill::Random random{7};
    int guids = 0;
};

const std::vector<std::string> OPEN_COLUMN{".- .- .-", ".- .- .-", ".- .- .-"};
constexpr int MANY = 200;

TEST(SpawnedBubblesGenerator, MakesANormalBubbleAboveThePortalThatLandsWherePredicted) {
    // NA sits among the allowed colours and must not be drawn. The portal at (1, 2) starts its
    // bubble one cell higher, at (1, 3), and G at (1, 0) stops it at (1, 1).
    Generator generator{{".- .- .-", ".- .- .-", ".- .G .-"},
                        {BubbleColor::PINK, BubbleColor::NA, BubbleColor::BLUE}};
    const auto [setup, landing] = (*generator).GenerateBubbleState({1, 2}, generator.NextGuid());
    EXPECT_EQ(setup.type, BubbleType::NORMAL);
    EXPECT_EQ(setup.lifeCycle, BubbleLifeCycleType::SPAWNING);
    EXPECT_EQ(setup.startPositionOnGrid, (BoardIndex{1, 3}));
    EXPECT_EQ(landing, (BoardIndex{1, 1}));
    for (int i = 0; i < MANY; ++i) {
        const BubbleSetupData spawned = generator.Spawn({i % 3, 2});
        ASSERT_EQ(spawned.type, BubbleType::NORMAL) << "no key mission, no keys";
        ASSERT_TRUE(spawned.color == BubbleColor::PINK || spawned.color == BubbleColor::BLUE) << i;
    }
}

TEST(SpawnedBubblesGenerator, KeysComeWhileTheMissionIsShortOfThemAndAfterTheWait) {
    // Ten keys wanted, so at most three on the board; five other bubbles between two keys.
    Generator generator{{".- .- .- .- .- .- .- .- .-"},
                        {BubbleColor::GREEN, BubbleColor::PINK, BubbleColor::BLUE},
                        {MissionElementData{MissionElementType::EXPLODE_KEY_BUBBLE, 10}}};
    generator.settings.BubblesToWaitBeforeSpawnFlower = 5;
    std::vector<int> keySpawns;
    int keysPlaced = 0;
    for (int spawn = 0; spawn < 40; ++spawn) {
        const BubbleSetupData setup = generator.Spawn({spawn % 2, 0});
        if (setup.type == BubbleType::KEY) {
            EXPECT_EQ(setup.color, BubbleColor::NA);
            keySpawns.push_back(spawn);
            // Spawn leaves the board untouched, so the key is placed by hand to count against the
            // limit of three.
            generator.board.board.Place({keysPlaced++, 0}, 'K');
        }
    }
    // Spawns 0 to 4 are the five bubbles of the first wait, 5 is a key, 6 to 10 wait again, and so
    // on. The key at 17 is the third, and the limit then blocks spawns 18 to 39.
    EXPECT_EQ(keySpawns, (std::vector<int>{5, 11, 17}));

    // One key fewer on the board lets the next one come.
    generator.board.board.Remove({0, 0});
    // The wait has long passed by now, so the freed place is filled by the very next spawn.
    EXPECT_EQ(generator.Spawn({0, 0}).type, BubbleType::KEY);
}

TEST(SpawnedBubblesGenerator, NoKeyWhileTheBoardHoldsAsManyAsTheMissionStillNeeds) {
    Generator generator{{".K .- .-"},
                        {BubbleColor::GREEN, BubbleColor::PINK},
                        {MissionElementData{MissionElementType::EXPLODE_KEY_BUBBLE, 10}}};
    // One key outstanding and one on the board: no more are needed, although 0.3 of ten would
    // allow three. With two outstanding, further down, the next spawn is a key.
    generator.missions.remaining = {1};
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(generator.Spawn({1, 0}).type, BubbleType::NORMAL);
    }
    generator.missions.remaining = {2};
    EXPECT_EQ(generator.Spawn({1, 0}).type, BubbleType::KEY);
}

TEST(SpawnedBubblesGenerator, APortalThatJustMadeAKeyWaitsWhileAnotherMayMakeOne) {
    Generator generator{{".- .- .- .- .-"},
                        {BubbleColor::GREEN, BubbleColor::PINK},
                        {MissionElementData{MissionElementType::EXPLODE_KEY_BUBBLE, 20}}};
    // This wait is counted per portal. After its key, `a` makes two normal bubbles, with the key
    // of `b` in between changing nothing, and then may make a key again.
    generator.settings.BubblesToWaitBeforeSpawnFlowerFromTheSameIndex = 2;
    const BoardIndex a{0, 0};
    const BoardIndex b{1, 0};
    EXPECT_EQ(generator.Spawn(a).type, BubbleType::KEY);
    EXPECT_EQ(generator.Spawn(a).type, BubbleType::NORMAL);
    EXPECT_EQ(generator.Spawn(b).type, BubbleType::KEY);
    EXPECT_EQ(generator.Spawn(a).type, BubbleType::NORMAL);
    EXPECT_EQ(generator.Spawn(a).type, BubbleType::KEY);
}

TEST(SpawnedBubblesGenerator, APortalNeverMakesAColourAThirdTimeInARow) {
    Generator generator{OPEN_COLUMN, {BubbleColor::GREEN, BubbleColor::PINK, BubbleColor::BLUE}};
    // Takes the extra weight of rare colours out of the draw, which leaves the repeat rule as the
    // thing that keeps PINK away.
    generator.settings.MissingWeightMultiplier = 0.0f;
    BubbleStateData pink;
    pink.Color = BubbleColor::PINK;
    (*generator).NotifyBubbleHasSpawned({1, 2}, pink);
    (*generator).NotifyBubbleHasSpawned({1, 2}, pink);
    std::map<BubbleColor, int> counts;
    for (int i = 0; i < MANY; ++i) {
        // Nothing is reported here, so the portal's last two bubbles stay PINK for all 200 draws.
        ++counts[(*generator).GenerateBubbleState({1, 2}, generator.NextGuid()).first.color];
    }
    EXPECT_EQ(counts[BubbleColor::PINK], 0);
    EXPECT_GT(counts[BubbleColor::GREEN], 0);
    EXPECT_GT(counts[BubbleColor::BLUE], 0);
}

TEST(SpawnedBubblesGenerator, ASecondRepeatNeedsTheSameColourChance) {
    Generator generator{OPEN_COLUMN, {BubbleColor::GREEN, BubbleColor::PINK}};
    BubbleStateData pink;
    pink.Color = BubbleColor::PINK;
    (*generator).NotifyBubbleHasSpawned({1, 2}, pink);
    const auto pinks = [&] {
        int count = 0;
        for (int i = 0; i < MANY; ++i) {
            count += (*generator).GenerateBubbleState({1, 2}, generator.NextGuid()).first.color ==
                     BubbleColor::PINK;
        }
        return count;
    };
    // A chance of one in one always allows the repeat: PINK is as likely as GREEN.
    EXPECT_GT(pinks(), MANY / 3);
    // At one in a million the repeat practically never comes up, and the fixed seed keeps the
    // draws repeatable. The round before expected more than 200 / 3 = 66 pinks, where an even
    // choice gives about 100.
    generator.settings.AllowSameColorFromSamePortalEachSpawnsChances = 1'000'000;
    EXPECT_EQ(pinks(), 0);
}

TEST(SpawnedBubblesGenerator, AColourThatWouldCompleteAMatchWhereTheBubbleLandsIsAvoided) {
    // Dropped into the middle column, the bubble lands between two BLUE bubbles.
    Generator generator{{".- .- .-", ".- .- .-", ".B .- .B"},
                        {BubbleColor::BLUE, BubbleColor::GREEN, BubbleColor::PINK}};
    std::map<BubbleColor, int> made;
    for (int i = 0; i < MANY; ++i) {
        ++made[(*generator).GenerateBubbleState({1, 2}, generator.NextGuid()).first.color];
    }
    // From (1, 2) the bubble falls to (1, 0), where the blue bubbles at (0, 0) and (2, 0) would
    // both touch it.
    EXPECT_EQ(made[BubbleColor::BLUE], 0);
    EXPECT_GT(made[BubbleColor::GREEN], 0);
    EXPECT_GT(made[BubbleColor::PINK], 0);
}

TEST(SpawnedBubblesGenerator, ColoursRareOnTheBoardAndMissionColoursAreFavoured) {
    Generator rare{{".G .G .G .G .G .G .P .-"}, {BubbleColor::GREEN, BubbleColor::PINK, BubbleColor::BLUE}};
    rare.settings.MissingWeightMultiplier = 4.0f;
    // Pool: GREEN once, as the commonest gets no extra copy; PINK and BLUE, the rarest, 1 + 4 times each.
    auto counts = rare.FreshPortalColors(MANY * 2);
    // Of the 11 entries in the pool GREEN has one and BLUE five, so 400 draws give about 36 and
    // 182. Three times 36 is 108, which leaves room for chance.
    EXPECT_LT(counts[BubbleColor::GREEN] * 3, counts[BubbleColor::BLUE]);
    EXPECT_LT(counts[BubbleColor::GREEN] * 3, counts[BubbleColor::PINK]);

    // A completed colour mission still weighs.
    Generator mission{
        {".- .-"}, {BubbleColor::GREEN, BubbleColor::PINK}, {ColorMission(BubbleColor::PINK, 5)}};
    // Replaces the 5 that the constructor took from the mission's amount, which makes the mission
    // completed.
    mission.missions.remaining = {0};
    mission.settings.SpawnMissionBubbleWeight = 18.0f;
    counts = mission.FreshPortalColors(MANY);
    // More than 160 of 200, well above the 100 or so of an even draw between two colours.
    EXPECT_GT(counts[BubbleColor::PINK], MANY * 8 / 10);
}

TEST(SpawnedBubblesGenerator, AColourStandingOnTheBoardCanBeMadeThoughTheLevelDoesNotAllowIt) {
    Generator generator{{".O .- .-"}, {BubbleColor::GREEN, BubbleColor::PINK}};
    generator.settings.MissingWeightMultiplier = 2.0f;
    // ORANGE is not in the level's list, so only the bubble at (0, 0) can bring it into the draw.
    EXPECT_GT(generator.FreshPortalColors(MANY)[BubbleColor::ORANGE], 0);
}

TEST(SpawnedBubblesGenerator, ALevelWithoutColoursMakesGreenAndSaysSo) {
    // NA is not a colour to draw, so the list counts as empty. GREEN is the fallback, and the
    // single spawn logs a single error.
    Generator generator{OPEN_COLUMN, {BubbleColor::NA}};
    EXPECT_EQ(generator.Spawn({1, 2}).color, BubbleColor::GREEN);
    EXPECT_EQ(generator.board.errors.size(), 1u);
}

} // namespace
} // namespace quillmoor::testing
