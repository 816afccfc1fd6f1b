#pragma once

#include "core/LevelData.h"

#include <string>
#include <string_view>

namespace quillmoor {

// The hand-drawn form of a level, as designers write it in content/levels/NNN.level and tests write it
// inline:
//
//     # a comment
//     level: 1
//     difficulty: SIMPLE        (optional, SIMPLE when left out)
//     version: 1.5              (optional, 0 when left out)
//     pc: FIRE
//     colors: G P B Y
//     moves: 20                 (or "moves: 20 infinite")
//     mission: EXPLODE_COLOR PINK 14
//     mission: EXPLODE_KEY_BUBBLE 6
//     grid:
//     ^- ^- ^- ^-
//     .G .P .B .Y
//     _- s- s- _-
//
// The grid comes last; its rows run from the top of the board down, one two-character token per cell
// (the cell, then its start bubble), separated by single spaces.

/// Reads a level from its text form. Throws quill::ContentError naming `fileName`, the line and the
/// reason when the text is malformed; whether the level is playable is the validator's question.
LevelData ParseLevelText(std::string_view text, std::string_view fileName);

/// Writes a level in the text form that `ParseLevelText` reads back to an equal record. Throws
/// quill::ContentError for a level the text cannot express (a bomb on the board, a colour mission
/// without a colour, a cell missing from the grid...).
std::string PrintLevelText(const LevelData& level);

} // namespace quillmoor
