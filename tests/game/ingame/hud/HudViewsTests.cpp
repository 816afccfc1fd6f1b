/*
 * Checks the top bar and the feedback label in a small scene built from the game's own templates,
 * with fakes standing in for the level's services. A test sets the fakes, calls Load, triggers a
 * flight or an update, and then reads node visibility, label text and target positions. Mission
 * numbers take two steps: the test changes the fake amounts, and the panel copies them only when a
 * held flight is landed. The fakes are fixture members bound by instance, so a test can go on
 * changing them after the scene is loaded.
 */
#include "../MissionFakes.h"
#include "QoServices/KitComponents.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/missionflights/BoardToMissionA2BService.h"
#include "ingame/level/hud/FeedbackLabelsManager.h"
#include "ingame/level/hud/HudComponents.h"
#include "ingame/level/hud/MissionPanelView.h"
#include "ingame/level/hud/RemainingMovesViewManager.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace testing;

/// Remaining amounts as the test sets them; the panel copies them when asked to.
class FakeMissionData final : public IMissionDataProvider {
public:
    int GetRemainingToRichMission(int missionIndex) const override {
        // An index outside the vector throws, and so does a negative one, because the cast turns
        // it into a huge number. A test must therefore give one amount for each mission element.
        return remaining.at(static_cast<std::size_t>(missionIndex));
    }
    bool IsMissionCompleted(int missionIndex) const override {
        return GetRemainingToRichMission(missionIndex) <= 0;
    }
    std::vector<int> remaining;
};

class FakeMoves final : public IMovesCounter {
public:
    // With 20 moves, none added and one started this gives 20 + 0 - 1 = 19. It neither stops at
    // zero nor looks at the infinite flag.
    int RemainingMovesCount() const override { return movesCount + added - started; }
    bool HasInfinityMoves() const override { return infinite; }
    int MovesCount() const override { return started; }
    // Moves already started or added stay counted; only the base number and the flag are replaced.
    void InitLimitedMoves(int count, bool isInfinityMoves) override {
        movesCount = count;
        infinite = isInfinityMoves;
    }
    void MoveStarted() override { ++started; }
    void AddMoves(int count) override { added += count; }
    int movesCount = 20;
    int started = 0;
    int added = 0;
    bool infinite = false;
};

class FakeState final : public IInGameStateProvider {
public:
    InGameStateType CurrentStateType() const override { return state; }
    // Flights and praise are expected in PLAYING, so a test touches this only to switch to the
    // party.
    InGameStateType state = InGameStateType::PLAYING;
};

/// Keeps every flight asked for in the air until the test lands it.
class HeldFlights final : public QoA2BService::IA2BService {
public:
    quill::TaskHandle<> PlayAsync(QoA2BService::A2BData data) override {
        // Both vectors grow together, so one index names a flight's data and its landed flag.
        // Flights are numbered from 0 in the order they were asked for, and the tests rely on that
        // order.
        flights.push_back(std::move(data));
        landed.push_back(false);
        return scope.Run(Fly(this, landed.size() - 1));
    }
    // The target is asked for its position at the time of this call, not when the flight began.
    glm::vec3 TargetOf(std::size_t flight) const { return flights.at(flight).Target.Get()->TargetPosition(); }

    std::vector<QoA2BService::A2BData> flights;
    std::vector<bool> landed;
    // Declared after the vectors, so it is destroyed before them; the waiting tasks it runs read
    // landed.
    quill::TaskScope scope;

private:
    // Takes the index, not a reference to the flag, because later flights make the vector grow and
    // may move its storage. The cast turns the proxy object that std::vector<bool> hands out into
    // a plain bool for the wait condition.
    static quill::Task<> Fly(HeldFlights* self, std::size_t flight) {
        co_await quill::WaitUntil([self, flight] { return static_cast<bool>(self->landed[flight]); });
    }
};

