#pragma once

#include "core/BubbleColor.h"
#include "core/PcType.h"
#include "ingame/level/end/BaseInGameAnalyticsEvent.h"
#include "master/playerdata/analytics/IAnalyticsService.h"

#include <concepts>
#include <utility>

namespace quillmoor {

/// Sends the events of one level attempt, each with the attempt's level parameters read at the moment
/// it is sent; every event of the attempt carries the same level id.
class IInGameAnalyticsService {
public:
    virtual ~IInGameAnalyticsService() = default;

    /// Starts a new attempt: a new level id, and the attempt's clock from now.
    virtual void Init() = 0;

    template <class TEvent>
        requires std::derived_from<TEvent, BaseInGameAnalyticsEvent>
    void SendEvent(TEvent event) {
        FillLevelParameters(event);
        Analytics().SendEvent(std::move(event));
    }

protected:
    virtual void FillLevelParameters(BaseInGameAnalyticsEvent& event) = 0;
    virtual IAnalyticsService& Analytics() = 0;
};

/// Builds the one analytics event of each move: its bubble at the start, the level's state at the end.
class IUserMovesAnalyticsActionsService {
public:
    virtual ~IUserMovesAnalyticsActionsService() = default;
    virtual void SetupStartMoveParameters(PcType powerUp, BubbleColor bubbleColor) = 0;
    virtual void SendEndMoveAnalytic() = 0;
};

} // namespace quillmoor
