/*
 * Picks the size of the bomb from the size of a match group, then picks the member cell that will
 * hold it. The choice is returned and also written into the chosen bubble's state as ExpectedBomb,
 * which the explosion sequence reads later to turn that bubble into a bomb.
 */
#include "ingame/board/explosions/BombsCreatorActionsService.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <stdexcept>

namespace quillmoor {

// Groups of 4 and 5 match exactly and 6 or more give the large bomb, so 3 or fewer fall through to
// NA.
BombType BombsCreatorActionsService::BombTypeForGroupSize(int members) {
    if (members >= LARGE_BOMB_GROUP_SIZE) {
        return BombType::LARGE;
    }
    if (members == MEDIUM_BOMB_GROUP_SIZE) {
        return BombType::MEDUME;
    }
    if (members == SMALL_BOMB_GROUP_SIZE) {
        return BombType::SMALL;
    }
    return BombType::NA;
}

bool BombsCreatorActionsService::IsValidBombCell(BoardIndex index) const {
    const InGameCellStateBase* cell = _cells->GetCell(index);
    return cell != nullptr && cell->Bubble != nullptr && cell->IsFillCell &&
           cell->Bubble->Type != BubbleType::KEY;
}

// Without a shot bubble the first candidate wins, so the order of the group matters.
BoardIndex BombsCreatorActionsService::ChooseBombCell(const std::vector<BoardIndex>& group,
                                                      const std::vector<BoardIndex>& candidates) const {
    if (candidates.empty()) {
        throw std::logic_error("no valid place for bomb!");
    }
    BoardIndex best = candidates.front();
    // The shot is looked up in the whole group, not among the candidates. If it landed in a cell
    // that cannot hold a bomb, the candidate nearest to it is taken.
    if (const BubbleStateData* shot = _moves->MoveBubble()) {
        // A cascade group, which does not hold the shot, gathers toward the world origin.
        const bool holdsShot =
            std::find(group.begin(), group.end(), _cells->PositionToBoardIndex(glm::vec2{shot->Position})) !=
            group.end();
        const glm::vec3 reference = holdsShot ? shot->Position : glm::vec3{0.0f};
        const auto distance = [&](BoardIndex index) {
            return glm::distance(reference, _cells->GetCell(index)->Bubble->Position);
        };
        float bestDistance = distance(best);
        for (const BoardIndex candidate : candidates) {
            // The strict comparison keeps the earlier cell on a tie: distances 2, 1 and 1 choose
            // the second candidate.
            if (const float candidateDistance = distance(candidate); candidateDistance < bestDistance) {
                best = candidate;
                bestDistance = candidateDistance;
            }
        }
    }
    return best;
}

std::pair<BombType, BoardIndex>
BombsCreatorActionsService::OnMatchExploding(const std::vector<BoardIndex>& group) {
    const BombType size = BombTypeForGroupSize(static_cast<int>(group.size()));
    std::vector<BoardIndex> candidates;
    if (size != BombType::NA) {
        std::copy_if(group.begin(), group.end(), std::back_inserter(candidates),
                     [this](BoardIndex index) { return IsValidBombCell(index); });
    }
    if (candidates.empty()) {
        return {BombType::NA, BoardIndex::Zero};
    }

    const BoardIndex best = ChooseBombCell(group, candidates);
    // The cell and its bubble need no null check, because best passed IsValidBombCell.
    _cells->GetCell(best)->Bubble->ExpectedBomb = size;
    return {size, best};
}

} // namespace quillmoor
