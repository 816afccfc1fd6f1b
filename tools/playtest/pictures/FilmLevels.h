#pragma once

#include <filesystem>
#include <string_view>

namespace quillmoor::playtest {

/// The levels whose boards, in `film/NNN.level`, are drawn for the match and the bombs, so that each
/// comes about on the first shot whatever colour the shooter deals: under every column but the
/// shooter's own stands a group of one colour on the lower edge, two deep for a match, three deep for
/// a small bomb, and two wide and three deep for a large one, each kept apart from its own colour
/// elsewhere. They stand in for the shipped levels of their numbers; the other effects play those.
constexpr int MATCH_LEVEL = 2;
constexpr int SMALL_BOMB_LEVEL = 3;
constexpr int LARGE_BOMB_LEVEL = 4;

/// Whether an effect is filmed on the drawn boards rather than the shipped levels.
bool UsesFilmLevels(std::string_view effect);

/// Lays out `root` as the baked content with the drawn boards in place of the shipped levels of their
/// numbers: every other entry is a link into `baked`.
void LayOutFilmContent(const std::filesystem::path& baked, const std::filesystem::path& root);

} // namespace quillmoor::playtest
