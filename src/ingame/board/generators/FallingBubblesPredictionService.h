#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "ingame/board/cells/IBoardCalculationsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/generators/IFallingBubblesPredictionService.h"

#include <map>
#include <utility>
#include <vector>

namespace quillmoor {

/// Predicts with a column model where a spawned bubble comes to rest and whether a colour there would
/// match, and measures how often those predictions come true.
class FallingBubblesPredictionService final : public IFallingBubblesPredictionService {
public:
    explicit FallingBubblesPredictionService(quill::Injector& in) : _cells(in), _calculations(in), _log(in) {}

    BoardIndex PredictLandingTarget(BoardIndex dropIndex, bool shouldSaveForReport,
                                    boost::uuids::uuid creationGuid) override;
    WouldCauseMatchResults WouldCauseMatch(BubbleColor color, BoardIndex index) const override;
    void NotifyBubbleHasSpawned(BoardIndex spawnIndex, BoardIndex landingIndex,
                                BubbleStateData& bubble) override;
    void CheckPredictionResults(bool printPredictionResults) override;

private:
    BoardIndex LandingTarget(BoardIndex dropIndex) const;
    BubbleStateData* PredictedBubbleAt(BoardIndex index) const;
    const BoardIndex* PredictedLanding(const BubbleStateData& bubble) const;
    std::vector<BubbleStateData*> MatchableNeighbours(BoardIndex index) const;
    bool CanJoinMatch(const BubbleStateData& bubble) const;
    void ReportPredictionRates() const;

    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IBoardCalculationsService> _calculations;
    quill::Injected<quill::Log> _log;

    /// Predicted landing cells by the creation id of the bubble they were made for.
    std::map<boost::uuids::uuid, BoardIndex> _predictionsResults;
    /// Spawned bubbles on their way, with the cell each is predicted to land in; one pair per bubble.
    std::vector<std::pair<BoardIndex, BubbleStateData*>> _bubblesInTheWay;
};

} // namespace quillmoor
