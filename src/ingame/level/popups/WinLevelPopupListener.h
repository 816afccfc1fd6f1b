/*
 * Declares the listener that pays out a win and then takes the player to the main screen. Opening
 * the popup adds the reward to the inventory, records the level as won and stores both states
 * together. Exiting grants nothing more; it only passes the win's details to the next scene.
 */
#pragma once

#include "ingame/board/explosions/IExplosionsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/shell/audio/IAudioManager.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"

namespace quillmoor {

/// Credits a won level the moment its popup opens, so that leaving the popup only changes scene.
class WinLevelPopupListener final : public IWinLevelPopupListener {
public:
    explicit WinLevelPopupListener(quill::Injector& in)
        : _explosions(in), _audio(in), _popups(in), _scenes(in), _inventory(in), _progression(in), _level(in),
          _userStates(in) {}

    // Without popup data only the sound plays, and nothing is credited or stored.
    void OnPopupOpen() override;
    // The main screen receives no win details when there is no current level.
    void OnExitClick() override;

private:
    // Read on exit for the total of exploded elements, which goes to the main screen and plays no
    // part in the reward.
    quill::Injected<IExplosionsDataProvider> _explosions;
    quill::Injected<IAudioManager> _audio;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<InventoryUserState> _inventory;
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<IUserStateService> _userStates;
};

} // namespace quillmoor
