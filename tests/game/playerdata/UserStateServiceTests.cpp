/*
 * Runs the user state service against a scripted backend and checks what a player's start-up
 * reads, creates, retries and saves. A test first arranges the backend's account, stored document
 * and coming failures, then starts up through StartCloud, or through Init when it needs the
 * start-up's task to look at a failure. Last it compares call counts, log lines, the sections in
 * memory and the stored document. The counts matter as much as the data: a Set writes a whole
 * document and an Update only some of its sections, so they tell a creation from a later save.
 */
#include "PlayerDataFixture.h"
#include "master/playerdata/userstate/UserDataUnavailableError.h"
#include "master/playerdata/userstate/UserState.h"
#include "master/playerdata/userstate/UserStateService.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using quill::DataValue;
using quill::testkit::FakeCall;

constexpr const char* USERS = "users_data";

// Holds two of the six sections and one of the seven items, so a start-up that loads it has to
// fill in defaults and complete the inventory. The 1 is the stored form of SkuType::COIN.
DataValue StoredPlayer(int levelNumber, float coins) {
    DataValue document = DataValue::MakeObject();
    DataValue progression = DataValue::MakeObject();
    progression.Set("LevelNumber", levelNumber);
    document.Set("ProgressionUserState", progression);
    DataValue coin = DataValue::MakeObject();
    coin.Set("SkuType", 1);
    coin.Set("Amount", coins);
    DataValue inventory = DataValue::MakeObject();
    inventory.Set("Skus", DataValue::Array{coin});
    document.Set("InventoryUserState", inventory);
    return document;
}

std::vector<SkuType> TypesOf(const std::vector<AmountedSku>& skus) {
    std::vector<SkuType> types;
    for (const AmountedSku& sku : skus) {
        types.push_back(sku.SkuType);
    }
    return types;
}

class UserStateServiceTest : public PlayerDataFixture {
protected:
    UserStateServiceTest() { BuildMaster(); }

    // Finishes the database initialisation first, then returns the user state's start-up without
    // waiting for it. The caller has to pass the task to RunUntilDone before asking for its
    // outcome.
    quill::TaskHandle<> Init() {
        RunUntilDone(Get<IDataBaseService>().InitializeDatabaseAsync());
        return Get<IUserStateService>().InitAsync();
    }
};

TEST_F(UserStateServiceTest, ANewPlayerSignsInOnceAndGetsOneDocumentOfDefaultsAfterAReadThatFoundNone) {
    backend->anonymousAccount = {"player-7", "Wren", true};
    StartCloud();

    EXPECT_EQ(backend->Calls(FakeCall::SignIn), 1);
    EXPECT_EQ(backend->Calls(FakeCall::Get), 1);
    EXPECT_EQ(backend->Calls(FakeCall::Set), 1);
    ASSERT_EQ(backend->DocumentCount(), 1u);

    // GetUserState keeps the six items of the new document, while the InventoryUserState resolved
    // below has seven: the completion works on that section and not on this state.
    const UserState& created = *Get<IUserStateService>().GetUserState();
    EXPECT_EQ(created.PersonalInfoUserState.Name, "Wren");
    EXPECT_EQ(created.PersonalInfoUserState.UserId, "player-7");
    ASSERT_TRUE(created.PersonalInfoUserState.RegistrationTime);
    EXPECT_LE(*created.PersonalInfoUserState.RegistrationTime, Calendar().UtcNow());
    EXPECT_GT(*created.PersonalInfoUserState.RegistrationTime, Calendar().UtcNow() - std::chrono::seconds{1});
    EXPECT_EQ(created.InventoryUserState.Skus.size(), 6u)
        << "the new document holds the six items, without NONE";

    const DataValue document = *backend->Document(USERS, "player-7");
    std::vector<std::string> fields;
    for (const auto& [name, value] : document.AsObject()) {
        fields.push_back(name);
    }
    EXPECT_EQ(fields,
              (std::vector<std::string>{"PersonalInfoUserState", "ProgressionUserState", "InventoryUserState",
                                        "SettingsUserState", "LifeUserState", "TutorialUserState"}));
    EXPECT_EQ(*document.Find("ProgressionUserState")->Find("LevelNumber"), DataValue{1});
    EXPECT_EQ(*document.Find("LifeUserState")->Find("Life"), DataValue{5.0});
    EXPECT_EQ(*document.Find("SettingsUserState")->Find("MusicOn"), DataValue{true});
    EXPECT_EQ(*document.Find("TutorialUserState")->Find("FinishedTutorials"), DataValue::MakeArray());
    const DataValue& personal = *document.Find("PersonalInfoUserState");
    EXPECT_EQ(*personal.Find("IsAnonymous"), DataValue{true});
    EXPECT_EQ(*personal.Find("UserId"), DataValue{"player-7"});
    EXPECT_EQ(*personal.Find("RegistrationTime"),
              DataValue{quill::FormatUtcTime(*created.PersonalInfoUserState.RegistrationTime)});

    // Loading completes the inventory with NONE and stores it at once.
    const auto& stored = document.Find("InventoryUserState")->Find("Skus")->AsArray();
    ASSERT_EQ(stored.size(), 7u);
    EXPECT_EQ(*stored.back().Find("SkuType"), DataValue{0});
    EXPECT_EQ(Get<InventoryUserState>().Skus.size(), 7u);
    EXPECT_TRUE(Lines(quill::LogLevel::Error).empty());
}

