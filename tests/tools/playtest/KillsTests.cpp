/*
 * Checks how saves survive kills, failing storage and a full disk. The first two tests cover the
 * judges alone: ReadLogState on logs built byte by byte, and ProgressLoss on pairs of save states.
 * The soak tests then run whole games in the fixture's data folder and turn each reported fault
 * into a test failure. They also require signs that the trouble really happened, such as storage
 * errors, because a run without any would prove nothing. Where the playtest program or the right
 * to mount is missing, the soak that needs it is skipped.
 */
#include "OwnGameFixture.h"
#include "ScratchFolder.h"
#include "soaks/RobustKills.h"
#include "soaks/RobustSave.h"
#include "soaks/RobustStorage.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace quillmoor::playtest {
namespace {

// Serves both as the page size in the log's header and as the length of each frame's page, which
// must agree for a reader to find the second frame.
constexpr std::uint32_t PAGE_BYTES = 512;

// Writes the highest byte first: 512 is 0x200 and becomes 00 00 02 00. The four bytes must already
// exist in `bytes`, as nothing is appended.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] =
            static_cast<char>((value >> (24U - 8U * static_cast<unsigned>(i))) & 0xFFU);
    }
}

/// A write-ahead log of the given frames: each a commit or not, with the header's salts or stale ones.
std::string LogBytes(const std::vector<std::pair<bool, bool>>& frames, std::size_t cutBytes = 0) {
    // The header takes 32 bytes, with the page size at 8 and the two salts at 16 and 20. Bytes not
    // set here stay zero, checksums included.
    std::string bytes(32, '\0');
    PutBigEndian(bytes, 8, PAGE_BYTES);
    PutBigEndian(bytes, 16, 0x1111);
    PutBigEndian(bytes, 20, 0x2222);
    for (const auto& [commit, current] : frames) {
        std::string frame(24 + PAGE_BYTES, '\0');
        PutBigEndian(frame, 0, 1);
        // A frame commits when this field, the database size in pages, is not zero; 3 is just such
        // a size.
        PutBigEndian(frame, 4, commit ? 3 : 0);
        // A frame belongs to the current log only if its salts equal the header's. Others are left
        // over from before the log was restarted.
        PutBigEndian(frame, 8, current ? 0x1111 : 0x9999);
        PutBigEndian(frame, 12, current ? 0x2222 : 0x9999);
        bytes += frame;
    }
    // Cuts from the end, so only the last frame suffers: two frames make 32 + 2 * 536 = 1104
    // bytes, and a cut of 100 leaves 436 of the last one's 536. The cut must not exceed the log's
    // length.
    bytes.resize(bytes.size() - cutBytes);
    return bytes;
}

TEST(KillsTest, TheLogTellsAKillInTheMiddleOfAWriteFromOneBetweenWrites) {
    struct Case {
        const char* name;
        std::string bytes;
        bool pending;
        bool midWrite;
    };
    // In these cases a log is pending once it holds a current frame, and mid-write when its
    // current frames do not end in a complete commit. Stale frames count for neither, so one that
    // follows a commit does not look like a broken write.
    const std::vector<Case> cases{
        {"empty log", "", false, false},
        {"committed frames", LogBytes({{false, true}, {true, true}}), true, false},
        {"a transaction half written", LogBytes({{true, true}, {false, true}}), true, true},
        {"the last frame cut short", LogBytes({{true, true}, {true, true}}, 100), true, true},
        {"an older generation after the commit", LogBytes({{true, true}, {false, false}}), true, false},
        {"only an older generation", LogBytes({{false, false}}), false, false},
    };
    const ScratchFolder scratch{"kills-wal"};
    const std::filesystem::path file = scratch.Path() / "wal";
    for (const Case& test : cases) {
        std::ofstream{file, std::ios::binary | std::ios::trunc} << test.bytes;
        const LogState state = ReadLogState(file);
        EXPECT_EQ(state.pending, test.pending) << test.name;
        EXPECT_EQ(state.midWrite, test.midWrite) << test.name;
    }
}

