#pragma once

#include "core/InGameBoostType.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/boosts/PlayRewardInGameBoostCommandAsync.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/playerdata/remotesettings/BoostsRemoteSettings.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

#include <limits>

namespace quillmoor {

/// Once the boosts are on and the player's progress reaches a boost's level, the next level start presents
/// the boost in a popup and gives the player some of it; once recorded, the gift flies to its button.
class PlayBoostFtTutorialCommandAsync final
    : public TutorialCommandBaseAsync<PlayBoostFtTutorialCommandAsync> {
public:
    explicit PlayBoostFtTutorialCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _rewardBoost(in), _progression(in), _rewardSkus(in), _listener(in),
          _remote(in), _boosts(in), _popups(in), _log(in) {}

    PlayBoostFtTutorialCommandAsync& SetBoostType(InGameBoostType boost) {
        _boost = boost;
        return *this;
    }

    /// The player's next level from which the boost's tutorial may play; for a boost it does not know, a
    /// level no player reaches.
    int MinimumLevel() const;
    /// How many of the boost the tutorial gives; none for a boost it does not know.
    int FirstTimeAmount() const;

protected:
    TutorialType GetTutorialType() const override { return _boosts->GetTutorialType(_boost); }
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;
    quill::Task<> PostTutorialFinished() override;

private:
    quill::Injected<PlayRewardInGameBoostCommandAsync::Factory> _rewardBoost;
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<RewardSkusCommand::Factory> _rewardSkus;
    quill::Injected<IInGameBoostFtTutorialPopupListener> _listener;
    quill::Injected<BoostsRemoteSettings> _remote;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<quill::Log> _log;
    InGameBoostType _boost = InGameBoostType::NONE;
};

} // namespace quillmoor
