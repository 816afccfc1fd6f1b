#include "ingame/shooting/powerups/PowerUpBubblesCalculationService.h"

#include "ingame/board/cells/ICellsDataProvider.h"

#include <array>
#include <glm/geometric.hpp>

namespace quillmoor {

namespace {

/// The fire block around its centre cell: the centre, then the ring from the left neighbour clockwise.
constexpr std::array<BoardIndex, 9> FIRE_BLOCK_OFFSETS{{
    {0, 0},
    {-1, 0},
    {-1, 1},
    {0, 1},
    {1, 1},
    {1, 0},
    {1, -1},
    {0, -1},
    {-1, -1},
}};

/// Whether a board bubble counts as "like" the one the colour destroyer met first.
bool IsLikeFirstBubble(const BubbleStateData& candidate, const BubbleStateData& first) {
    switch (first.Type) {
    case BubbleType::KEY:
        return candidate.Type == BubbleType::KEY;
    case BubbleType::BOMB:
        return candidate.Type == BubbleType::BOMB;
    case BubbleType::NORMAL:
        // A colour is a colour whatever carries it, so a bomb or key of that colour goes too.
        return candidate.Color == first.Color;
    default:
        return false;
    }
}

} // namespace

PowerUpBubblesCalculationService::PowerUpBubblesCalculationService(quill::Injector& in)
    : _cellsDataProvider(in) {}

std::vector<BoardIndex>
PowerUpBubblesCalculationService::GetBubblesToExplodeByIcePowerUp(glm::vec2 iceBubblePosition) const {
    const float radius = _cellsDataProvider->CellSize() * ICE_POWER_UP_RADIUS_TO_EXPLODE;
    const std::vector<BubbleStateData*> reached =
        _cellsDataProvider->GetBubblesStates([iceBubblePosition, radius](const BubbleStateData& bubble) {
            return glm::distance(glm::vec2{bubble.Position.x, bubble.Position.y}, iceBubblePosition) < radius;
        });
    std::vector<BoardIndex> indexes;
    indexes.reserve(reached.size());
    for (const BubbleStateData* bubble : reached) {
        indexes.push_back(_cellsDataProvider->GetBubbleIndex(*bubble));
    }
    return indexes;
}

std::vector<BoardIndex> PowerUpBubblesCalculationService::GetBubblesToExplodeByColorPowerUp(
    const BubbleStateData* firstBubbleToMeet) const {
    if (firstBubbleToMeet == nullptr) {
        return {};
    }
    const BubbleStateData& first = *firstBubbleToMeet;
    return _cellsDataProvider->GetIndexes([this, &first](BoardIndex index) {
        const BubbleStateData* bubble = _cellsDataProvider->GetBubbleState(index);
        return bubble != nullptr && IsLikeFirstBubble(*bubble, first);
    });
}

std::vector<BoardIndex>
PowerUpBubblesCalculationService::GetBubblesToExplodeByFirePowerUp(glm::vec2 fireBubblePosition) const {
    const BoardIndex centre = _cellsDataProvider->PositionToBoardIndex(fireBubblePosition);
    std::vector<BoardIndex> indexes;
    indexes.reserve(FIRE_BLOCK_OFFSETS.size());
    for (const BoardIndex offset : FIRE_BLOCK_OFFSETS) {
        indexes.push_back(centre + offset);
    }
    return indexes;
}

} // namespace quillmoor