// A file that can't be opened gives an empty string and no error here, so a wrong path shows up
// only later, when the content is used.
std::string ReadSource(const std::string& relative) {
    std::ifstream in(std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The game's top bar and feedback label on a canvas of their own, over fakes of the level's services.
class HudViewsTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The order matters: content files are written first, then the engine starts, and the
    // components and the installer are registered before Load asks for the scene. Copying the
    // shipped templates and clips means that a node renamed there makes the lookups in these tests
    // fail.
    HudViewsTest() {
        for (const char* name : {"InGameTopBar", "InGameFeedbackLabel"}) {
            const std::string file = std::string{"templates/"} + name + ".json";
            WriteContent(file, ReadSource(file));
        }
        for (const char* clip : {"HudNumberPunch", "MissionCompletedPop", "FeedbackLabelPop"}) {
            const std::string file = std::string{"clips/"} + clip + ".json";
            WriteContent(file, ReadSource(file));
        }
        // The installer name must match the one registered below, and the node names Canvas,
        // TopBar and Feedback are the start of the paths the tests look up.
        WriteContent("scenes/Hud.json", R"({"installers": ["HudFakes"], "nodes": [
            {"name": "Camera", "position": [0, 0, -100], "components": [{"type": "Camera"}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [{"name": "TopBar", "template": "InGameTopBar"},
                          {"name": "Feedback", "template": "InGameFeedbackLabel"}]}]})");
        Start();
        // The scene draws without the baked art, so its missing pictures are no finding here.
        log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            if (level == quill::LogLevel::Error && text.find(": no sprite named ") == std::string::npos) {
                errors.push_back(text);
            }
        });
        quill::World& world = engine->GetWorld();
        RegisterKitComponents(world.Components());
        RegisterHudComponents(world.Components());
        // The sprites provider and the flight service are the real classes; the rest are fakes or
        // plain settings. One explosions fake is bound under two interfaces, so whoever asks for
        // either of them gets the same object.
        world.RegisterInstaller("HudFakes", [this](quill::Container& container, quill::Scene&) {
            container.BindInstance<IMissionDataProvider>(missionData);
            container.BindInstance<IMovesCounter>(moves);
            container.BindInstance<IExplosionsActionsService, IExplosionsDataProvider>(explosions);
            container.BindInstance<IInGameStateProvider>(state);
            container.BindInstance<ILevelDataProvider>(level);
            container.BindInstance<QoA2BService::IA2BService>(a2b);
            container.BindInstance(settings);
            container.Bind<BoardElementsSpritesProvider>();
            container.Bind<BoardToMissionA2BService, IBoardToMissionA2BService>();
        });
        // The three sizes differ (0.9, 0.5 and 0.7), so a flight that took the wrong one would
        // fail its comparison.
        settings.ExplosionToMissionDurationSeconds = 0.6f;
        settings.ExplosionToExplodeAnyMissionStartSize = {0.9f, 0.9f};
        settings.ExplosionToExplodeAnyMissionEndTargetSize = {0.5f, 0.5f};
        settings.LeafsToMissionStartSize = {0.7f, 0.7f};
    }

    /// Loads the scene for a mission whose elements have these remaining amounts, and sets the panel up.
    void Load(std::vector<MissionElementData> elements, std::vector<int> remaining) {
        // Position i in both lists stands for the same mission. The fakes are filled before the
        // scene loads and before Init, so the panel starts out with these numbers.
        level.level.mission.missionElements = std::move(elements);
        missionData.remaining = std::move(remaining);
        scene = &engine->GetWorld().LoadScene("Hud");
        panel = &scene->GetContainer().Resolve<IMissionPanelView>();
        flights = &scene->GetContainer().Resolve<IBoardToMissionA2BService>();
        panel->Init(level.level.mission);
        Frame();
    }

    // The path starts below TopBar and must name an existing node, because the result is
    // dereferenced at once.
    quill::Node& Node(const std::string& path) const { return *scene->Find("Canvas/TopBar/" + path); }
    // Takes the parents into account: a node that is switched on itself still counts as hidden
    // under an inactive slot.
    bool Shown(const std::string& path) const { return Node(path).IsActiveInHierarchy(); }
    // Corner 0 is the bottom-left one and corner 2 the top-right one, so their x values are the
    // panel's left and right edges.
    float PanelLeft() const { return panel->GetMissionRectCorners()[0].x; }
    float PanelRight() const { return panel->GetMissionRectCorners()[2].x; }
    float PanelMiddle() const { return (PanelLeft() + PanelRight()) / 2; }
    std::string Text(const std::string& path) const {
        return Node(path).GetComponent<quill::Label>()->Text();
    }

    // Sets the flag and runs one frame, in which the waiting task can see it and whatever follows
    // the flight can run. An index that was never asked for throws.
    void Land(std::size_t flight) {
        a2b.landed.at(flight) = true;
        Frame();
    }
    static BubbleStateData Bubble(BubbleType type, BubbleColor color) {
        BubbleStateData bubble;
        bubble.Type = type;
        bubble.Color = color;
        // The flight tests expect this x and y as the start of the flight; z is dropped there.
        bubble.Position = {1.5f, -2.0f, 0.0f};
        return bubble;
    }

    FakeMissionData missionData;
    FakeMoves moves;
    FakeExplosions explosions;
    FakeState state;
    FakeLevel level;
    HeldFlights a2b;
    A2BViewSettings settings;
    std::vector<std::string> errors;
    // This pointer and the two after it are null until Load sets them, so a test calls Load before
    // it uses the helpers that go through them.
    quill::Scene* scene = nullptr;
    IMissionPanelView* panel = nullptr;
    IBoardToMissionA2BService* flights = nullptr;
};

