#pragma once

#include "core/BoardIndex.h"

#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace quillmoor::playtest {

/// One move as the trace keeps it: the shot as given to the game's simulation, what the simulation
/// said, and the board before the shot and once it has settled.
struct MoveTrace {
    int level = 0;
    /// The loaded bubble's power-up name.
    std::string power;
    float cellSize = 0.0f;
    /// The grid's bottom-left corner, in world units.
    glm::vec2 corner{0.0f};
    /// Where the shot starts.
    glm::vec2 origin{0.0f};
    glm::vec2 direction{0.0f};
    BoardIndex target;
    int bounces = 0;
    std::string validation;
    /// Rows from the top.
    std::vector<std::string> before;
    std::vector<std::string> after;
};

/// The trace's one line for a move.
std::string TraceLine(const MoveTrace& move);

} // namespace quillmoor::playtest
