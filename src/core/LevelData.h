#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleColor.h"
#include "core/CellSetupState.h"
#include "core/LevelDifficultyType.h"
#include "core/MissionElementType.h"
#include "core/PcType.h"

#include <cstdint>
#include <vector>

namespace quillmoor {

// The member names of these records are the stored field names of level files.

/// One mission of a level: what has to be done, in which colour, how many times.
struct MissionElementData {
    MissionElementType type = MissionElementType::EXPLODE_COLOR;
    /// The colour of an `EXPLODE_COLOR` mission; `NA` for the others.
    BubbleColor color = BubbleColor::GREEN;
    std::int32_t amount = 0;

    MissionElementData() = default;
    /// A mission that names no colour.
    MissionElementData(MissionElementType elementType, std::int32_t elementAmount)
        : type(elementType), color(BubbleColor::NA), amount(elementAmount) {}
};
BOOST_DESCRIBE_STRUCT(MissionElementData, (), (type, color, amount))

/// A level's move budget and its missions, in display order.
struct LevelMissionData {
    std::int32_t movesCount = 0;
    bool isInfinityMoves = false;
    std::vector<MissionElementData> missionElements;
};
BOOST_DESCRIBE_STRUCT(LevelMissionData, (), (movesCount, isInfinityMoves, missionElements))

/// One authored level: its number, board, cells, missions and power character.
struct LevelData {
    /// Counted from 1; the key by which levels are found.
    std::int32_t levelNumber = 0;
    /// The designers' revision of the level.
    float version = 0.0f;
    LevelDifficultyType difficulty{};
    LevelMissionData mission;
    /// Columns in `x`, rows in `y`.
    BoardIndex gridSize;
    /// One entry per cell of the grid.
    std::vector<CellSetupState> boardCellsStates;
    PcType Pc{};
    /// The colours the bubble generators may use in this level.
    std::vector<BubbleColor> AllowedBubbleColors;
};
BOOST_DESCRIBE_STRUCT(LevelData, (),
                      (levelNumber, version, difficulty, mission, gridSize, boardCellsStates, Pc,
                       AllowedBubbleColors))

} // namespace quillmoor
