#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "commands/CommandAsync.h"
#include "engine/core/Log.h"
#include "mainscreen/buttons/MainScreenButtons.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"
#include "master/playerdata/economy/WinLevelRewardProviderService.h"
#include "master/playerdata/gifts/A2BViewSettings.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/scenes/ISceneSetupData.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

#include <optional>

namespace quillmoor {

/// Flies the coins of a won level from the start-level button to the coins bar, then refreshes the bars.
/// The coins were credited when the level was won; this only shows them arrive.
class PlayRewardUserAfterWinLevelCommandAsync final
    : public Commands::CommandAsync<PlayRewardUserAfterWinLevelCommandAsync> {
public:
    explicit PlayRewardUserAfterWinLevelCommandAsync(quill::Injector& in)
        : CommandAsync(in), _audio(in), _winReward(in), _skusSprites(in), _a2b(in), _buttons(in),
          _upperBars(in), _a2bViewSettings(in), _log(in) {}

    PlayRewardUserAfterWinLevelCommandAsync& SetWinLevelData(WinLevelData winLevelData) {
        _winLevelData = std::move(winLevelData);
        return *this;
    }

    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IWinLevelRewardProviderService> _winReward;
    quill::Injected<SkusSpriteSettings> _skusSprites;
    quill::Injected<QoA2BService::IA2BService> _a2b;
    quill::Injected<IMainScreenButtons> _buttons;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<A2BViewSettings> _a2bViewSettings;
    quill::Injected<quill::Log> _log;
    std::optional<WinLevelData> _winLevelData;
};

} // namespace quillmoor
