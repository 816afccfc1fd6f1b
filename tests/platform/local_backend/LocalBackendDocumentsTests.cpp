/*
 * Drives the account and document interfaces of a LocalBackend and checks results, stored rows and
 * timing. Calls return operations that complete during later calls to Update, in the order they
 * were issued; the tests either wait for one through the fixture's helpers or step the frames by
 * hand. Reopening the backend shows what reached the file, and some tests also query or alter the
 * database directly. A read sees writes issued before it, even when nobody has waited for them.
 */
#include "LocalBackendFixture.h"

namespace quill::testing {
namespace {

const std::string USERS = "users_data";

TEST_F(LocalBackendTest, TheAnonymousAccountIsMadeOnceAndKeptAcrossLaunches) {
    Open();
    EXPECT_FALSE(backend->Auth().CurrentUser());
    int changes = 0;
    const Subscription counted = backend->Auth().OnStateChanged().connect([&] { ++changes; });

    const auto account = Value(backend->Auth().SignInAnonymously());
    EXPECT_EQ(account.id, "id-1");
    EXPECT_TRUE(account.isAnonymous);
    ASSERT_TRUE(backend->Auth().CurrentUser());
    EXPECT_EQ(backend->Auth().CurrentUser()->id, "id-1");
    EXPECT_EQ(changes, 1);

    // Signing in again keeps the account and changes nothing.
    EXPECT_EQ(Value(backend->Auth().SignInAnonymously()).id, "id-1");
    // Still one change: the second sign-in must not notify listeners.
    EXPECT_EQ(changes, 1);

    Open();
    ASSERT_TRUE(backend->Auth().CurrentUser()) << "the account is known at open, before any sign-in";
    EXPECT_EQ(backend->Auth().CurrentUser()->id, "id-1");
}

TEST_F(LocalBackendTest, DocumentsAreSetUpdatedReadAndDeleted) {
    Open();
    auto& documents = backend->Documents();
    EXPECT_EQ(Value(documents.Get(USERS, "u")), std::nullopt);

    Value(documents.Set(USERS, "u", Object({{"coins", 10}, {"name", "Ann"}})));
    // Update merges at the top level: coins is replaced, level is added and name stays as it was.
    Value(documents.Update(USERS, "u", {{"coins", 25}, {"level", Object({{"number", 3}})}}));
    EXPECT_EQ(Value(documents.Get(USERS, "u")),
              Object({{"coins", 25}, {"name", "Ann"}, {"level", Object({{"number", 3}})}}));

    // Set replaces the whole document.
    Value(documents.Set(USERS, "u", Object({{"fresh", true}})));
    EXPECT_EQ(Value(documents.Get(USERS, "u")), Object({{"fresh", true}}));

    // Add picks the id itself and returns it, which is the one way the test can find the document
    // again.
    const auto added = Value(documents.Add("gifts", Object({{"coins", 5}})));
    EXPECT_EQ(Value(documents.Get("gifts", added)), Object({{"coins", 5}}));

    Open();
    EXPECT_EQ(Value(backend->Documents().Get(USERS, "u")), Object({{"fresh", true}}));
    Value(backend->Documents().Delete(USERS, "u"));
    EXPECT_EQ(Value(backend->Documents().Get(USERS, "u")), std::nullopt);
    // Deleting from one collection leaves the document in the other.
    EXPECT_EQ(Count("SELECT count(*) FROM documents WHERE collection = 'gifts'"), 1);
}

TEST_F(LocalBackendTest, RefusedWritesFailWithTheirReasonAndStoreNothing) {
    Open();
    auto& documents = backend->Documents();
    // The operations are issued while this list is built and their failures are read afterwards.
    // The rules tested: an update needs an existing document, the root must be an object, and text
    // must be valid UTF-8, in which a byte 0xff cannot occur.
    const std::vector<std::pair<CloudOperation<>, std::string>> cases = {
        {documents.Update(USERS, "nobody", {{"coins", 1}}), "No document to update: users_data/nobody"},
        {documents.Set(USERS, "list", DataValue::Array{1, 2}), "must be an object, not an array"},
        {documents.Set(USERS, "bytes", Object({{"name", std::string{"\xff\xfe"}}})), "invalid UTF-8"},
    };
    for (const auto& [operation, expected] : cases) {
        const auto message = FailureOf(operation);
        EXPECT_NE(message.find(expected), std::string::npos) << message;
    }
    const auto added = FailureOf(documents.Add(USERS, DataValue{3}));
    EXPECT_NE(added.find("must be an object, not an integer"), std::string::npos) << added;
    // The rows are counted after the backend has closed, so the zero describes the file itself.
    backend.reset();
    EXPECT_EQ(Count("SELECT count(*) FROM documents"), 0);
}

TEST_F(LocalBackendTest, ADocumentThatDoesNotParseIsNeverOverwrittenOrDeleted) {
    Open();
    Value(backend->Documents().Set(USERS, "u", Object({{"coins", 1}})));
    backend.reset();
    // Cut off inside the array, so neither the array nor the object is closed.
    const std::string damaged = R"({"coins": 1, "inventory": [)";
    {
        // The inner scope closes this connection before the backend opens the file again.
        SqliteDatabase database{File(), SqliteDatabase::Mode::ReadWriteCreate};
        database.Run("UPDATE documents SET body = ? WHERE collection = ? AND id = ?", damaged, USERS, "u");
    }

    Open();
    auto& documents = backend->Documents();
    const auto readFailure = FailureOf(documents.Get(USERS, "u"));
    EXPECT_NE(readFailure.find("could not be read"), std::string::npos) << readFailure;
    EXPECT_NE(readFailure.find(File().string()), std::string::npos) << "the player is told where it is";
    EXPECT_NE(readFailure.find("users_data/u"), std::string::npos) << readFailure;

    // Set and Delete do not need the old content, yet they must fail like Update: the damaged text
    // may be all that is left of the player's data.
    FailureOf(documents.Update(USERS, "u", {{"coins", 2}}));
    FailureOf(documents.Set(USERS, "u", Object({{"coins", 3}})));
    FailureOf(documents.Delete(USERS, "u"));
    backend.reset();
    // The body must be exactly the damaged text, not a repaired form of it.
    EXPECT_EQ(Texts("SELECT body FROM documents"), std::vector<std::string>{damaged});
}

TEST_F(LocalBackendTest, OperationsCompleteOnALaterFrameInIssueOrderAndReadEarlierWrites) {
    Open();
    auto& documents = backend->Documents();
    // Three operations are issued without waiting in between, so the read can find coins at 2 only
    // if both writes ran before it.
    auto set = documents.Set(USERS, "u", Object({{"coins", 1}}));
    auto update = documents.Update(USERS, "u", {{"coins", 2}});
    auto get = documents.Get(USERS, "u");

    backend->Update();
    EXPECT_FALSE(set.IsDone() || update.IsDone() || get.IsDone())
        << "nothing completes in the frame of the call";
    // The second Update is the first one in a later frame, and it delivers all three results
    // together.
    backend->Update();
    ASSERT_TRUE(set.IsDone() && update.IsDone() && get.IsDone());
    EXPECT_EQ(get.Get(), Object({{"coins", 2}}));

    // A flush on pause makes the writes durable; their results still come in a later frame.
    auto paused = documents.Set(USERS, "u", Object({{"coins", 3}}));
    // Even with the write already durable, the first Update after it must not complete the
    // operation, so callers see the same timing with or without a flush.
    backend->Flush();
    backend->Update();
    EXPECT_FALSE(paused.IsDone());
    backend->Update();
    EXPECT_TRUE(paused.IsDone());
}

TEST_F(LocalBackendTest, AThreadedBackendKeepsOrderAndReadsItsOwnWrites) {
    Open(/*runInline=*/false);
    auto& documents = backend->Documents();
    Value(documents.Set(USERS, "u", Object({{"n", 0}})));
    // Reads are kept and checked after the loop, so writes and reads pile up on the worker
    // meanwhile.
    std::vector<CloudOperation<std::optional<DataValue>>> reads;
    constexpr int WRITES = 60;
    for (int i = 1; i <= WRITES; ++i) {
        // The result of the write is not kept; the read right behind it shows whether it ran in
        // order.
        documents.Update(USERS, "u", {{"n", i}});
        reads.push_back(documents.Get(USERS, "u"));
        // Frames end after pairs 7, 14 and so on up to 56, which spreads the work over several
        // frames and leaves the last four pairs for the waits below.
        if (i % 7 == 0) {
            backend->Update();
        }
    }
    for (int i = 0; i < WRITES; ++i) {
        const auto read = Value(reads[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(read);
        // Read 0 follows the write of 1, so read i must return i + 1 and not a later value.
        EXPECT_EQ(*read->Find("n"), DataValue{i + 1}) << "read " << i;
    }
    Open(/*runInline=*/false);
    EXPECT_EQ(Value(backend->Documents().Get(USERS, "u")), Object({{"n", WRITES}}));
}

} // namespace
} // namespace quill::testing
