/*
 * Predicts where a spawned bubble will settle and whether a colour would match there, treating a
 * column as a stack that closes its gaps. `PredictLandingTarget` gives the cell,
 * `NotifyBubbleHasSpawned` records the bubble as heading for it, and from then on
 * `WouldCauseMatch` sees the bubble in that cell before it arrives. Predictions saved under a
 * creation id are compared with the real cells in `CheckPredictionResults`, which then drops them
 * together with the recorded bubbles.
 */
#include "ingame/board/generators/FallingBubblesPredictionService.h"

#include <algorithm>
#include <array>
#include <boost/uuid/uuid_io.hpp>

namespace quillmoor {
namespace {

constexpr float PERCENT = 100.0f;
constexpr std::array<BoardIndex, 4> NEIGHBOURS{BoardIndex::Up, BoardIndex::Down, BoardIndex::Left,
                                               BoardIndex::Right};

} // namespace

BoardIndex FallingBubblesPredictionService::PredictLandingTarget(BoardIndex dropIndex,
                                                                 bool shouldSaveForReport,
                                                                 boost::uuids::uuid creationGuid) {
    const BoardIndex landing = LandingTarget(dropIndex);
    // `emplace` keeps the first prediction made for an id, so a second one is logged and left out
    // of the report; the caller still gets the new landing cell.
    if (shouldSaveForReport && !_predictionsResults.emplace(creationGuid, landing).second) {
        _log->Error("A landing prediction for bubble {} is recorded already",
                    boost::uuids::to_string(creationGuid));
    }
    return landing;
}

// Finds the lowest cell gravity can reach, then stacks on it the bubbles below the drop cell that
// will stay; moving ones count, gaps do not. A drop from y 8 with the lowest cell at y 0 and three
// such bubbles lands at y 3. If the cell below already blocks gravity, the drop cell itself is
// returned. The walk has no other stop, so `IsCellBlockGravity` must hold for some cell further
// down.
BoardIndex FallingBubblesPredictionService::LandingTarget(BoardIndex dropIndex) const {
    BoardIndex lowest = dropIndex;
    while (!_calculations->IsCellBlockGravity(lowest + BoardIndex::Down)) {
        lowest = lowest + BoardIndex::Down;
    }
    int staying = 0;
    for (BoardIndex cell = dropIndex + BoardIndex::Down; cell.y >= lowest.y; cell = cell + BoardIndex::Down) {
        const BubbleStateData* bubble = _cells->GetBubbleState(cell);
        // A bubble turning into a bomb leaves the bomb standing in its cell.
        if (bubble != nullptr && !(bubble->IsExploding && bubble->ExpectedBomb == BombType::NA)) {
            ++staying;
        }
    }
    return {dropIndex.x, lowest.y + staying};
}

// Pairs in `_bubblesInTheWay` win over the board, so a cell that is still empty can already hold
// the bubble heading for it.
BubbleStateData* FallingBubblesPredictionService::PredictedBubbleAt(BoardIndex index) const {
    const auto found = std::find_if(_bubblesInTheWay.begin(), _bubblesInTheWay.end(),
                                    [index](const auto& pair) { return pair.first == index; });
    return found != _bubblesInTheWay.end() ? found->second : _cells->GetBubbleState(index);
}

// The returned pointer refers into `_bubblesInTheWay` and is valid only until that list changes.
const BoardIndex* FallingBubblesPredictionService::PredictedLanding(const BubbleStateData& bubble) const {
    const auto found = std::find_if(_bubblesInTheWay.begin(), _bubblesInTheWay.end(),
                                    [&bubble](const auto& pair) { return pair.second == &bubble; });
    return found != _bubblesInTheWay.end() ? &found->first : nullptr;
}

std::vector<BubbleStateData*> FallingBubblesPredictionService::MatchableNeighbours(BoardIndex index) const {
    std::vector<BubbleStateData*> neighbours;
    for (const BoardIndex offset : NEIGHBOURS) {
        if (BubbleStateData* bubble = PredictedBubbleAt(index + offset)) {
            neighbours.push_back(bubble);
        }
    }
    return neighbours;
}

bool FallingBubblesPredictionService::CanJoinMatch(const BubbleStateData& bubble) const {
    if (bubble.Type != BubbleType::NORMAL || bubble.IsExploding || bubble.IsDuringBombCreating) {
        return false;
    }
    // A bubble on its way to a predicted cell counts there although it is still moving.
    return PredictedLanding(bubble) != nullptr ||
           (!bubble.IsMoving && !_calculations->WillBubbleFallSoon(bubble));
}

// The bubble asked about is the first of the three a match needs. Two joinable neighbours of its
// colour complete the group at once; a single one does so only if it touches a further bubble of
// the colour. The returned bubbles do not include the one asked about, and a lone neighbour is
// returned even when the result is false.
WouldCauseMatchResults FallingBubblesPredictionService::WouldCauseMatch(BubbleColor color,
                                                                        BoardIndex index) const {
    std::vector<BubbleStateData*> touching;
    for (BubbleStateData* neighbour : MatchableNeighbours(index)) {
        if (neighbour->Color == color && CanJoinMatch(*neighbour)) {
            touching.push_back(neighbour);
        }
    }
    if (touching.size() >= 2) {
        return {true, std::move(touching)};
    }
    if (touching.empty()) {
        return {false, std::nullopt};
    }
    BubbleStateData* single = touching.front();
    const BoardIndex* predicted = PredictedLanding(*single);
    const BoardIndex singleCell = predicted != nullptr ? *predicted : _cells->GetBubbleIndex(*single);
    std::vector<BubbleStateData*> chain{single};
    for (BubbleStateData* next : MatchableNeighbours(singleCell)) {
        // The cell asked about is itself next to the single bubble, so a bubble standing there
        // must not be counted as the third.
        if (_cells->GetBubbleIndex(*next) != index && next->Color == single->Color && CanJoinMatch(*next)) {
            chain.push_back(next);
        }
    }
    return {chain.size() > 1, std::move(chain)};
}

void FallingBubblesPredictionService::NotifyBubbleHasSpawned(BoardIndex, BoardIndex landingIndex,
                                                             BubbleStateData& bubble) {
    std::erase_if(_bubblesInTheWay, [&bubble](const auto& pair) { return pair.second == &bubble; });
    _bubblesInTheWay.emplace_back(landingIndex, &bubble);
}

void FallingBubblesPredictionService::CheckPredictionResults(bool printPredictionResults) {
    // `ReportPredictionRates` divides by the number of records, so it must not run on an empty
    // map.
    if (_predictionsResults.empty()) {
        return;
    }
    if (printPredictionResults) {
        ReportPredictionRates();
    }
    _bubblesInTheWay.clear();
    _predictionsResults.clear();
}

void FallingBubblesPredictionService::ReportPredictionRates() const {
    int successes = 0;
    int failures = 0;
    for (const auto& [guid, predicted] : _predictionsResults) {
        const BubbleStateData* bubble = _cells->GetBubbleState(
            [guid](const BubbleStateData& state) { return state.CreationGuid == guid; });
        if (bubble == nullptr) {
            // A bubble no longer on the board is neither a success nor a failure but stays in the
            // divisor, so it shows up as unknown. With 10 records, 6 right, 3 wrong and 1 gone,
            // the log gives 60, 30 and 10 percent.
            continue;
        }
        if (_cells->GetBubbleIndex(*bubble) == predicted) {
            ++successes;
        } else {
            ++failures;
        }
    }
    const auto records = static_cast<float>(_predictionsResults.size());
    const float successRate = static_cast<float>(successes) / records * PERCENT;
    const float failureRate = static_cast<float>(failures) / records * PERCENT;
    _log->Info("Prediction success rate: {}%, failed rate: {}% , unknown: {}%", successRate, failureRate,
               PERCENT - successRate - failureRate);
}

} // namespace quillmoor
