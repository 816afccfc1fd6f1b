/*
 * Maps the last pointer position to a board cell and accepts it only if a shot may be aimed there.
 */
#include "ingame/shooting/ShotDirectionValidationService.h"

namespace quillmoor {

bool ShotDirectionValidationService::IsMousePositionValidToShoot() const {
    const glm::vec3 world = _gameCamera->ScreenToWorldPoint(glm::vec3{_input->LastPosition(), 0.0f});
    const InGameCellStateBase* cell = _cells->GetCell(_cells->PositionToBoardIndex(glm::vec2{world}));
    // The null test must come first, as a point off the grid has no cell.
    return cell != nullptr && !cell->IsOutOfBoard && !cell->IsAssignedToPc;
}

} // namespace quillmoor
