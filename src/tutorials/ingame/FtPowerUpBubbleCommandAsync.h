#pragma once

#include "core/InputLockService.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/level/state/IInGameStateProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/powerbar/IPcAvatarManager.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"
#include "tutorials/InGameTutorialViewSettings.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// The first full power bar: once the move has ended, the screen darkens around the character's avatar
/// and the shooter, and a tooltip says what the power-up bubble does, until a tap after two seconds.
class FtPowerUpBubbleCommandAsync final : public TutorialCommandBaseAsync<FtPowerUpBubbleCommandAsync> {
public:
    static constexpr int WAIT_BEFORE_TAP_MILLISECONDS = 2000;

    explicit FtPowerUpBubbleCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _inputLocks(in), _moves(in), _avatar(in), _shooterPosition(in),
          _shooter(in), _overlay(in), _viewSettings(in), _tap(in), _state(in), _log(in) {}

    FtPowerUpBubbleCommandAsync& SetPc(PcType pc) {
        _pcType = pc;
        return *this;
    }

protected:
    TutorialType GetTutorialType() const override;
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<IUserMovesDataProvider> _moves;
    quill::Injected<IPcAvatarManager> _avatar;
    quill::Injected<IShooterPositionService> _shooterPosition;
    quill::Injected<IUserShooterManager> _shooter;
    quill::Injected<ITutorialViewManager> _overlay;
    quill::Injected<InGameTutorialViewSettings> _viewSettings;
    quill::Injected<ITapDetectorUserInputUtil> _tap;
    quill::Injected<IInGameStateProvider> _state;
    quill::Injected<quill::Log> _log;
    PcType _pcType = PcType::NONE;
};

} // namespace quillmoor
