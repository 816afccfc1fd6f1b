/*
 * Checks what a save holds after a process ends at a bad moment, when the file is damaged, when
 * another instance holds the folder, and when the disk cannot be written. Work that would disturb
 * the test process runs in a child, which reports through its exit code: 0 for success and other
 * numbers for the step that went wrong. The parent then usually opens the same folder again and
 * reads what was kept. The writes of one frame must be stored together or not at all.
 */
#include "LocalBackendFixture.h"

#include <csignal>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace quill::testing {
namespace {

const std::string USERS = "users_data";
constexpr std::uintmax_t SPILLED_BYTES = 4u << 20;
// One half carries 3 MiB of padding, less than SPILLED_BYTES; both together carry 6 MiB, more than
// it.
constexpr std::size_t PADDING_BYTES = 3u << 20;
constexpr uid_t NOBODY = 65534;

/// The two halves of a purchase, issued in one frame: the coins go, the item comes.
void IssuePurchase(LocalBackend& backend) {
    // Padding large enough that SQLite spills the open transaction into its log before it commits.
    const std::string padding(PADDING_BYTES, 'p');
    // No Update comes between the two calls, so they belong to the same frame and must share its
    // fate.
    backend.Documents().Update(USERS, "u", {{"coins", 0}, {"coinsPadding", padding}});
    backend.Documents().Update(USERS, "u", {{"item", "hammer"}, {"itemPadding", padding}});
}

TEST_F(LocalBackendTest, AProcessKilledBeforeTheFrameCommitsStoresNeitherHalf) {
    Open();
    Value(backend->Documents().Set(USERS, "u", Object({{"coins", 100}})));
    backend.reset();

    const int code = InChild([this] {
        // Threaded, so the worker can write while this thread does something else. The child calls
        // neither Update nor Flush, so the frame stays open.
        backend = std::make_unique<LocalBackend>(Options(/*runInline=*/false), log);
        IssuePurchase(*backend);
        // Both halves have run on the worker once the uncommitted pages reach the log on disk.
        const auto wal = std::filesystem::path{File().string() + "-wal"};
        for (int wait = 0; wait < 2000; ++wait) {
            std::error_code error;
            if (std::filesystem::file_size(wal, error) >= SPILLED_BYTES) {
                return 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
        }
        return 2;
    });
    ASSERT_EQ(code, 0) << "the child never had its writes on disk";

    Open();
    // The whole document is compared, so a stray item or padding field would fail the test as
    // well.
    EXPECT_EQ(Value(backend->Documents().Get(USERS, "u")), Object({{"coins", 100}}));
}

TEST_F(LocalBackendTest, AProcessKilledAfterTheFrameCommitsStoresBothHalves) {
    for (const bool runInline : {true, false}) {
        SCOPED_TRACE(runInline ? "inline" : "threaded");
        Open();
        // Set replaces the document, which clears the item left by the first pass of the loop.
        Value(backend->Documents().Set(USERS, "u", Object({{"coins", 100}})));
        backend.reset();

        const int code = InChild([this, runInline] {
            backend = std::make_unique<LocalBackend>(Options(runInline), log);
            IssuePurchase(*backend);
            // Update ends the frame that holds the purchase, and Flush makes it durable before the
            // child returns.
            backend->Update();
            backend->Flush();
            return 0;
        });
        ASSERT_EQ(code, 0);

        Open();
        const auto stored = Value(backend->Documents().Get(USERS, "u"));
        ASSERT_TRUE(stored);
        // Fields are looked up one by one because the document also holds the large padding.
        EXPECT_EQ(*stored->Find("coins"), DataValue{0});
        EXPECT_EQ(*stored->Find("item"), DataValue{"hammer"});
        backend.reset();
    }
}

TEST_F(LocalBackendTest, AFileThatIsNotASoundSaveIsRefusedWithItsPathAndLeftAsItIs) {
    struct Case {
        const char* name;
        // Receives the fixture so that File() is worked out when the case runs, after the folder
        // has been switched.
        std::function<void(LocalBackendTest&)> make;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"text", [](LocalBackendTest& test) { WriteBytes(test.File(), std::string(5000, 'x')); },
         "is not a database"},
        {"header then noise",
         [](LocalBackendTest& test) {
             // The length of 16 keeps the zero byte that ends the SQLite header; without it the
             // text would stop one byte short. With the noise the file is 8192 bytes long.
             WriteBytes(test.File(), std::string{"SQLite format 3\0", 16} + std::string(8176, '\x5a'));
         },
         "is damaged"},
        {"another program's database",
         [](LocalBackendTest& test) {
             // A perfectly valid database, so it must be refused for what it contains and not for
             // its format.
             SqliteDatabase database{test.File(), SqliteDatabase::Mode::ReadWriteCreate};
             database.Execute("CREATE TABLE notes(text TEXT)");
             database.Run("INSERT INTO notes(text) VALUES (?)", "keep me");
         },
         "is not a Quillmoor save"},
        {"a newer save",
         [](LocalBackendTest& test) {
             test.Open();
             test.backend.reset();
             SqliteDatabase database{test.File(), SqliteDatabase::Mode::ReadWriteCreate};
             // SQLite keeps this number in the file header, where it marks the save as newer than
             // this program knows.
             database.Execute("PRAGMA user_version = 99");
         },
         "newer Quillmoor"},
        {"a save with a damaged page",
         [](LocalBackendTest& test) {
             test.Open();
             // 200 documents of at least 100 bytes make some 20000 bytes, enough to pass the check
             // for more than three pages, 12288 bytes.
             for (int i = 0; i < 200; ++i) {
                 test.backend->Documents().Set(USERS, std::to_string(i),
                                               Object({{"n", std::string(100, 'n')}}));
             }
             test.backend.reset();
             constexpr std::size_t PAGE_BYTES = 4096;
             auto bytes = ReadBytes(test.File());
             ASSERT_GT(bytes.size(), 3 * PAGE_BYTES);
             // Clears bytes 4096 to 8191, the second page. The header in the first page stays
             // intact, so looking at the header alone would not reveal the damage.
             std::fill_n(bytes.begin() + PAGE_BYTES, PAGE_BYTES, '\0');
             WriteBytes(test.File(), bytes);
         },
         "is damaged"},
    };
    // File() follows the fixture's folder, so the loop gives each case a subfolder of its own and
    // puts the folder back at the end.
    const auto root = folder;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        folder = root / each.name;
        std::filesystem::create_directories(folder);
        each.make(*this);
        const auto before = ReadBytes(File());
        try {
            Open();
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "opened";
        } catch (const BackendError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("The save could not be read"), std::string::npos) << message;
            EXPECT_NE(message.find(File().string()), std::string::npos) << message;
            EXPECT_NE(message.find(each.reason), std::string::npos) << message;
        }
        // Byte for byte the same: a refused save must not be repaired, upgraded or replaced by the
        // attempt to open it.
        EXPECT_EQ(ReadBytes(File()), before);
    }
    folder = root;
}