TEST_F(HudViewsTest, OneColourElementFillsTheFirstSlotInTheMiddleAndHidesTheEmptyOnes) {
    Load({Color(BubbleColor::PINK, 14)}, {14});
    EXPECT_TRUE(Shown("MissionPanel/Elements/Slot0/Active"));
    EXPECT_FALSE(Shown("MissionPanel/Elements/Slot0/Inactive"));
    EXPECT_EQ(Text("MissionPanel/Elements/Slot0/Active/Count"), "14");
    EXPECT_FALSE(Shown("MissionPanel/Elements/Slot0/Active/Done"));
    for (const char* slot : {"Slot1", "Slot2"}) {
        const quill::Node& empty = Node(std::string{"MissionPanel/Elements/"} + slot);
        EXPECT_FALSE(empty.IsActiveInHierarchy()) << slot;
        // Asks for the node's own switch, since its parent slot is off and Shown would report
        // false either way.
        EXPECT_TRUE(empty.Find("Inactive")->IsActiveSelf()) << slot << " is an empty slot, hidden";
    }
    EXPECT_NEAR(Node("MissionPanel/Elements/Slot0").WorldPosition().x, PanelMiddle(), 1e-4f);
    EXPECT_FALSE(Shown("MissionPanel/ExplodeAny"));
    EXPECT_EQ(panel->GetShownRemainingForMission(0), 14);
    // The flight target is the icon itself, not the middle of the slot, so flights follow the icon
    // if the template moves it.
    EXPECT_EQ(panel->GetMissionA2BTargetPosition(0),
              glm::vec2{Node("MissionPanel/Elements/Slot0/Active/Icon").WorldPosition()});

    // The avatar's corners run bottom-left, top-left, top-right, bottom-right.
    const RectCorners avatar = panel->GetPcAvatarRectCorners();
    EXPECT_LT(avatar[0].x, avatar[2].x);
    EXPECT_LT(avatar[0].y, avatar[1].y);
    EXPECT_EQ(avatar[1].y, avatar[2].y);
    EXPECT_EQ(avatar[3].x, avatar[2].x);
    EXPECT_GT(avatar[0].x, panel->GetMissionRectCorners()[2].x)
        << "the avatar sits right of the mission panel";
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

// With an explode-any element the colour slots are hidden as a whole, so the green mission has no
// visible place of its own and its flight shares the explode-any target. Each flight still updates
// its own mission.
TEST_F(HudViewsTest, AGreenBubbleFliesToItsColourAndToExplodeAnyAndTheNumberChangesWhenItLands) {
    Load({Color(BubbleColor::GREEN, 5), MissionElementData{MissionElementType::EXPLODE_ANY, 10}}, {5, 10});
    EXPECT_TRUE(Shown("MissionPanel/ExplodeAny"));
    EXPECT_FALSE(Shown("MissionPanel/Elements"));
    EXPECT_EQ(Text("MissionPanel/ExplodeAny/Count"), "10");

    // Stands for what the explosion does to the real data: one less for green and one less for
    // explode-any, before either flight lands.
    missionData.remaining = {4, 9};
    flights->PlayBubbleExplosionToMissionA2B(Bubble(BubbleType::NORMAL, BubbleColor::GREEN));
    ASSERT_EQ(a2b.flights.size(), 2u);
    const glm::vec3 explodeAny = Node("MissionPanel/ExplodeAny/Target").WorldPosition();
    for (std::size_t i = 0; i < 2; ++i) {
        const QoA2BService::A2BData& flight = a2b.flights[i];
        EXPECT_EQ(a2b.TargetOf(i), glm::vec3(glm::vec2{explodeAny}, 0.0f))
            << "every flight lands on explode-any";
        EXPECT_EQ(flight.StartWorldPosition, glm::vec2(1.5f, -2.0f));
        EXPECT_EQ(flight.Amount, 1);
        EXPECT_EQ(flight.Size, settings.ExplosionToExplodeAnyMissionStartSize);
        EXPECT_EQ(flight.TargetSize, settings.ExplosionToExplodeAnyMissionEndTargetSize);
        EXPECT_EQ(flight.DurationSec, 0.6f);
        EXPECT_TRUE(flight.ShouldJump);
        EXPECT_EQ(flight.EffectType, QoA2BService::A2BEffectType::BUBBLE_MOVE_FAST);
    }
    Frames(3);
    EXPECT_EQ(panel->GetShownRemainingForMission(1), 10) << "nothing changes before the flight lands";
    // Landing the second flight first tells the two apart: explode-any drops from 10 to 9 while
    // green still shows 5, although its amount is already 4.
    Land(1);
    EXPECT_EQ(panel->GetShownRemainingForMission(1), 9);
    EXPECT_EQ(panel->GetShownRemainingForMission(0), 5);
    Land(0);
    EXPECT_EQ(panel->GetShownRemainingForMission(0), 4);

    flights->PlayBubbleExplosionToMissionA2B(Bubble(BubbleType::NORMAL, BubbleColor::PINK));
    EXPECT_EQ(a2b.flights.size(), 3u) << "a pink bubble counts only for explode-any";
}

// When two elements want the same colour, the later one is fed first. Here the second blue needs 1
// and the first needs 3, so flights go to index 1 until the panel shows it as done, and then to
// index 0.
TEST_F(HudViewsTest, EachTypeFeedsItsLastOpenElementUntilItShowsAsDone) {
    Load({Color(BubbleColor::BLUE, 3), Color(BubbleColor::BLUE, 1),
          MissionElementData{MissionElementType::EXPLODE_KEY_BUBBLE, 2}},
         {3, 1, 2});
    const BubbleStateData blue = Bubble(BubbleType::NORMAL, BubbleColor::BLUE);
    flights->PlayBubbleExplosionToMissionA2B(blue);
    ASSERT_EQ(a2b.flights.size(), 1u);
    EXPECT_EQ(glm::vec2{a2b.TargetOf(0)}, panel->GetMissionA2BTargetPosition(1)) << "the later blue element";

    // Nothing has landed yet, so the flight already in the air is not counted against the one
    // bubble still wanted, and a second one goes to the same place.
    flights->PlayBubbleExplosionToMissionA2B(blue);
    EXPECT_EQ(glm::vec2{a2b.TargetOf(1)}, panel->GetMissionA2BTargetPosition(1)) << "it still shows 1";

    // Flight 0 aims at element 1, so landing it copies the 0 there and swaps the count for the
    // done mark. Flight 1 stays in the air.
    missionData.remaining = {2, 0, 2};
    Land(0);
    EXPECT_TRUE(panel->GetIsMissionShownAsCompleted(1));
    EXPECT_FALSE(Shown("MissionPanel/Elements/Slot1/Active/Count"));
    EXPECT_TRUE(Shown("MissionPanel/Elements/Slot1/Active/Done"));
    flights->PlayBubbleExplosionToMissionA2B(blue);
    EXPECT_EQ(glm::vec2{a2b.TargetOf(2)}, panel->GetMissionA2BTargetPosition(0)) << "then the earlier one";

    flights->PlayBubbleExplosionToMissionA2B(Bubble(BubbleType::KEY, BubbleColor::NA));
    ASSERT_EQ(a2b.flights.size(), 4u) << "a key flies to the key element only";
    EXPECT_EQ(glm::vec2{a2b.TargetOf(3)}, panel->GetMissionA2BTargetPosition(2));

    flights->PlayLeafsCollectionToMissionA2B({0.0f, 0.0f});
    EXPECT_EQ(a2b.flights.size(), 4u) << "no leaf mission, no leaf flight";

    // The first blue element is still open, so only the state can hold this flight back.
    state.state = InGameStateType::WIN_PARTY;
    flights->PlayBubbleExplosionToMissionA2B(blue);
    EXPECT_EQ(a2b.flights.size(), 4u) << "nothing flies during the party";
}

// The leaf element is the second one, so both the target and the number that changes on landing
// must be those of index 1, while the blue element plays no part.
TEST_F(HudViewsTest, ALeafFliesFromItsCellToTheLeafElement) {
    Load({Color(BubbleColor::BLUE, 3), MissionElementData{MissionElementType::COLLECT_LEAFS, 2}}, {3, 2});
    const float left = Node("MissionPanel/Elements/Slot0").WorldPosition().x;
    const float right = Node("MissionPanel/Elements/Slot1").WorldPosition().x;
    EXPECT_NEAR((left + right) / 2, PanelMiddle(), 1e-4f) << "two goals stand side by side about the middle";
    // A sixth of the panel's width is a lower bound, not the exact spacing, so the template can
    // shift the slots a little.
    EXPECT_GT(right - left, (PanelRight() - PanelLeft()) / 6) << "apart";
    flights->PlayLeafsCollectionToMissionA2B({-2.0f, 1.0f});
    ASSERT_EQ(a2b.flights.size(), 1u);
    EXPECT_EQ(a2b.flights[0].StartWorldPosition, glm::vec2(-2.0f, 1.0f));
    EXPECT_EQ(a2b.flights[0].Size, settings.LeafsToMissionStartSize);
    EXPECT_EQ(glm::vec2{a2b.TargetOf(0)}, panel->GetMissionA2BTargetPosition(1));
    missionData.remaining = {3, 1};
    Land(0);
    EXPECT_EQ(Text("MissionPanel/Elements/Slot1/Active/Count"), "1");
}

// With one element only index 0 is valid. Index 1 is the first one past the end and 4 is well
// beyond it. The whole error list is compared, so each bad call must log exactly once and loading
// must log nothing.
TEST_F(HudViewsTest, AnUnknownIndexIsLoggedAndReadsAsNothing) {
    Load({Color(BubbleColor::BLUE, 3)}, {3});
    panel->UpdateMissionVisualProgress(1);
    EXPECT_EQ(panel->GetShownRemainingForMission(4), 0);
    EXPECT_EQ(errors, (std::vector<std::string>{"missionElements count is not valid: 1",
                                                "Failed to find mission index : 4"}));
}

TEST_F(HudViewsTest, AMoveOfFourGroupsIsPraisedForAMomentAndLessIsNot) {
    Load({Color(BubbleColor::BLUE, 3)}, {3});
    auto& feedback = scene->GetContainer().Resolve<IFeedbackLabelsManager>();
    quill::Node& ribbon = *scene->Find("Canvas/Feedback/Ribbon");
    auto groups = [this](int count) {
        for (int i = 0; i < count; ++i) {
            // Each signal counts as one group, even with an empty list of cells.
            explosions.onGroup(std::vector<BoardIndex>{});
        }
    };

    groups(3);
    feedback.ShowFeedback();
    EXPECT_FALSE(ribbon.IsActiveSelf()) << "three groups";
    // The counter carries on from the three groups before: 3 + 1 = 4, the first count that earns
    // praise.
    groups(1);
    feedback.ShowFeedback();
    ASSERT_TRUE(ribbon.IsActiveSelf());
    EXPECT_EQ(scene->Find("Canvas/Feedback/Ribbon/Label")->GetComponent<quill::Label>()->Text(), "Nice");
    // The two waits lie either side of the 1.45 s limit: 1400 ms is still inside it, and 1400 + 60
    // = 1460 ms is just past it.
    RunFor(quill::Milliseconds{1400});
    EXPECT_TRUE(ribbon.IsActiveSelf());
    RunFor(quill::Milliseconds{60});
    EXPECT_FALSE(ribbon.IsActiveSelf()) << "gone after 1.45 s";

    // Were the four groups still counted, two more would make six and show the ribbon.
    feedback.ResetExplosionsCounter();
    groups(2);
    feedback.ShowFeedback();
    EXPECT_FALSE(ribbon.IsActiveSelf()) << "the counter starts again";

    state.state = InGameStateType::WIN_PARTY;
    // Five groups would be enough for praise on their own, so it is the state that keeps the
    // ribbon hidden.
    groups(5);
    feedback.ShowFeedback();
    EXPECT_FALSE(ribbon.IsActiveSelf()) << "not during the party";
}

// The cases sit on both sides of each step: 3 gives nothing, 4, 5 and 6 each bring a new label,
// and 40 shows that the top label has no upper limit.
TEST(FeedbackLabelTypeTest, GroupsToPraise) {
    const std::pair<int, FeedbackLabelType> cases[] = {
        {0, FeedbackLabelType::NONE},  {3, FeedbackLabelType::NONE},    {4, FeedbackLabelType::NICE},
        {5, FeedbackLabelType::GREAT}, {6, FeedbackLabelType::AMAZING}, {40, FeedbackLabelType::AMAZING}};
    for (const auto& [groups, type] : cases) {
        EXPECT_EQ(FeedbackLabelsManager::LabelTypeFor(groups), type) << groups;
    }
    EXPECT_EQ(FeedbackLabelsManager::LabelText(FeedbackLabelType::NICE), "Nice");
    EXPECT_EQ(FeedbackLabelsManager::LabelText(FeedbackLabelType::GREAT), "Great");
    EXPECT_EQ(FeedbackLabelsManager::LabelText(FeedbackLabelType::AMAZING), "Amazing");
}

TEST_F(HudViewsTest, TheMovesPanelCountsDownOrShowsInfinity) {
    // Set before Load, because the label must read 20 without any update call.
    moves.InitLimitedMoves(20, false);
    Load({Color(BubbleColor::BLUE, 3)}, {3});
    auto& view = scene->GetContainer().Resolve<IRemainingMovesViewManager>();
    EXPECT_EQ(Text("MovesPanel/Count"), "20");
    EXPECT_FALSE(Shown("MovesPanel/Infinity"));
    moves.MoveStarted();
    view.UpdateRemainingMovesCount();
    EXPECT_EQ(Text("MovesPanel/Count"), "19");
    // The forced number is shown as given and needs no match in the counter, which still stands at
    // 19.
    view.ForceSetRemainingMovesCount(4);
    EXPECT_EQ(Text("MovesPanel/Count"), "4");
}

TEST_F(HudViewsTest, InfiniteMovesShowTheSignAndNeverTouchTheNumber) {
    moves.InitLimitedMoves(20, true);
    Load({Color(BubbleColor::BLUE, 3)}, {3});
    auto& view = scene->GetContainer().Resolve<IRemainingMovesViewManager>();
    EXPECT_TRUE(Shown("MovesPanel/Infinity"));
    EXPECT_FALSE(Shown("MovesPanel/Count"));
    // The label's text can be read while it is hidden. The counter does go down below, so an
    // update that ignored the infinite flag would change this text.
    const std::string before = Text("MovesPanel/Count");
    moves.MoveStarted();
    view.UpdateRemainingMovesCount();
    view.ForceSetRemainingMovesCount(3);
    EXPECT_EQ(Text("MovesPanel/Count"), before);
}

} // namespace
} // namespace quillmoor