TEST_F(UserStateServiceTest, AReturningPlayerIsNotSignedInAgainAndLoadsTheStoredDocument) {
    // The account is put in place directly, which does not count as a SignIn call, so the zero
    // below means that the service found it and asked for none.
    backend->SignInAs(quill::CloudAccount{"player-3", "", true});
    backend->PutDocument(USERS, "player-3", StoredPlayer(7, 120.0f));
    StartCloud();

    EXPECT_EQ(backend->Calls(FakeCall::SignIn), 0);
    // A Set here would replace the save. The completed inventory is stored too, but as an update.
    EXPECT_EQ(backend->Calls(FakeCall::Set), 0);
    EXPECT_EQ(Get<ProgressionUserState>().LevelNumber, 7);
    EXPECT_TRUE(Get<SettingsUserState>().SoundsOn) << "a missing section keeps its defaults";
    const auto& skus = Get<InventoryUserState>().Skus;
    // The stored coin stays first and the six missing types follow it in this order, 1 + 6 = 7.
    EXPECT_EQ(TypesOf(skus),
              (std::vector<SkuType>{SkuType::COIN, SkuType::NONE, SkuType::UNLIMITED_LIFE_MINUTES,
                                    SkuType::FILL_POWER_UP_BOOST, SkuType::LINE_BOOST, SkuType::COLUMN_BOOST,
                                    SkuType::REMOVE_ONE_CELL_BOOST}));
    EXPECT_EQ(skus.front().Amount, 120.0f);
    EXPECT_EQ(StoredField("player-3", "InventoryUserState").Find("Skus")->AsArray().size(), 7u)
        << "the completed inventory is written back";
}

TEST_F(UserStateServiceTest, AReadFailingTwiceIsRetried200MsApartAndGoesOnWithTheStoredDocument) {
    backend->SignInAs(quill::CloudAccount{"player-3", "", true});
    backend->PutDocument(USERS, "player-3", StoredPlayer(4, 0.0f));
    // Two failures are below the cap of tries, so the third read succeeds: three Gets and two
    // warnings, one for each failed read.
    backend->FailNext(FakeCall::Get, 2, "offline");
    StartCloud();

    const auto warnings = LinesContaining("Failed to get user state snapshot from database with exception");
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_EQ(warnings[0].level, quill::LogLevel::Warning);
    EXPECT_NE(warnings[0].text.find("offline"), std::string::npos) << warnings[0].text;
    EXPECT_GE(warnings[1].at - warnings[0].at, quill::Milliseconds{200});
    EXPECT_EQ(backend->Calls(FakeCall::Get), 3);
    // A failed read must not pass for a missing document; that would create defaults over the
    // player's save.
    EXPECT_EQ(backend->Calls(FakeCall::Set), 0);
    EXPECT_EQ(Get<ProgressionUserState>().LevelNumber, 4);
}

TEST_F(UserStateServiceTest, AReadThatKeepsFailingNeverTouchesTheSaveAndEndsWithTheUnavailableError) {
    backend->SignInAs(quill::CloudAccount{"player-3", "", true});
    const DataValue save = StoredPlayer(30, 900.0f);
    backend->PutDocument(USERS, "player-3", save);
    // Far more failures than tries, so it is the service's own cap that ends the reading.
    backend->FailNext(FakeCall::Get, 1000, "offline");

    const quill::TaskHandle<> loading = Init();
    RunUntilDone(loading);
    const std::exception_ptr failure = FailureOf(loading);
    ASSERT_TRUE(failure);
    // Only this error type is caught. Another exception leaves the block and the test body, which
    // GoogleTest reports as a failure.
    try {
        std::rethrow_exception(failure);
    } catch (const UserDataUnavailableError& error) {
        EXPECT_STREQ(error.PlayerMessage().c_str(), UserDataUnavailableError::PLAYER_MESSAGE);
    }

    EXPECT_EQ(backend->Calls(FakeCall::Get), UserStateService::MAX_DOCUMENT_READ_TRIES);
    EXPECT_EQ(backend->Calls(FakeCall::Set), 0);
    EXPECT_EQ(backend->Calls(FakeCall::Update), 0);
    EXPECT_EQ(*backend->Document(USERS, "player-3"), save);
    EXPECT_FALSE(Get<IUserStateService>().HasInitialized());
    EXPECT_EQ(Get<IUserStateService>().GetUserState(), nullptr);

    // An account change afterwards starts nothing: no start-up is waiting for it.
    backend->Auth().OnStateChanged()();
    // At 10 ms a frame this is one second, time for a read started by the change to show in the
    // count.
    Frames(100);
    EXPECT_EQ(backend->Calls(FakeCall::Get), UserStateService::MAX_DOCUMENT_READ_TRIES);
}

