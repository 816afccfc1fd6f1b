#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// One seeded change to a file's bytes, and what it was in words.
struct Mutation {
    std::string bytes;
    std::string what;
};

/// Changes text or bytes the way a damaged or hand-edited file would be: flips a bit, cuts the end off,
/// inserts bytes, changes a number to an extreme, or (for JSON) drops a key somewhere in the tree. The same
/// seed always makes the same change.
Mutation Mutate(const std::string& bytes, std::uint64_t seed, bool json);

/// The kinds of file the soak damages.
enum class MutatedKind { Level, Settings, Template, Remote, Save };
const std::vector<std::string>& MutatedKindNames();
MutatedKind MutatedKindNamed(const std::string& name);

/// How a run on a damaged file ended.
enum class MutationOutcome {
    /// The game went on as if the file were sound, or with its default: a safe default.
    Played,
    /// It stopped or logged an error naming the file.
    Located,
    /// It stopped or logged an error that does not name the file.
    Unlocated,
    /// It did not reach play, or play did not end, in time, without saying why.
    Hung,
    /// The run died: a signal or an exception nothing in the game caught.
    Crashed,
};

/// What one run found.
struct MutationRun {
    MutatedKind kind = MutatedKind::Level;
    std::uint64_t seed = 0;
    /// The damaged file, relative to the content or the data folder, and what was done to it.
    std::string file;
    std::string what;
    MutationOutcome outcome = MutationOutcome::Played;
    /// The first error or the exception's text, or why it counts as hung or crashed.
    std::string detail;
};

/// How a soak over mutated files is run.
struct MutateSettings {
    std::filesystem::path content;
    /// Scratch space: one content copy and data folder per run, kept for the runs that failed.
    std::filesystem::path folder;
    std::vector<MutatedKind> kinds;
    std::uint64_t firstSeed = 1;
    int seeds = 100;
    /// Runs side by side, each in a child process of its own.
    int lanes = 6;
    /// Wall time after which a run counts as hung.
    int timeoutSeconds = 120;
    /// The level played after the start-up.
    int level = 3;
    int frameMs = 10;
};

/// Damages one file of the kind in a fresh copy of the content (or data folder), runs the real game's
/// start-up on it and plays the level, in a child process watched for signals and time.
MutationRun RunMutation(const MutateSettings& settings, MutatedKind kind, std::uint64_t seed);

/// Every seed of every kind; prints one JSON line per run that did not end safely and a summary.
int RunMutateCommand(const MutateSettings& settings, const std::string& program);

} // namespace quillmoor::playtest
