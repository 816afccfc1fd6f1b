#pragma once

#include "commands/CommandAsync.h"
#include "core/ILevelsDataContainer.h"
#include "core/InputLockService.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/shell/popups/IPopupsService.h"

namespace quillmoor {

/// Once every level is played, holds the main screen under the out-of-content notice until the player
/// closes it; while levels remain, makes sure the notice is not showing.
class HandleOutOfContentCommandAsync final : public Commands::CommandAsync<HandleOutOfContentCommandAsync> {
public:
    explicit HandleOutOfContentCommandAsync(quill::Injector& in)
        : CommandAsync(in), _inputLocks(in), _progression(in), _levels(in), _popups(in),
          _outOfContentListener(in) {}

    quill::Task<> ExecuteAsync() override;

private:
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<ILevelsDataContainer> _levels;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IOutOfContentPopupListener> _outOfContentListener;
};

} // namespace quillmoor