TEST_F(UserStateServiceTest, AStartUpTriedAgainAfterAnOutageLoadsTheSave) {
    backend->SignInAs(quill::CloudAccount{"player-3", "", true});
    backend->PutDocument(USERS, "player-3", StoredPlayer(12, 0.0f));
    // Exactly as many failures as tries: the first start-up uses them all up, and the first read
    // of the second one succeeds.
    backend->FailNext(FakeCall::Get, UserStateService::MAX_DOCUMENT_READ_TRIES, "offline");
    const quill::TaskHandle<> first = Init();
    RunUntilDone(first);
    ASSERT_TRUE(FailureOf(first));

    const quill::TaskHandle<> second = Get<IUserStateService>().InitAsync();
    RunUntilDone(second);
    EXPECT_FALSE(FailureOf(second));
    EXPECT_EQ(Get<IUserStateService>().GetUserState()->ProgressionUserState.LevelNumber, 12);
    // Two start-ups leave one subscription, so trying again does not pile up handlers that would
    // each answer an account change.
    EXPECT_EQ(backend->Auth().OnStateChanged().num_slots(), 1u);
}

TEST_F(UserStateServiceTest,
       ElevenFailedSignInsLogTenRetries1000MsApartThenTheCapAndEndWithTheNoAccountError) {
    backend->FailNext(FakeCall::SignIn, 100, "no network");
    const quill::TaskHandle<> loading = Init();
    RunUntilDone(loading);
    // Three more seconds, against a delay of one second between tries, would let a twelfth try
    // show in the counts below.
    Frames(300);

    const auto retries = LinesContaining(" Trying again.");
    // Eleven tries give ten of these lines: each of the first ten failures announces another try,
    // and the eleventh logs the cap instead.
    ASSERT_EQ(retries.size(), 10u);
    EXPECT_EQ(retries[0].text, "Failed to sign in anonymously: no network Trying again.");
    EXPECT_EQ(retries[0].level, quill::LogLevel::Error);
    for (std::size_t i = 1; i < retries.size(); ++i) {
        EXPECT_GE(retries[i].at - retries[i - 1].at, quill::Milliseconds{1000});
    }
    EXPECT_EQ(LinesContaining("Failed to sign in anonymously and reached the cap of tries!no network").size(),
              1u);
    EXPECT_EQ(backend->Calls(FakeCall::SignIn), 11);
    EXPECT_EQ(backend->Calls(FakeCall::Get), 0);
    EXPECT_EQ(backend->DocumentCount(), 0u);

    const std::exception_ptr failure = FailureOf(loading);
    ASSERT_TRUE(failure);
    EXPECT_THROW(std::rethrow_exception(failure), NoUserAccountError);
}

TEST_F(UserStateServiceTest, AnAccountChangeAfterStartUpDoesNothing) {
    StartCloud();
    const int reads = backend->Calls(FakeCall::Get);
    backend->Auth().OnStateChanged()();
    Frames(30);
    EXPECT_EQ(backend->Calls(FakeCall::Get), reads);
    EXPECT_EQ(backend->Calls(FakeCall::Set), 1);
}

TEST_F(UserStateServiceTest, SyncingASectionReplacesOnlyItsOwnField) {
    StartCloud();
    // A copy taken once start-up has stored the completed inventory, so the sync below is the only
    // write between the two documents.
    const DataValue before = *backend->Document(USERS, "player-1");

    SettingsUserState& settings = Get<SettingsUserState>();
    settings.MusicOn = false;
    settings.Sync();
    settings.MusicOn = true; // the write carries the section as it was when synced
    // Lets the write finish. MusicOn is true again in memory by now, so the false found below can
    // only come from the moment of Sync.
    Frames(2);

    const DataValue after = *backend->Document(USERS, "player-1");
    for (const auto& [field, value] : after.AsObject()) {
        if (field != "SettingsUserState") {
            EXPECT_EQ(value, *before.Find(field)) << field;
        }
    }
    EXPECT_EQ(*after.Find("SettingsUserState")->Find("MusicOn"), DataValue{false});
    EXPECT_EQ(*after.Find("SettingsUserState")->Find("SoundsOn"), DataValue{true});
    EXPECT_EQ(LinesContaining("Succeeded UpdateAsync to collection: users_data, document: player-1").size(),
              2u)
        << "the inventory completion and this sync";
}

