#pragma once

#include "engine/core/Random.h"
#include "engine/injection/Container.h"
#include "engine/ports/IClock.h"
#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/end/IInGameAnalyticsService.h"
#include "ingame/level/end/InGameAnalyticsEvents.h"
#include "ingame/level/moves/IMovesCounter.h"
#include "ingame/shooting/UserShooterDataService.h"
#include "ingame/shooting/powerbar/IPcPowerUpDataProvider.h"

#include <chrono>
#include <string>

namespace quillmoor {

/// Stamps every event of a level attempt with the attempt's id, its missions, its moves and what has
/// happened so far, and hands it to the game's analytics.
class InGameAnalyticsService final : public IInGameAnalyticsService {
public:
    explicit InGameAnalyticsService(quill::Injector& in)
        : _shooter(in), _powerUps(in), _explosions(in), _moves(in), _analytics(in), _level(in), _clock(in),
          _ids(in) {}

    void Init() override;

protected:
    void FillLevelParameters(BaseInGameAnalyticsEvent& event) override;
    IAnalyticsService& Analytics() override { return *_analytics; }

private:
    quill::Injected<IUserShooterDataProvider> _shooter;
    quill::Injected<IPcPowerUpDataProvider> _powerUps;
    quill::Injected<IExplosionsDataProvider> _explosions;
    quill::Injected<IMovesCounter> _moves;
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<quill::IClock> _clock;
    quill::Injected<quill::IdSource> _ids;
    std::string _levelGuid;
    std::chrono::system_clock::time_point _startTime{};
};

/// Builds the analytics event of each move from the shot bubble and the level's state after the move.
class UserMovesAnalyticsActionsService final : public IUserMovesAnalyticsActionsService {
public:
    explicit UserMovesAnalyticsActionsService(quill::Injector& in) : _analytics(in) {}

    void SetupStartMoveParameters(PcType powerUp, BubbleColor bubbleColor) override;
    void SendEndMoveAnalytic() override;

private:
    quill::Injected<IInGameAnalyticsService> _analytics;
    UserMoveFinishedAnalyticsEvent _moveEvent;
};

} // namespace quillmoor
