/*
 * Chains a move's fields onto one JsonLine in a fixed order and returns its text; the target cell
 * goes in as two integers, x then y, and the move itself is only read.
 */
#include "players/MoveTrace.h"

#include "session/JsonLines.h"

namespace quillmoor::playtest {

std::string TraceLine(const MoveTrace& move) {
    return JsonLine{}
        .Add("level", move.level)
        .Add("power", move.power)
        .Add("cellSize", move.cellSize)
        .Add("corner", move.corner)
        .Add("origin", move.origin)
        .Add("direction", move.direction)
        .AddIntegers("target", move.target.x, move.target.y)
        .Add("bounces", move.bounces)
        .Add("validation", move.validation)
        .Add("before", move.before)
        .Add("after", move.after)
        .Text();
}

} // namespace quillmoor::playtest