/// Frames of 10 ms that take a retry of an unsaved write past its delay.
constexpr int RETRY_FRAMES = UserStateService::DELAY_BETWEEN_SAVE_RETRIES_MILLISECONDS / 10 + 5;

TEST_F(UserStateServiceTest, AFailedSectionWriteStaysInMemoryRidesWithTheNextWriteAndIsRetriedUntilStored) {
    backend->SignInAs(quill::CloudAccount{"player-3", "", true});
    backend->PutDocument(USERS, "player-3", StoredPlayer(4, 0.0f));
    StartCloud();

    // Set only now, after the inventory's update has gone through. The three failures meet the
    // settings sync, the progression sync and the first retry, and the second retry is stored.
    backend->FailNext(FakeCall::Update, 3, "database or disk is full");
    SettingsUserState& settings = Get<SettingsUserState>();
    settings.MusicOn = false;
    settings.Sync();
    Frames(2);
    EXPECT_TRUE(StoredField("player-3", "SettingsUserState").IsNull()) << "the save has no settings yet";
    const auto errors = Lines(quill::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "The progress could not be saved: database or disk is full. It is kept, and "
                              "written again every 5 s and with the next save");

    // The next sync carries the failed section along; it fails too, without a second error.
    backend->updatedFields.clear();
    ProgressionUserState& progression = Get<ProgressionUserState>();
    // Winning the stored level 4 moves LevelNumber to 5, the value looked for once the save gets
    // through.
    progression.UserWinedLevel(4);
    progression.Sync();
    Frames(2);
    // The section still waiting goes first and the one just synced follows, both in one Update.
    EXPECT_EQ(backend->updatedFields,
              (std::vector<std::string>{"SettingsUserState", "ProgressionUserState"}));

    // With the 5 s named in the log text this is 5000 / 10 + 5 = 505 frames. The spare frames
    // leave room for the write itself but not for a second retry.
    Frames(RETRY_FRAMES); // the retry fails as well
    EXPECT_EQ(backend->Calls(FakeCall::Update), 4) << "the inventory's, the two syncs and one retry";
    Frames(RETRY_FRAMES); // the second retry is stored
    EXPECT_EQ(backend->Calls(FakeCall::Update), 5);
    EXPECT_EQ(*StoredField("player-3", "SettingsUserState").Find("MusicOn"), DataValue{false});
    EXPECT_EQ(*StoredField("player-3", "ProgressionUserState").Find("LevelNumber"), DataValue{5});
    EXPECT_EQ(Lines(quill::LogLevel::Error).size(), 1u) << "one error for the whole outage";
    // The progression sync and the first retry each add one of these lines. They are not errors,
    // as the count above stays at one.
    EXPECT_EQ(LinesContaining("The progress could still not be saved: database or disk is full").size(), 2u);
    EXPECT_EQ(LinesContaining("The progress is saved again").size(), 1u);

    Frames(2 * RETRY_FRAMES);
    EXPECT_EQ(backend->Calls(FakeCall::Update), 5) << "nothing is left to write";
}

TEST_F(UserStateServiceTest, ANewPlayersDocumentThatFailedToBeCreatedIsWrittenWholeWithWhatWasSyncedSince) {
    // The creation fails, and so does the inventory's completion, synced before that failure is known.
    backend->FailNext(FakeCall::Set, 2, "database or disk is full");
    StartCloud();
    EXPECT_EQ(backend->DocumentCount(), 0u);
    // Until a creation has succeeded, the inventory's completion is sent as a Set too, so both
    // scripted failures are used up here and the retry succeeds.
    EXPECT_EQ(backend->Calls(FakeCall::Set), 2);
    EXPECT_EQ(backend->Calls(FakeCall::Update), 0) << "no update of a document that is not there";

    Frames(RETRY_FRAMES);
    ASSERT_EQ(backend->DocumentCount(), 1u);
    // Seven items show that the retry wrote the completed inventory and not the six items of the
    // first attempt.
    EXPECT_EQ(StoredField("player-1", "InventoryUserState").Find("Skus")->AsArray().size(), 7u);
    EXPECT_EQ(*StoredField("player-1", "PersonalInfoUserState").Find("UserId"), DataValue{"player-1"});
    EXPECT_EQ(Lines(quill::LogLevel::Error).size(), 1u);

    Get<SettingsUserState>().Sync();
    Frames(2);
    EXPECT_EQ(backend->Calls(FakeCall::Update), 1) << "once stored, syncs are updates again";
}

} // namespace
} // namespace quillmoor::playertest
