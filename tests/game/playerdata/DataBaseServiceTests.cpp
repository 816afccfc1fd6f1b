/*
 * Drives IDataBaseService against the fake cloud backend: starting it, writing, reading, and
 * turning errors in the log into crash reports. Writes and reads fail differently. A failed write
 * is logged as an error and its task still ends normally, whereas a failed read throws to whoever
 * awaits it. Tests that need a working backend call Initialize first, and work in flight moves on
 * as frames are run.
 */
#include "PlayerDataFixture.h"

#include <gtest/gtest.h>

namespace quillmoor::playertest {
namespace {

using quill::DataValue;
using quill::testkit::FakeCall;

class DataBaseServiceTest : public PlayerDataFixture {
protected:
    DataBaseServiceTest() {
        AgreeToConsent();
        BuildMaster();
    }

    IDataBaseService& Database() { return Get<IDataBaseService>(); }
    void Initialize() { RunUntilDone(Database().InitializeDatabaseAsync()); }
};

TEST_F(DataBaseServiceTest, StartingTheBackendSwitchesOnCrashReportsAnalyticsRemoteSettingsAndPush) {
    Initialize();
    EXPECT_TRUE(backend->crashCollectionEnabled);
    EXPECT_TRUE(backend->analyticsCollectionEnabled);
    EXPECT_EQ(backend->Calls(FakeCall::Fetch), 1);
    EXPECT_TRUE(backend->tokenRegistrationOnInit);

    // The test calls the handlers that startup installed on the backend, as a real push service
    // would.
    backend->tokenReceived("secret-token");
    backend->messageReceived("the island council");
    EXPECT_EQ(LinesContaining("secret-token").size(), 0u) << "the token's value is never logged";
    EXPECT_EQ(LinesContaining("Received a new message from: the island council").size(), 1u);
}

TEST_F(DataBaseServiceTest, EveryErrorLineBecomesOneCrashReportAndWarningsNone) {
    Initialize();
    log.Warning("a small thing");
    log.Error("the board lost a bubble");
    EXPECT_EQ(backend->crashReports, std::vector<std::string>{"the board lost a bubble"});

    // Teardown has to unhook the crash reporting from the log, which lives longer than the master.
    // The count therefore stays at 1 after the next error.
    master->Teardown();
    log.Error("after the scene is gone");
    EXPECT_EQ(backend->crashReports.size(), 1u);
}

TEST_F(DataBaseServiceTest, WithoutItsDependenciesTheBackendStartsNothingAndEveryWriteFailsAndIsLogged) {
    backend->dependencyStatus = quill::DependencyStatus::UnavailableMissing;
    const quill::TaskHandle<> starting = Database().InitializeDatabaseAsync();
    RunUntilDone(starting);
    // Missing dependencies do not make the startup task fail; they show in the log and in the
    // services left off.
    EXPECT_FALSE(FailureOf(starting));
    EXPECT_EQ(LinesContaining("Could not resolve all backend dependencies: UnavailableMissing").size(), 1u);
    EXPECT_EQ(backend->Calls(FakeCall::Fetch), 0);
    EXPECT_FALSE(backend->tokenRegistrationOnInit);
    EXPECT_FALSE(backend->crashCollectionEnabled);

    RunUntilDone(Database().SetAsync("users_data", "player-1", DataValue::MakeObject()));
    EXPECT_EQ(backend->DocumentCount(), 0u);
    EXPECT_EQ(LinesContaining("Failed execute SetAsync to collection: users_data. Exception").size(), 1u);
}

TEST_F(DataBaseServiceTest, AFailedUpdateLogsOneErrorNamingTheCollectionAndTheCallerGoesOn) {
    Initialize();
    // Updating needs an existing document, and none is called nobody, so the backend refuses.
    DataValue::Object fields;
    fields.emplace_back("SettingsUserState", DataValue::MakeObject());
    const quill::TaskHandle<> updating = Database().UpdateAsync("users_data", "nobody", fields);
    RunUntilDone(updating);
    EXPECT_FALSE(FailureOf(updating));
    const auto errors = Lines(quill::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Failed execute UpdateAsync to collection: users_data. Exception no document "
                              "users_data/nobody");
    // The logged failure passes through the crash reporting as well, so one failed write gives
    // exactly one report.
    EXPECT_EQ(backend->crashReports.size(), 1u);
}

TEST_F(DataBaseServiceTest, WritesLogTheirSuccessNamingCollectionAndDocument) {
    Initialize();
    RunUntilDone(Database().SetAsync("users_data", "player-1", DataValue::MakeObject()));
    RunUntilDone(Database().AddAsync("notes", DataValue::MakeObject()));
    RunUntilDone(Database().DeleteDocumentAsync("users_data", "player-1"));
    EXPECT_EQ(LinesContaining("Succeeded SetAsync to collection: users_data, document: player-1").size(), 1u);
    EXPECT_EQ(LinesContaining("Succeeded AddAsync to collection: notes, document: document-1").size(), 1u);
    EXPECT_EQ(LinesContaining("DeleteDocument succeeded. collection: users_data, document: player-1").size(),
              1u);
    EXPECT_FALSE(backend->Document("users_data", "player-1"));
}

TEST_F(DataBaseServiceTest, AWriteLeftRunningEndsEvenWhenItsCallerHasGone) {
    Initialize();
    // The write takes 5 frames, so it is still running when the handle is dropped. The 8 frames
    // below leave it time to finish.
    backend->SetLatency(FakeCall::Set, 5);
    {
        // The caller drops its handle at once.
        (void)Database().SetAsync("users_data", "player-1", DataValue::MakeObject());
    }
    Frames(8);
    EXPECT_TRUE(backend->Document("users_data", "player-1"));
}

TEST_F(DataBaseServiceTest, ReadingAMissingDocumentGivesNothingAndLogsNothing) {
    Initialize();
    const std::size_t before = lines.size();
    // Starts with a value so that the empty result must have been written by the read. The done
    // flag rules out a task that never got that far.
    std::optional<DataValue> read{DataValue{1}};
    bool done = false;
    quill::TaskScope scope;
    // The coroutine receives pointers as parameters because those are copied into its frame.
    // Captures would live in the temporary lambda, which is gone by the time the coroutine
    // resumes.
    scope.Run([](IDataBaseService* database, std::optional<DataValue>* out, bool* finished) -> quill::Task<> {
        *out = co_await database->GetDocumentAsync("users_data", "nobody");
        *finished = true;
    }(&Database(), &read, &done));
    Frames(3);
    ASSERT_TRUE(done);
    EXPECT_FALSE(read);
    // Comparing the total number of lines also catches a success message, not just errors.
    EXPECT_EQ(lines.size(), before);
}

TEST_F(DataBaseServiceTest, AFailedReadRaisesTheSnapshotErrorWithTheCause) {
    Initialize();
    backend->FailNext(FakeCall::Get, 1, "disk on fire");
    std::string caught;
    quill::TaskScope scope;
    scope.Run([](IDataBaseService* database, std::string* error) -> quill::Task<> {
        try {
            (void)co_await database->GetDocumentAsync("users_data", "player-1");
        } catch (const std::exception& failure) {
            *error = failure.what();
        }
    }(&Database(), &caught));
    Frames(3);
    // The service puts its own prefix in front and keeps the type and text of the original error.
    EXPECT_EQ(caught, "GetSnapshotAsync failed. Exception quill::CloudError: disk on fire");
}

} // namespace
} // namespace quillmoor::playertest
