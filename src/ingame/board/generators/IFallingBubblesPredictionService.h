#pragma once

#include "core/BoardIndex.h"
#include "core/BubbleColor.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <boost/uuid/uuid.hpp>
#include <optional>
#include <vector>

namespace quillmoor {

/// Whether a colour in a cell would complete a match, and with which bubbles.
struct WouldCauseMatchResults {
    bool Would = false;
    /// The matching bubbles; nothing when there is no match.
    std::optional<std::vector<BubbleStateData*>> MatchBubbles;
};

/// Predicts where a dropped bubble comes to rest (straight down its column) and whether a colour
/// there would match, counting spawned bubbles where they will land.
class IFallingBubblesPredictionService {
public:
    virtual ~IFallingBubblesPredictionService() = default;

    virtual BoardIndex PredictLandingTarget(BoardIndex dropIndex, bool shouldSaveForReport,
                                            boost::uuids::uuid creationGuid) = 0;
    virtual WouldCauseMatchResults WouldCauseMatch(BubbleColor color, BoardIndex index) const = 0;
    virtual void NotifyBubbleHasSpawned(BoardIndex spawnIndex, BoardIndex landingIndex,
                                        BubbleStateData& bubble) = 0;
    /// Reports how many recorded predictions came true, then forgets them.
    virtual void CheckPredictionResults(bool printPredictionResults) = 0;
};

} // namespace quillmoor
