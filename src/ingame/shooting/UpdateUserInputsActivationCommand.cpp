/*
 * Derives both permissions afresh from the state of the shooter, moves, freeze mode and boosts,
 * and keeps nothing between runs, so it must run again whenever one of these changes.
 */
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"

namespace quillmoor {

void UpdateUserInputsActivationCommand::Execute() {
    IUserShooterManager& shooter = *_userShooterManager;
    // A shot in flight blocks shooting through IsReadyToShot but does not block a swap here.
    shooter.ToggleShouldAllowBubbleSwitching(!shooter.IsDuringBubbleSwitching() &&
                                             !shooter.IsDuringBubblesCreation());
    shooter.ToggleShouldAllowShooting(shooter.IsReadyToShot() && !_userMovesDataProvider->IsDuringMove() &&
                                      !_freezeModeDataProvider->IsDuringUnFreezeChainReaction() &&
                                      !_userMovesDataProvider->IsDuringChainReaction() &&
                                      !_boostsDataProvider->IsDuringBoostAction());
}

} // namespace quillmoor
