/*
 * Checks the file mutations used by the robustness soak, first as plain text changes and then on
 * real runs. The first test needs no content: it calls Mutate on a small JSON text and on a block
 * of bytes, and sorts the results by the wording of their descriptions. The second runs the game
 * on damaged files of every kind in a scratch folder, and skips when there is no baked content.
 */
#include "BakedContent.h"
#include "ScratchFolder.h"
#include "engine/content/DataValue.h"
#include "soaks/RobustMutate.h"

#include <set>

#include <gtest/gtest.h>

namespace quillmoor::playtest {
namespace {

// Counts object keys at every depth. An array adds nothing for its items themselves, only for keys
// of objects inside them, so the sample text below has 5: moves, colors, mission, kind and count.
std::size_t KeyCount(const quill::DataValue& value) {
    std::size_t count = 0;
    if (value.IsObject()) {
        for (const auto& [key, member] : value.AsObject()) {
            count += 1 + KeyCount(member);
        }
    } else if (value.IsArray()) {
        for (const quill::DataValue& item : value.AsArray()) {
            count += KeyCount(item);
        }
    }
    return count;
}

TEST(MutateTest, EachSeedMakesOneRepeatableChangeOfEveryKind) {
    const std::string text = R"({"moves": 20, "colors": ["G", "P"], "mission": {"kind": "KEY", "count": 6}})";
    const std::size_t keys = KeyCount(quill::ParseData(text, "test"));
    std::set<std::string> kinds;
    for (std::uint64_t seed = 0; seed < 60; ++seed) {
        const Mutation mutation = Mutate(text, seed, true);
        EXPECT_NE(mutation.bytes, text) << mutation.what;
        EXPECT_EQ(Mutate(text, seed, true).bytes, mutation.bytes) << "seed " << seed << " repeats";
        // The kind is read from the description, so these words must match the wording that Mutate
        // writes. Whatever matches none of the four counts as a flip.
        kinds.insert(mutation.what.find("dropped") != std::string::npos    ? "drop"
                     : mutation.what.find("number") != std::string::npos   ? "number"
                     : mutation.what.find("cut") != std::string::npos      ? "cut"
                     : mutation.what.find("inserted") != std::string::npos ? "insert"
                                                                           : "flip");
        // A drop must leave data that still parses, with fewer keys than before. Losing "moves"
        // leaves 4, while losing "mission" takes its two inner keys along and leaves 2.
        if (mutation.what.find("dropped") != std::string::npos) {
            EXPECT_LT(KeyCount(quill::ParseData(mutation.bytes, "mutated")), keys) << mutation.what;
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"cut", "drop", "flip", "insert", "number"}));
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
        // With the last argument false the input is treated as bytes, so no seed may choose a
        // drop.
        const Mutation binary = Mutate(std::string(64, '\0'), seed, false);
        EXPECT_EQ(binary.what.find("dropped"), std::string::npos) << "bytes have no keys to drop";
    }
}

TEST(MutateTest, AGameOnADamagedFileOfEachKindNeverCrashesNorHangs) {
    const std::optional<std::filesystem::path> baked = BakedContent();
    if (!baked) {
        GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
    }
    MutateSettings settings;
    settings.content = *baked;
    const ScratchFolder scratch{"mutate-tests"};
    settings.folder = scratch.Path();
    constexpr int SEEDS_PER_KIND = 3;
    for (const std::string& name : MutatedKindNames()) {
        for (std::uint64_t seed = 1; seed <= SEEDS_PER_KIND; ++seed) {
            const MutationRun run = RunMutation(settings, MutatedKindNamed(name), seed);
            // Only a crash or a hang fails here; a run that ends with another outcome passes,
            // whatever the damage did.
            EXPECT_NE(run.outcome, MutationOutcome::Crashed)
                << name << " seed " << seed << ", " << run.file << ": " << run.what << ": " << run.detail;
            EXPECT_NE(run.outcome, MutationOutcome::Hung)
                << name << " seed " << seed << ", " << run.file << ": " << run.what << ": " << run.detail;
        }
    }
}

} // namespace
} // namespace quillmoor::playtest
