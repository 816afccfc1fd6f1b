#pragma once

#include "core/LevelData.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// A level drawn at random, in its hand-drawn text and as the record the game loads.
struct RandomLevel {
    std::string text;
    LevelData data;
};

/// Draws random levels that the level validator accepts: portals along most of the top and some under
/// gaps, gaps that gravity must feed around, leaf and paint hover cells, keys, empty rows above the
/// shooter's area, one to three missions the board can serve, any power character and 3 to 6 colours.
/// Drawings the validator refuses are thrown away, so every level it hands out is one the game would
/// load. The same seed draws the same levels.
class RandomLevelMaker {
public:
    explicit RandomLevelMaker(std::uint64_t seed) : _random(seed) {}

    /// The next accepted level, numbered `levelNumber`.
    RandomLevel Next(int levelNumber);
    /// Drawings refused so far.
    int Refused() const { return _refused; }

private:
    std::string Draw(int levelNumber);
    bool Chance(double probability) { return std::bernoulli_distribution{probability}(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>{low, high}(_random); }

    std::mt19937_64 _random;
    int _refused = 0;
};

/// The stored record of a level, as the bake writes it into the content's levels folder.
std::string StoredLevel(const LevelData& level);

/// Reads a level from its hand-drawn text and checks it as the bake does; throws `quill::ContentError`.
LevelData ReadCheckedLevel(const std::string& text, const std::string& fileName);

/// A content folder at `folder` that is `baked` with levels swapped: every entry links to the baked
/// one but the levels folder, where the given levels take the places of their numbers. Made anew on
/// every call.
void MakeContentWithLevels(const std::filesystem::path& baked, const std::filesystem::path& folder,
                           const std::vector<LevelData>& levels);

} // namespace quillmoor::playtest
