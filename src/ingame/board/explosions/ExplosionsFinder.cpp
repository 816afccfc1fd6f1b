/*
 * Finds what should explode without exploding anything. Matches are flood-filled from the queued
 * cells through neighbours of the same colour, and islands are bubbles outside the fill cells with
 * no chain of bubbles leading to one. The match search keeps its group, its visited grid and its
 * override list in members, so one search has to finish before another begins.
 */
#include "ingame/board/explosions/ExplosionsFinder.h"

#include <algorithm>
#include <glm/vec3.hpp>

namespace quillmoor {

// Consumes the queue it is given. Each group takes its members out of it, so two queued neighbours
// of one colour produce a single group. The override bubbles stand in for the board's own during
// this search, and their list is emptied at the end.
std::vector<std::vector<BoardIndex>>
ExplosionsFinder::GetExplosionsByMatch(std::vector<BoardIndex>& indexesToCheck,
                                       OverrideBubbles* overrideBubbles) {
    std::vector<std::vector<BoardIndex>> groups;
    _overrideBubbles = overrideBubbles;
    while (!indexesToCheck.empty()) {
        const BoardIndex start = indexesToCheck.front();
        const BubbleStateData* bubble = BubbleAt(start);
        if (bubble == nullptr) {
            indexesToCheck.erase(indexesToCheck.begin());
            continue;
        }
        // The marks start afresh for each start cell, since a cell rejected for one colour may
        // belong to the next group.
        ResetCheckedIndexes();
        FillGroup(start, bubble->Color);
        if (_matchGroup.empty()) {
            // An unmatchable start cell must still leave the queue.
            _matchGroup.push_back(start);
        }
        for (const BoardIndex member : _matchGroup) {
            if (const auto found = std::find(indexesToCheck.begin(), indexesToCheck.end(), member);
                found != indexesToCheck.end()) {
                indexesToCheck.erase(found);
            }
        }
        if (static_cast<int>(_matchGroup.size()) >= MIN_BUBBLES_AMOUNT_FOR_MATCH) {
            groups.push_back(_matchGroup);
        }
        _matchGroup.clear();
    }
    if (_overrideBubbles != nullptr) {
        _overrideBubbles->clear();
    }
    return groups;
}

// The first override for a cell wins; cells without one fall back to the board. An override may
// also hold null, which makes the cell count as empty.
BubbleStateData* ExplosionsFinder::BubbleAt(BoardIndex index) const {
    if (_overrideBubbles != nullptr) {
        for (const auto& [cell, bubble] : *_overrideBubbles) {
            if (cell == index) {
                return bubble;
            }
        }
    }
    return _cells->GetBubbleState(index);
}

// Bubbles that are moving, about to fall, exploding or becoming a bomb are left out, so a match is
// made only of bubbles at rest.
bool ExplosionsFinder::IsMatchable(const BubbleStateData* bubble, BubbleColor color) const {
    return bubble != nullptr && bubble->Type == BubbleType::NORMAL && !bubble->IsMoving &&
           !_calculations->WillBubbleFallSoon(*bubble) && bubble->Color == color && !bubble->IsExploding &&
           !bubble->IsDuringBombCreating;
}

// The grid is measured on first use; later calls only clear the marks.
void ExplosionsFinder::ResetCheckedIndexes() {
    if (_checkedIndexes.empty()) {
        _checkedSize = _cells->GridSize();
        _checkedIndexes.resize(static_cast<std::size_t>(std::max(0, _checkedSize.x * _checkedSize.y)));
    }
    std::fill(_checkedIndexes.begin(), _checkedIndexes.end(), false);
}

bool ExplosionsFinder::IsChecked(BoardIndex index) const {
    // Cells are stored column by column: with 10 rows, the cell (2, 3) is entry 2 * 10 + 3 = 23.
    return _checkedIndexes[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(_checkedSize.y) +
                           static_cast<std::size_t>(index.y)];
}

void ExplosionsFinder::MarkChecked(BoardIndex index) {
    _checkedIndexes[static_cast<std::size_t>(index.x) * static_cast<std::size_t>(_checkedSize.y) +
                    static_cast<std::size_t>(index.y)] = true;
}

// The bounds test has to come first, because IsChecked indexes the marks without checking.
void ExplosionsFinder::FillGroup(BoardIndex index, BubbleColor color) {
    if (index.x < 0 || index.y < 0 || index.x >= _checkedSize.x || index.y >= _checkedSize.y) {
        return;
    }
    if (IsChecked(index)) {
        return;
    }
    // Marked before the colour test, so a cell that does not match is also looked at only once in
    // each fill.
    MarkChecked(index);
    if (!IsMatchable(BubbleAt(index), color)) {
        return;
    }
    _matchGroup.push_back(index);
    // The group's order (depth-first, right, up, left, down) decides where a bomb goes.
    FillGroup(index + BoardIndex::Right, color);
    FillGroup(index + BoardIndex::Up, color);
    FillGroup(index + BoardIndex::Left, color);
    FillGroup(index + BoardIndex::Down, color);
}

std::vector<BoardIndex> ExplosionsFinder::GetExplosionsByIslands() {
    return _cells->GetIndexes([this](BoardIndex index) { return IsIsland(index); });
}

bool ExplosionsFinder::IsStable(const BubbleStateData& bubble) {
    // Being about to fall does not count here, or an island could wait for a fall that never comes.
    return !bubble.IsExploding && !bubble.IsMoving;
}

// Only a resting bubble outside the fill cells can be an island. Each call starts with its own
// empty visited list.
bool ExplosionsFinder::IsIsland(BoardIndex index) const {
    const InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr || cell->IsFillCell) {
        return false;
    }
    if (cell->Bubble == nullptr || !IsStable(*cell->Bubble)) {
        return false;
    }
    std::vector<BoardIndex> visited;
    return !IsConnectedToFillCell(index, visited);
}

// Depth-first search for a fill cell. False for a visited cell means only that it adds no new
// path; the call that first reached it is still searching or has already failed.
bool ExplosionsFinder::IsConnectedToFillCell(BoardIndex index, std::vector<BoardIndex>& visited) const {
    if (std::find(visited.begin(), visited.end(), index) != visited.end()) {
        return false;
    }
    visited.push_back(index);
    const InGameCellStateBase* cell = _cells->GetCell(index);
    if (cell == nullptr) {
        return false;
    }
    // Tested before the bubble, so even an empty fill cell anchors its neighbours.
    if (cell->IsFillCell) {
        return true;
    }
    // An exploding bubble no longer connects anything, whereas a moving one still does.
    if (cell->Bubble == nullptr || cell->Bubble->IsExploding) {
        return false;
    }
    const glm::vec3 centre{_cells->BoardIndexToPosition(index), 0.0f};
    for (const InGameCellStateBase* neighbour : _cells->GetNeighborsCells(centre)) {
        if (IsConnectedToFillCell(neighbour->Index, visited)) {
            return true;
        }
    }
    return false;
}

} // namespace quillmoor
