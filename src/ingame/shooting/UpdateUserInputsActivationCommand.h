#pragma once

#include "commands/CommandImmediate.h"
#include "engine/injection/Container.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"
#include "ingame/level/freeze/IFreezeModeDataProvider.h"
#include "ingame/level/moves/IUserMovesDataProvider.h"
#include "ingame/shooting/IUserShooterManager.h"

namespace quillmoor {

/// Recomputes the shooter's two input permissions: a swap may start unless a swap or a next-bubble
/// creation runs; a shot may start only on a loaded, idle barrel outside a move, a chain reaction and a
/// boost's action.
class UpdateUserInputsActivationCommand final
    : public Marrowfield::Commands::CommandImmediate<UpdateUserInputsActivationCommand> {
public:
    explicit UpdateUserInputsActivationCommand(quill::Injector& in)
        : _userMovesDataProvider(in), _freezeModeDataProvider(in), _boostsDataProvider(in),
          _userShooterManager(in) {}

    void Execute() override;

private:
    quill::Injected<IUserMovesDataProvider> _userMovesDataProvider;
    quill::Injected<IFreezeModeDataProvider> _freezeModeDataProvider;
    quill::Injected<IInGameBoostsDataProvider> _boostsDataProvider;
    quill::Injected<IUserShooterManager> _userShooterManager;
};

} // namespace quillmoor
