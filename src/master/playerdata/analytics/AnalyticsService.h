#pragma once

#include "engine/Engine.h"
#include "engine/ports/ICloudBackend.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/consents/UserConsentsDataService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"

#include <chrono>

namespace quillmoor {

/// The game's analytics: every event carries who the player is, when, which version, and what the
/// player holds (coins, lives, level, boosts). Events are dropped until the player has agreed to the
/// consent, so nothing is recorded before it.
class AnalyticsService final : public IAnalyticsService {
public:
    explicit AnalyticsService(quill::Injector& in)
        : _progression(in), _life(in), _inventory(in), _userStateService(in), _consents(in), _backend(in),
          _clock(in), _engine(in), _log(in) {}

    bool ShouldPrintFullAnalytic() const override { return _shouldPrintFullAnalytic; }
    void SetShouldPrintFullAnalytic(bool shouldPrint) override { _shouldPrintFullAnalytic = shouldPrint; }

    /// The invariant culture's general date and time, "MM/dd/yyyy HH:mm:ss", on the 24-hour clock.
    static std::string FormatInvariantGeneral(std::chrono::system_clock::time_point time);

protected:
    void FillCommonProperties(AnalyticsEventBase& event) override;
    void Send(const std::string& eventId, AnalyticsParameterList parameters) override;

private:
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<LifeUserState> _life;
    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<IUserStateService> _userStateService;
    quill::Injected<IUserConsentsDataProvider> _consents;
    quill::Injected<quill::ICloudBackend> _backend;
    quill::Injected<quill::IClock> _clock;
    quill::Injected<quill::Engine> _engine;
    quill::Injected<quill::Log> _log;
    bool _shouldPrintFullAnalytic = false;
};

} // namespace quillmoor