// Each case changes a copy of the same state, so the number of losses comes from that change
// alone. Unlimited life may run down, here from 30 minutes to 0, since time uses it up.
TEST(KillsTest, ProgressMayNeverGoBackExceptABoostSpentOnTheWay) {
    SaveProgress before;
    before.exists = before.hasPlayer = true;
    before.levelNumber = 5;
    before.amounts = {{SkuType::COIN, 100}, {SkuType::LINE_BOOST, 2}, {SkuType::UNLIMITED_LIFE_MINUTES, 30}};
    before.finishedTutorials = {"DRAG_AND_SHOOT", "SWITCH_BUBBLE"};
    struct Case {
        const char* name;
        std::function<void(SaveProgress&)> change;
        std::size_t losses;
    };
    const std::vector<Case> cases{
        {"unchanged", [](SaveProgress&) {}, 0},
        {"moved on",
         [](SaveProgress& p) {
             p.levelNumber = 6;
             p.amounts[SkuType::COIN] = 140;
         },
         0},
        {"a boost used in a level won",
         [](SaveProgress& p) {
             // The level gained is what excuses the missing boost: going from 2 to 1 costs nothing
             // here, but counts as one loss further down, where the level stays at 5.
             p.levelNumber = 6;
             p.amounts[SkuType::LINE_BOOST] = 1;
         },
         0},
        {"the life time ran out", [](SaveProgress& p) { p.amounts[SkuType::UNLIMITED_LIFE_MINUTES] = 0; }, 0},
        {"level went back", [](SaveProgress& p) { p.levelNumber = 4; }, 1},
        {"coins went down",
         [](SaveProgress& p) {
             // Coins get no such excuse: 99 after 100 is a loss even though the level went up.
             p.levelNumber = 6;
             p.amounts[SkuType::COIN] = 99;
         },
         1},
        {"a boost lost on the same level", [](SaveProgress& p) { p.amounts[SkuType::LINE_BOOST] = 1; }, 1},
        {"a lesson forgotten", [](SaveProgress& p) { p.finishedTutorials = {"SWITCH_BUBBLE"}; }, 1},
        {"the player gone", [](SaveProgress& p) { p.hasPlayer = false; }, 1},
        {"damaged", [](SaveProgress& p) { p.damage = "integrity_check: page 3"; }, 1},
    };
    for (const Case& test : cases) {
        SaveProgress after = before;
        test.change(after);
        EXPECT_EQ(ProgressLoss(before, after).size(), test.losses) << test.name;
    }
    EXPECT_TRUE(ProgressLoss(SaveProgress{}, SaveProgress{}).empty()) << "a new player has nothing to lose";
}

/// The baked content and the tool beside it, or a skip, and a data folder of the test's own.
class RobustSoakTest : public OwnGameFixture {
protected:
    void SetUp() override {
        // The base has to run first, because the program's path is worked out from `content`.
        OwnGameFixture::SetUp();
        program = content.parent_path() / "bin" / "playtest";
    }
    void TearDown() override {
        // Unmounted before the base's TearDown, because a directory that is still a mount point
        // cannot be removed.
        if (mounted) {
            ::umount(folder.c_str());
        }
        OwnGameFixture::TearDown();
    }

    // A second name for the fixture's own folder, not a copy, so it follows whatever the base's
    // SetUp assigns later.
    const std::filesystem::path& folder = dataDirectory;
    std::filesystem::path program;
    bool mounted = false;
};

TEST_F(RobustSoakTest, KilledCampaignsKeepTheirSaveWholeAndResume) {
    if (!std::filesystem::exists(program)) {
        GTEST_SKIP() << "no playtest program at " << program;
    }
    KillsSettings settings;
    settings.program = program;
    settings.content = content;
    settings.folder = folder;
    settings.seed = 4;
    settings.kills = 12;
    settings.lanes = 4;
    settings.minDelayMs = 50;
    settings.maxDelayMs = 2500;
    const KillsReport report = RunKills(settings);
    // ADD_FAILURE does not stop the test, so every failed kill is listed with its repeat command
    // and the totals below are still checked.
    for (const KillsFailure& failure : report.failures) {
        ADD_FAILURE() << "kill " << failure.kill << ": " << failure.what
                      << "\n  repeat with: " << failure.repeat;
    }
    EXPECT_EQ(report.kills, settings.kills);
    EXPECT_GE(report.highestLevel, 2) << "the lanes made progress across their kills";
}

TEST_F(RobustSoakTest, EveryFifthBackendCallFailingNeitherHangsNorLosesProgress) {
    StorageSoakSettings settings;
    settings.content = content;
    settings.dataDirectory = folder;
    settings.seed = 11;
    settings.failEvery = 5;
    settings.sessions = 6;
    settings.levelsLimit = 2;
    const StorageSoakReport report = RunStorageSoak(settings);
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_GT(report.storageErrors, 0) << "the plan made the backend fail";
    EXPECT_TRUE(report.reachedLimit) << "restarted games won level 2; the save stands at "
                                     << Describe(report.last);
}

TEST_F(RobustSoakTest, AFullDiskLosesNothingSavedBeforeAndTheGamePlaysOnOnceThereIsRoom) {
    constexpr const char* SMALL_FILESYSTEM = "size=1m";
    // Mounting usually needs root rights, hence a skip and not a failure. The 1 MB file system
    // covers the data folder, so the game can fill it without touching the real disk.
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, SMALL_FILESYSTEM) != 0) {
        GTEST_SKIP() << "cannot mount a small filesystem here";
    }
    // Set only after the mount succeeded, so TearDown never tries to unmount a plain folder.
    mounted = true;
    StorageSoakSettings settings;
    settings.content = content;
    settings.dataDirectory = folder;
    settings.seed = 3;
    const FullDiskReport report = RunFullDisk(settings, 1, 2);
    // Each phase keeps its own faults, and the report has more of its own beside them, so both
    // loops are needed to show them all.
    for (const auto* phase : {&report.before, &report.full, &report.after}) {
        for (const std::string& fault : phase->faults) {
            ADD_FAILURE() << fault;
        }
    }
    for (const std::string& fault : report.faults) {
        ADD_FAILURE() << fault;
    }
    EXPECT_GT(report.full.storageErrors, 0) << "the full disk refused a write";
    EXPECT_GE(report.after.last.levelNumber, 3);
}

} // namespace
} // namespace quillmoor::playtest
