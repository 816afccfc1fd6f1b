/*
 * Checks the stored form of the player's state and a few rules of its sections. The document tests
 * need no container: they turn a UserState into a document with ToStoredDocument, or fill one from
 * a document through Read, always starting from the defaults for a fixed moment. The section tests
 * use the shared sections of a built container, without starting the cloud, so nothing loaded can
 * replace the defaults.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/userstate/UserState.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using quill::DataValue;

// A fixed moment, 29 December 2026 at 18:50 UTC, so that the stamps in the expected documents do
// not depend on the day the tests run.
const std::chrono::system_clock::time_point NEW_YEAR =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 29} + std::chrono::hours{18} +
    std::chrono::minutes{50};

// The state is filled with defaults first and the document is read over it, so a field the
// document lacks keeps its default.
UserState Read(const DataValue& document) {
    UserState state{NEW_YEAR};
    quill::ReadData(document, state, quill::DataPath{"users_data/player-1", {}}, STORED_DOCUMENT_READ);
    return state;
}

TEST(UserStateDocumentTest, FieldsAreTheSectionsStateIdsAndValuesUseTheStoredEncodings) {
    UserState state{NEW_YEAR};
    state.InventoryUserState.Skus = {AmountedSku{SkuType::LINE_BOOST, 3.0f}};
    state.TutorialUserState.FinishedTutorials = {TutorialType::DRAG_AND_SHOOT, TutorialType::NEXT_LEVEL};
    const DataValue document = ToStoredDocument(state);

    std::vector<std::string> fields;
    for (const auto& [name, value] : document.AsObject()) {
        fields.push_back(name);
    }
    // The comparison covers order as well as names: fields come in the order of the sections, not
    // alphabetically.
    EXPECT_EQ(fields,
              (std::vector<std::string>{PersonalInfoUserState::STATE_ID, ProgressionUserState::STATE_ID,
                                        InventoryUserState::STATE_ID, SettingsUserState::STATE_ID,
                                        LifeUserState::STATE_ID, TutorialUserState::STATE_ID}));

    const DataValue& sku = document.Find("InventoryUserState")->Find("Skus")->AsArray().at(0);
    // The numbers are what saved documents hold, so renumbering an enumeration would change the
    // meaning of existing saves. The same goes for the tutorials below.
    EXPECT_EQ(*sku.Find("SkuType"), DataValue{5}) << "enumerations are stored as numbers";
    EXPECT_TRUE(sku.Find("Amount")->IsNumber());
    EXPECT_EQ(*document.Find("TutorialUserState")->Find("FinishedTutorials"),
              (DataValue{DataValue::Array{1, 2}}));
    // Times are written as UTC text with milliseconds; this one is the default stamp taken from
    // NEW_YEAR.
    EXPECT_EQ(*document.Find("LifeUserState")->Find("LastSavingLifeTime"),
              DataValue{"2026-12-29T18:50:00.000Z"});
    const DataValue& personal = *document.Find("PersonalInfoUserState");
    EXPECT_TRUE(personal.Find("Name")->IsNull()) << "unset text is stored as null";
    EXPECT_TRUE(personal.Find("RegistrationTime")->IsNull());
}

TEST(UserStateDocumentTest, AnOlderDocumentKeepsTheDefaultsOfWhatItLacksAndSkipsWhatItDoesNotKnow) {
    const DataValue document = quill::ParseData(R"({
        "LifeUserState": {"Life": 2.5, "LastSavingLifeTime": 1767225600000},
        "ProgressionUserState": {"LevelNumber": 9, "StarsCollected": 40},
        "MailboxUserState": {"Unread": 3}
    })",
                                                "old save");
    const UserState state = Read(document);
    EXPECT_TRUE(state.SettingsUserState.SoundsOn && state.SettingsUserState.MusicOn &&
                state.SettingsUserState.NotificationsOn);
    EXPECT_EQ(state.ProgressionUserState.LevelNumber, 9);
    EXPECT_EQ(state.LifeUserState.Life, 2.5f);
    EXPECT_EQ(state.LifeUserState.LastSavingLifeTime,
              std::chrono::system_clock::time_point{} + std::chrono::milliseconds{1767225600000});
    EXPECT_EQ(state.LifeUserState.EndTimeForInfinityLife, NEW_YEAR) << "a missing key keeps its default";
    EXPECT_EQ(state.InventoryUserState.Skus.size(), 6u);
}

TEST(UserStateDocumentTest, ADocumentReadBackEqualsTheOneWritten) {
    UserState state{NEW_YEAR};
    state.PersonalInfoUserState.Name = "Wren";
    // The 125 ms show that fractions of a second survive the text form.
    state.PersonalInfoUserState.RegistrationTime = NEW_YEAR + std::chrono::milliseconds{125};
    state.LifeUserState.Life = 3.25f;
    // Adds an entry of no kind after the default ones, to show that it is neither dropped nor
    // refused on the way.
    state.InventoryUserState.Skus.emplace_back(SkuType::NONE);
    const DataValue written = ToStoredDocument(state);
    // Goes through printed text and back, and compares the two documents rather than the states,
    // so each stored field takes part.
    EXPECT_EQ(ToStoredDocument(Read(quill::ParseData(quill::PrintData(written), "round trip"))), written);
}

class UserStateSectionTest : public PlayerDataFixture {
protected:
    UserStateSectionTest() { BuildMaster(); }
};

TEST_F(UserStateSectionTest, ATutorialRecordedTwiceIsListedOnce) {
    TutorialUserState& tutorials = Get<TutorialUserState>();
    tutorials.AddTutorialToFinishedList(TutorialType::SWITCH_BUBBLE);
    tutorials.AddTutorialToFinishedList(TutorialType::NEXT_LEVEL);
    tutorials.AddTutorialToFinishedList(TutorialType::SWITCH_BUBBLE);
    // The order is that of the first recording; the repeat neither adds an entry nor moves the old
    // one.
    EXPECT_EQ(tutorials.FinishedTutorials,
              (std::vector<TutorialType>{TutorialType::SWITCH_BUBBLE, TutorialType::NEXT_LEVEL}));
}

TEST_F(UserStateSectionTest, AWinMovesOnByOneFromTheWonLevel) {
    ProgressionUserState& progression = Get<ProgressionUserState>();
    progression.LevelNumber = 20;
    // The result depends on the level won and not on the one held: winning level 5 gives 6, even
    // though 20 was stored.
    progression.UserWinedLevel(5);
    EXPECT_EQ(progression.LevelNumber, 6);
}

TEST_F(UserStateSectionTest, TheSharedSectionsStartAtTheirDefaultsWithLivesStampedNow) {
    const LifeUserState& life = Get<LifeUserState>();
    EXPECT_EQ(life.Life, 5.0f);
    // Holds exactly because no frame runs between building the container and this check, so the
    // calendar has not moved.
    EXPECT_EQ(life.LastSavingLifeTime, Calendar().UtcNow());
    EXPECT_EQ(Get<ProgressionUserState>().LevelNumber, 1);
    EXPECT_EQ(Get<InventoryUserState>().Skus.size(), 6u);
}

} // namespace
} // namespace quillmoor::playertest
