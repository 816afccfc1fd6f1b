#pragma once

#include "commands/CommandFactory.h"
#include "core/PcType.h"
#include "engine/injection/Container.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "ingame/shooting/IShotCalculationService.h"

#include <optional>

namespace quill {
class Log;
class TweenRunner;
} // namespace quill

namespace quillmoor {

class BubbleViewBase;
class IAudioManager;
class IBubblesFactory;
class IBubblesLifeCycleManager;
class ICellsActionsService;
class ICellsDataProvider;
class IExplosionsActionsService;
class IFallingBubblesActionsService;
class IUserShooterActionsService;
class IUserShooterManager;
class UpdateUserInputsActivationCommand;
class UserMoveCommandAsync;

/// The shot behaviour of a level's power character: it owns the shooter's two-bubble queue (the loaded
/// bubble and the next one), swaps them, fires the loaded bubble through its bounce points and hands a
/// landed normal bubble to the board. A subclass gives what its power-up bubble does when it is shot.
///
/// Four flags separate the queue's overlapping operations; every change of one of them recomputes the
/// shooter's input permissions, so no shot starts while any is set.
class PcBehaviourBase {
public:
    /// Speed of a flying shot, in world units per second.
    static constexpr float SHOOTING_SPEED = 30.0f;
    static constexpr float NEW_PC_BUBBLE_ANIMATION_DURATION_SECS = 0.2f;
    static constexpr float REPLACE_NEXT_BUBBLE_TO_PRE_SHOT_BUBBLE_ANIMATION_DURATION_SECS = 0.1f;
    static constexpr float REPLACE_PRE_SHOT_BUBBLE_WITH_NEXT_BUBBLE_ANIMATION_DURATION_SECS = 0.1f;
    /// The last hop of a flight, from the stop point into the centre of the target cell, in seconds.
    static constexpr float SNAP_TO_CELL_DURATION_SECS = 0.005f;
    /// Rotation of a fresh next bubble about z, in degrees.
    static constexpr float NEXT_BUBBLE_LOCAL_ROTATION_DEGREES = -90.0f;

    explicit PcBehaviourBase(quill::Injector& in);
    PcBehaviourBase(const PcBehaviourBase&) = delete;
    PcBehaviourBase& operator=(const PcBehaviourBase&) = delete;
    virtual ~PcBehaviourBase();

    virtual quillmoor::PcType PcType() const = 0;
    /// Flies a power-up bubble that has just left the barrel.
    virtual quill::Task<> ShootPowerUpBubbleAsync(BubbleViewBase* shotBubble) = 0;
    /// Ends a power-up shot once the next bubble has started into the barrel; ends with the shooter's
    /// power-up turned off.
    virtual quill::Task<> OnFinishPowerUpShootAsync(BubbleViewBase* shotBubble) = 0;

    /// Keeps the shooter and fills the queue: the first bubble is made at the next-bubble anchor, then
    /// moves into the barrel while the second one is made. Completes once the first bubble exists.
    quill::Task<> Init(IUserShooterManager* shooter);
    /// Fires the loaded bubble along the shooter's direction, unless its path ends out of the board.
    void Shoot();
    /// Exchanges the loaded and the next bubble; nothing unless both exist.
    quill::Task<> SwitchCurrentBubbleWithNextBubble();
    /// Sends the loaded bubble back to the pool and loads the power character's power-up bubble instead.
    void ChangePreShotBubbleToPowerUpBubble();

    BubbleViewBase* PreShotBubble() const { return _preShotBubble; }
    BubbleViewBase* NextShotBubble() const { return _nextBubble; }
    bool IsDuringShot() const { return _isDuringShot; }
    bool IsDuringBubbleSwitching() const { return _isDuringBubbleSwitching; }
    bool IsDuringNextBubblesCreation() const { return _isDuringNextBubblesCreation; }
    bool IsDuringReplacingNextToCurrentAnimation() const { return _isDuringReplacingNextToCurrentAnimation; }

protected:
    /// The normal flight of the bubble that left the barrel: through every bounce point to the stop
    /// point at `SHOOTING_SPEED`, then into its cell. Without a result, the shot is simulated again now.
    quill::Task<> ShootBubbleAsync(std::optional<CalculateShotTargetResults> shotTarget);

    /// The shooter given to `Init`; a behaviour is used only after it.
    IUserShooterManager& Shooter() const { return *_shooter; }

    quill::Injected<ICellsDataProvider> _cellsDataProvider;
    quill::Injected<IBubblesLifeCycleManager> _bubblesLifeCycleManager;
    quill::Injected<IExplosionsActionsService> _explosionsActionsService;
    quill::Injected<IShotCalculationService> _shotCalculationService;
    quill::Injected<IFallingBubblesActionsService> _fallingBubblesActionsService;
    quill::Injected<IBubblesFactory> _bubblesFactory;
    quill::Injected<IUserShooterActionsService> _userShooterActionsService;
    quill::Injected<Commands::CommandFactory<UserMoveCommandAsync>> _userMoveCommandFactory;
    quill::Injected<Commands::CommandFactory<UpdateUserInputsActivationCommand>>
        _updateUserInputsActivationFactory;
    quill::Injected<ICellsActionsService> _cellsActionsService;
    quill::Injected<IAudioManager> _audioManager;

private:
    quill::Task<> ShootBubbleInternal(CalculateShotTargetResults result);
    void OnFinishShoot();
    quill::Task<> CreateNewNextBubble();
    quill::Task<> AnimateNewNextUserBubble(BubbleViewBase* bubble);
    quill::Task<> ReplaceNextBubbleToPreShotBubble();
    quill::Task<> AnimateReplaceNextBubbleToPreShotBubble(BubbleViewBase* bubble);
    CalculateShotTargetResults SimulateShot(quillmoor::PcType powerUp) const;
    /// Writes a flag and lets the shooter's permissions follow it.
    void SetFlag(bool& flag, bool value);
    void UpdateUserInputsActivation();
    /// The landed bubble's short squash, which settles it into its cell.
    quill::Task<> AnimateLanding(BubbleViewBase* bubble);

    quill::Injected<quill::TweenRunner> _tweens;
    quill::Injected<quill::Log> _log;

    IUserShooterManager* _shooter = nullptr;
    BubbleViewBase* _preShotBubble = nullptr; // pooled views live as long as the scene
    BubbleViewBase* _nextBubble = nullptr;
    BubbleViewBase* _postShotBubble = nullptr;
    /// The cell a normal shot in flight has reserved for itself.
    std::optional<BoardIndex> _landingCell;
    bool _isDuringShot = false;
    bool _isDuringBubbleSwitching = false;
    bool _isDuringNextBubblesCreation = false;
    bool _isDuringReplacingNextToCurrentAnimation = false;
    /// Last, so that the queue's running operations end before anything they use.
    quill::TaskScope _scope;
};

} // namespace quillmoor
