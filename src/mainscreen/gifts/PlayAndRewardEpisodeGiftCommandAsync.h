#pragma once

#include "commands/CommandAsync.h"
#include "core/InputLockService.h"
#include "engine/core/Log.h"
#include "mainscreen/gifts/PlayAndRewardInMainScreenCommandAsync.h"
#include "mainscreen/map/LevelsMapManager.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/gifts/GiftsSettings.h"
#include "master/shell/popups/IPopupsService.h"

#include <cstdint>

namespace quillmoor {

/// After the last level of an episode is won: pops the map's gift, shows the gift popup until the player
/// closes it, then grants the episode's gift and flies its items to their places. Nothing happens for a
/// level inside an episode.
class PlayAndRewardEpisodeGiftCommandAsync final
    : public Commands::CommandAsync<PlayAndRewardEpisodeGiftCommandAsync> {
public:
    explicit PlayAndRewardEpisodeGiftCommandAsync(quill::Injector& in)
        : CommandAsync(in), _giftListener(in), _popups(in), _map(in), _gifts(in), _reward(in),
          _inputLocks(in), _log(in) {}

    PlayAndRewardEpisodeGiftCommandAsync& SetWinedLevel(std::int32_t winedLevel) {
        _winedLevel = winedLevel;
        return *this;
    }

    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<IGiftPopupListener> _giftListener;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ILevelsMapManager> _map;
    quill::Injected<GiftsSettings> _gifts;
    quill::Injected<PlayAndRewardInMainScreenCommandAsync::Factory> _reward;
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<quill::Log> _log;
    std::int32_t _winedLevel = 0;
};

} // namespace quillmoor
