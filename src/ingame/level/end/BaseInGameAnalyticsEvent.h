#pragma once

#include "master/playerdata/analytics/AnalyticsEventBase.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// An analytics event sent from a level: beside the common parameters it carries the attempt's level
/// parameters, which `IInGameAnalyticsService` fills in as it sends the event.
class BaseInGameAnalyticsEvent : public AnalyticsEventBase {
public:
    /// The attempt's id, a UUID in its 36-character text form.
    std::string LevelGuid;
    /// One "<type>_<amount>" entry per mission element, in mission order.
    std::vector<std::string> LevelMissions;
    std::string PcType;
    /// The level's authored moves; bought moves are not counted.
    int TotalMovesAmount = 0;
    int RemainingMoves = 0;
    int ExplodedElementsAmount = 0;
    float LevelDurationSeconds = 0.0f;
    /// The power bar's whole fill in this level, 1 per full bar.
    float TotalPowerUpsAmount = 0.0f;
    int SwitchedBubblesActionsAmount = 0;

    BOOST_DESCRIBE_CLASS(BaseInGameAnalyticsEvent, (AnalyticsEventBase),
                         (LevelGuid, LevelMissions, PcType, TotalMovesAmount, RemainingMoves,
                          ExplodedElementsAmount, LevelDurationSeconds, TotalPowerUpsAmount,
                          SwitchedBubblesActionsAmount),
                         (), ())
};

} // namespace quillmoor