TEST_F(LocalBackendTest, ASecondInstanceOnTheSameFolderIsRefused) {
    Open();
    const std::string expected = "Another Quillmoor is already running on " + folder.string();
    try {
        // Tried within this process as well as from a child, because some kinds of file lock
        // belong to a process and would let the same process in twice.
        LocalBackend second{Options(), log};
        ADD_FAILURE() << "a second backend opened in this process";
    } catch (const BackendError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    const int code = InChild([this, &expected] {
        try {
            LocalBackend other{Options(), log};
        } catch (const BackendError& error) {
            // 0 means refused with the right message, 2 refused with another one, and 3 not
            // refused.
            return error.what() == expected ? 0 : 2;
        }
        return 3;
    });
    EXPECT_EQ(code, 0) << "another process must be refused too";

    backend.reset();
    EXPECT_NO_THROW(LocalBackend(Options(), log)) << "the lock goes with the backend";
}

TEST_F(LocalBackendTest, AReadOnlyFolderReadsTheSaveAndFailsWritesCleanly) {
    Open();
    Value(backend->Documents().Set(USERS, "u", Object({{"coins", 7}})));
    backend.reset();
    const bool root = ::geteuid() == 0;
    if (!root) {
        std::filesystem::permissions(folder,
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    // For root, groups are given up before the user id, because a process that has dropped root
    // may no longer change its groups.
    const int code = InChild([this, root] {
        // Root writes anywhere, so the child drops to an ordinary user to see the folder as others do.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0)) {
            return 77;
        }
        // Confirms that this user can list and enter the folder but not write to it; otherwise 77
        // tells the parent to skip the test.
        if (::access(folder.c_str(), W_OK) == 0 || ::access(folder.c_str(), R_OK | X_OK) != 0) {
            return 77;
        }
        // Opening must succeed here; the missing write access shows in IsReadOnly and in the
        // result of each write.
        backend = std::make_unique<LocalBackend>(Options(), log);
        if (!backend->IsReadOnly()) {
            return 2;
        }
        if (Value(backend->Documents().Get(USERS, "u")) != Object({{"coins", 7}})) {
            return 3;
        }
        const auto failure = FailureOf(backend->Documents().Set(USERS, "u", Object({{"coins", 8}})));
        if (failure.find("could not be written") == std::string::npos ||
            failure.find(File().string()) == std::string::npos) {
            return 4;
        }
        // Neither a preference that cannot be stored nor the closing of the backend may bring the
        // child down.
        backend->Preferences().SetInt("music", 1);
        backend.reset();
        return 0;
    });
    // Restored before the skip and the checks, so the folder is writable again whichever way the
    // test ends.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    if (code == 77) {
        GTEST_SKIP() << "no user here sees the folder as read-only";
    }
    ASSERT_EQ(code, 0);

    Open();
    EXPECT_EQ(Value(backend->Documents().Get(USERS, "u")), Object({{"coins", 7}}));
}

TEST_F(LocalBackendTest, AFullDiskFailsTheFrameWholeKeepsWhatWasStoredAndTheNextSyncCatchesUp) {
    const int code = InChild([this] {
        // Exceeding the file size limit raises this signal, which ends a process by default.
        // Ignored, it leaves the write to fail with an error, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        backend = std::make_unique<LocalBackend>(Options(), log);
        if (Await(backend->Documents().Set(USERS, "u", Object({{"coins", 10}}))).Failed()) {
            return 2;
        }
        // Files may grow no further: the disk is full.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit is lowered. The hard limit stays, so the child may raise the soft
        // one again without special rights.
        const rlim_t unlimited = limit.rlim_cur;
        constexpr rlim_t FULL_AT_BYTES = 16 * 1024;
        limit.rlim_cur = FULL_AT_BYTES;
        ::setrlimit(RLIMIT_FSIZE, &limit);

        const auto big = Object({{"data", std::string(1u << 20, 'b')}});
        // This small update shares its frame with a document of 1 MiB that cannot fit under the 16
        // KiB limit, so it must fail too.
        auto coins = backend->Documents().Update(USERS, "u", {{"coins", 0}});
        auto item = backend->Documents().Set("purchases", "p", big);
        const auto itemFailure = FailureOf(item);
        const auto coinsFailure = FailureOf(coins);
        if (itemFailure.find("could not be written") == std::string::npos ||
            coinsFailure.find("could not be written") == std::string::npos) {
            return 3;
        }
        // The failed frame is undone: coins reads 10, not the 0 from the refused update.
        if (Value(backend->Documents().Get(USERS, "u")) != Object({{"coins", 10}})) {
            return 4;
        }

        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The same write succeeds once there is room, on the same backend and without reopening
        // it.
        if (Await(backend->Documents().Set("purchases", "p", big)).Failed()) {
            return 5;
        }
        backend->Flush();
        return 0;
    });
    ASSERT_EQ(code, 0);

    Open();
    // The failed coins update is not repeated later, so 10 remains, while the retried purchase is
    // there.
    EXPECT_EQ(Value(backend->Documents().Get(USERS, "u")), Object({{"coins", 10}}));
    EXPECT_TRUE(Value(backend->Documents().Get("purchases", "p")));
}

} // namespace
} // namespace quill::testing
