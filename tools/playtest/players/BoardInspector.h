#pragma once

#include <string>
#include <vector>

namespace quill {
class Container;
}

namespace quillmoor {
struct BubbleStateData;
class ICellsDataProvider;
} // namespace quillmoor

namespace quillmoor::playtest {

/// One board element as a letter: `.` none, `G P B Y V O` the colours (`V` purple), `K` a key, `1 2 3` the
/// bombs.
char BubbleLetter(const BubbleStateData* bubble);

/// The board's rows from the top, one letter a cell.
std::vector<std::string> BoardRows(const ICellsDataProvider& cells);

/// What must hold on a board at rest, read from the in-game container: one bubble per cell at its
/// centre, registered there and at rest, no cell still reserved, no portal still waiting, no hole that
/// gravity can fill and no island. Each broken rule is one line; none when all of them hold.
std::vector<std::string> BrokenInvariants(quill::Container& inGame);

} // namespace quillmoor::playtest
