/*
 * Runs the shooter's queue as coroutines: a bubble is made at the next anchor, then moves into the
 * barrel while its successor is made. Shoot decides and reserves synchronously, then leaves the
 * flight to a task in _scope. A normal bubble flies the simulated path and is handed to the board,
 * while a power-up bubble's flight and ending come from the subclass; either way the next bubble
 * is loaded after the flight. Init must come first, since direction, anchors and container are
 * read through the stored shooter.
 */
#include "ingame/shooting/PcBehaviourBase.h"

#include "engine/animation/TweenRunner.h"
#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/IBubblesFactory.h"
#include "ingame/board/bubbles/NormalBubbleView.h"
#include "ingame/board/bubbles/PowerUpBubbleViews.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/board/gravity/IFallingBubblesActionsService.h"
#include "ingame/level/moves/UserMoveCommandAsync.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "ingame/shooting/UpdateUserInputsActivationCommand.h"
#include "ingame/shooting/powerups/IUserShooterActionsService.h"
#include "master/shell/audio/IAudioManager.h"

#include <glm/geometric.hpp>
#include <utility>

namespace quillmoor {

namespace {
/// The landing squash: wider and flatter, then back with a little overshoot.
constexpr glm::vec3 LANDING_SQUASH_SCALE{1.16f, 0.84f, 1.0f};
constexpr float LANDING_SQUASH_SECS = 0.05f;
constexpr float LANDING_RELEASE_SECS = 0.14f;

glm::vec3 OnPlane(glm::vec2 point) {
    return glm::vec3{point, 0.0f};
}
} // namespace

PcBehaviourBase::PcBehaviourBase(quill::Injector& in)
    : _cellsDataProvider(in), _bubblesLifeCycleManager(in), _explosionsActionsService(in),
      _shotCalculationService(in), _fallingBubblesActionsService(in), _bubblesFactory(in),
      _userShooterActionsService(in), _userMoveCommandFactory(in), _updateUserInputsActivationFactory(in),
      _cellsActionsService(in), _audioManager(in), _tweens(in), _log(in) {}

PcBehaviourBase::~PcBehaviourBase() = default;

// The shooter is stored before the first await because creating a bubble already reads its
// container and anchor. The move into the barrel is started but not awaited, so completion does
// not mean that the barrel is ready; the flags tell that.
quill::Task<> PcBehaviourBase::Init(IUserShooterManager* shooter) {
    _shooter = shooter;
    co_await CreateNewNextBubble();
    (void)_scope.Run(ReplaceNextBubbleToPreShotBubble());
}

// Starts at the barrel's anchor, not at the bubble's own position, and uses the direction the
// shooter has at the moment of the call.
CalculateShotTargetResults PcBehaviourBase::SimulateShot(quillmoor::PcType powerUp) const {
    return _shotCalculationService->CalculateShotTargets(Shooter().ShootingDirection(),
                                                         OnPlane(Shooter().PreShotBubblePosition()), powerUp);
}

void PcBehaviourBase::Shoot() {
    if (_preShotBubble == nullptr) {
        return;
    }
    // Simulated once and passed on to the flight, so the reserved cell and the cell the bubble
    // flies to come from the same result, even if the barrel turns meanwhile.
    CalculateShotTargetResults result = SimulateShot(_preShotBubble->StateData().ActivePowerUp);
    // A path that ends out of the board, or that the simulation could not finish, is refused as a whole.
    if (result.ValidationResults == ShotValidationResults::COLLIDING_OUT_OF_BOARD ||
        result.ValidationResults == ShotValidationResults::NONE) {
        return;
    }
    if (_preShotBubble->StateData().ActivePowerUp == quillmoor::PcType::NONE) {
        // The move's board loop may start filling an empty cell at once; the one this bubble lands in is
        // kept for it, as a falling bubble keeps its own.
        _landingCell = result.FixedTargetIndex;
        // Only a normal bubble reserves a cell; OnFinishShoot releases it on landing. For a
        // power-up shot _landingCell stays empty.
        _cellsActionsService->MarkTarget(_preShotBubble->StateData(), *_landingCell);
    }
    // The move is counted and its flags are up before the bubble leaves the barrel.
    (void)_userMoveCommandFactory->Create()->SetMoveBubble(&_preShotBubble->StateData()).Execute();
    (void)_scope.Run(ShootBubbleInternal(std::move(result)));
    _cellsActionsService->DeactivateAllCandidateToExplodeBubblesIndication();
}

// The shot flag covers the flight and the finishing step, but not the reloading, which runs beside
// them in the scope under its own flags. Input therefore stays blocked until both are done,
// whichever ends last.
quill::Task<> PcBehaviourBase::ShootBubbleInternal(CalculateShotTargetResults result) {
    SetFlag(_isDuringShot, true);
    // Emptying the barrel pointer here lets the reload fill it later without touching the bubble
    // in flight, which stays reachable through _postShotBubble.
    _postShotBubble = std::exchange(_preShotBubble, nullptr);
    BubbleViewBase* const shotBubble = _postShotBubble;
    _audioManager->Play(SoundNameType::SHOT_SOUND);
    if (shotBubble->StateData().ActivePowerUp == quillmoor::PcType::NONE) {
        co_await ShootBubbleAsync(std::move(result));
        (void)_scope.Run(ReplaceNextBubbleToPreShotBubble());
        OnFinishShoot();
    } else {
        // The subclass gets the bubble as an argument for both steps, and the reload starts
        // between them, so a long power-up ending does not hold back the next bubble.
        co_await ShootPowerUpBubbleAsync(shotBubble);
        (void)_scope.Run(ReplaceNextBubbleToPreShotBubble());
        co_await OnFinishPowerUpShootAsync(shotBubble);
    }
    SetFlag(_isDuringShot, false);
}

quill::Task<> PcBehaviourBase::ShootBubbleAsync(std::optional<CalculateShotTargetResults> shotTarget) {
    BubbleViewBase* const bubble = _postShotBubble;
    if (!shotTarget) {
        shotTarget = SimulateShot(bubble->StateData().ActivePowerUp);
    }
    // The stop point is added as the last leg, so a straight shot, which has no bounce points,
    // still flies one leg.
    std::vector<glm::vec3> legs = shotTarget->BouncePositions;
    legs.push_back(shotTarget->FakeTargetPosition);
    for (const glm::vec3 point : legs) {
        const glm::vec3 from = bubble->StateData().Position;
        // Each leg's time follows from its length, which keeps the speed even across bounces: 6
        // units at 30 units per second take 0.2 s. The start is read anew from the bubble's state
        // for every leg.
        co_await bubble->MoveToAsync(from, point, glm::distance(from, point) / SHOOTING_SPEED);
    }
    const glm::vec3 cellCenter =
        OnPlane(_cellsDataProvider->BoardIndexToPosition(shotTarget->FixedTargetIndex));
    co_await bubble->MoveToAsync(bubble->StateData().Position, cellCenter, SNAP_TO_CELL_DURATION_SECS);
}

// Turns the landed shot into a board bubble. The reservation is released first, then the bubble
// changes its life cycle, is stopped and stuck, and only then is its index queued for the
// explosion check, because that index is looked up from the bubble's own state rather than taken
// from the simulation.
void PcBehaviourBase::OnFinishShoot() {
    BubbleViewBase* const bubble = _postShotBubble;
    if (_landingCell) {
        // The exchange clears the reservation as it is released, so a later landing cannot release
        // this cell again.
        _cellsActionsService->ReleaseTarget(bubble->StateData(), *std::exchange(_landingCell, std::nullopt));
    }
    _bubblesLifeCycleManager->SetBubbleLifeCycle(bubble, BubbleLifeCycleType::BOARD);
    _fallingBubblesActionsService->StopBubbleFromMove(*bubble);
    _fallingBubblesActionsService->StickUserMoveBubble(*bubble);
    _explosionsActionsService->AddIndexToCheck(_cellsDataProvider->GetBubbleIndex(bubble->StateData()));
    (void)_scope.Run(AnimateLanding(bubble));
}

// Purely visual and not awaited by the landing, so its 0.19 s (0.05 s squash and 0.14 s release)
// does not delay the next shot. The release goes to scale 1, not to the scale found at the start,
// and a bubble without a sprite skips it.
quill::Task<> PcBehaviourBase::AnimateLanding(BubbleViewBase* bubble) {
    quill::SpriteRenderer* sprite = bubble->BubbleSprite();
    if (sprite == nullptr) {
        co_return;
    }
    const quill::NodeRef node{sprite->GetNode()};
    co_await _tweens->ScaleTo(node, LANDING_SQUASH_SCALE, LANDING_SQUASH_SECS, quill::Ease::OutQuad);
    co_await _tweens->ScaleTo(node, glm::vec3{1.0f}, LANDING_RELEASE_SECS, quill::Ease::OutBack);
}

// The creation flag is up from the request until the fade-in has ended, and _nextBubble changes
// only then, so code reading it never gets a bubble that is still fading in.
quill::Task<> PcBehaviourBase::CreateNewNextBubble() {
    SetFlag(_isDuringNextBubblesCreation, true);
    BubbleViewBase* const bubble = co_await _bubblesFactory->CreateUserShooterBubble();
    if (bubble == nullptr) {
        _log->Error("The bubbles factory gave the shooter no next bubble");
        // The flag must drop on this path too; left set, it would keep the shooter from ever being
        // ready again.
        SetFlag(_isDuringNextBubblesCreation, false);
        co_return;
    }
    _userShooterActionsService->AddToGivenColor(bubble->StateData().Color);
    bubble->GetNode().SetParent(Shooter().BubblesContainer());
    bubble->UpdateSize();
    bubble->SetPosition(OnPlane(Shooter().NextBubblePosition()));
    bubble->SetLocalRotation(NEXT_BUBBLE_LOCAL_ROTATION_DEGREES);
    co_await AnimateNewNextUserBubble(bubble);
    _nextBubble = bubble;
    SetFlag(_isDuringNextBubblesCreation, false);
}

quill::Task<> PcBehaviourBase::AnimateNewNextUserBubble(BubbleViewBase* bubble) {
    bubble->SetLocalRotation(NEXT_BUBBLE_LOCAL_ROTATION_DEGREES);
    // Made transparent before the tween starts, so the bubble does not flash at full opacity. The
    // fade and the view change run side by side, and the delay of the same 0.2 s is what the
    // caller waits for.
    bubble->SetAlpha(0.0f);
    (void)_tweens->FloatTo([bubble](float alpha) { bubble->SetAlpha(alpha); }, 0.0f, 1.0f,
                           NEW_PC_BUBBLE_ANIMATION_DURATION_SECS, quill::Ease::OutQuad,
                           quill::NodeRef{bubble->GetNode()});
    bubble->SetPosition(OnPlane(Shooter().NextBubblePosition()));
    bubble->ToggleViewAsNextUserBubble(true, NEW_PC_BUBBLE_ANIMATION_DURATION_SECS);
    co_await quill::DelaySeconds(NEW_PC_BUBBLE_ANIMATION_DURATION_SECS);
}

quill::Task<> PcBehaviourBase::ReplaceNextBubbleToPreShotBubble() {
    if (_nextBubble == nullptr) {
        _log->Error("Tried to replace next bubble to pre-shot-bubble but next bubble is null");
        co_return;
    }
    SetFlag(_isDuringReplacingNextToCurrentAnimation, true);
    // The next bubble keeps its name until the new one exists, so both name the same bubble meanwhile.
    _preShotBubble = _nextBubble;
    // Waits for the slower of the two: the move takes 0.1 s, but a successful creation needs at
    // least its 0.2 s fade, so the replacing flag outlasts the visible move.
    co_await quill::WhenAll(AnimateReplaceNextBubbleToPreShotBubble(_preShotBubble), CreateNewNextBubble());
    SetFlag(_isDuringReplacingNextToCurrentAnimation, false);
}

quill::Task<> PcBehaviourBase::AnimateReplaceNextBubbleToPreShotBubble(BubbleViewBase* bubble) {
    (void)_scope.Run(bubble->MoveToAsync(OnPlane(Shooter().NextBubblePosition()),
                                         OnPlane(Shooter().PreShotBubblePosition()),
                                         REPLACE_NEXT_BUBBLE_TO_PRE_SHOT_BUBBLE_ANIMATION_DURATION_SECS));
    bubble->ToggleViewAsNextUserBubble(false, REPLACE_NEXT_BUBBLE_TO_PRE_SHOT_BUBBLE_ANIMATION_DURATION_SECS);
    co_await quill::DelaySeconds(REPLACE_NEXT_BUBBLE_TO_PRE_SHOT_BUBBLE_ANIMATION_DURATION_SECS);
}

// Call it only while no replacement runs, because until the new next bubble exists both pointers
// can name one bubble and there is nothing to exchange.
quill::Task<> PcBehaviourBase::SwitchCurrentBubbleWithNextBubble() {
    if (_nextBubble == nullptr || _preShotBubble == nullptr) {
        co_return;
    }
    SetFlag(_isDuringBubbleSwitching, true);
    _userShooterActionsService->IncreaseSwitchBubbleAmount();
    // The pointers swap before the moves start, so from here _preShotBubble is the bubble still
    // standing at the next anchor, which is why it moves from nextAnchor to loadedAnchor.
    std::swap(_nextBubble, _preShotBubble);
    const glm::vec3 loadedAnchor = OnPlane(Shooter().PreShotBubblePosition());
    const glm::vec3 nextAnchor = OnPlane(Shooter().NextBubblePosition());
    constexpr float seconds = REPLACE_PRE_SHOT_BUBBLE_WITH_NEXT_BUBBLE_ANIMATION_DURATION_SECS;
    (void)_scope.Run(_preShotBubble->MoveToAsync(nextAnchor, loadedAnchor, seconds));
    _preShotBubble->ToggleViewAsNextUserBubble(false, seconds);
    (void)_scope.Run(_nextBubble->MoveToAsync(loadedAnchor, nextAnchor, seconds));
    _nextBubble->ToggleViewAsNextUserBubble(true, seconds);
    co_await quill::DelaySeconds(seconds);
    SetFlag(_isDuringBubbleSwitching, false);
}

// Expects a loaded bubble. The next bubble is left alone and follows into the barrel after the
// power-up shot. If the factory gives nothing, the barrel stays empty and Shoot does nothing.
void PcBehaviourBase::ChangePreShotBubbleToPowerUpBubble() {
    _bubblesLifeCycleManager->SetBubbleLifeCycle(_preShotBubble, BubbleLifeCycleType::BUBBLES_FACTORY);
    _preShotBubble = nullptr;
    PowerUpBubbleViewBase* const powerUp = _bubblesFactory->CreateUserShooterPowerUpBubble(PcType());
    if (powerUp == nullptr) {
        return;
    }
    powerUp->GetNode().SetParent(Shooter().BubblesContainer());
    powerUp->UpdateSize();
    powerUp->SetPosition(OnPlane(Shooter().PreShotBubblePosition()));
    _preShotBubble = powerUp;
}

// The flag is written before the command runs, since the command works out the permissions from
// the flags. Assigning a flag directly would leave the permissions stale.
void PcBehaviourBase::SetFlag(bool& flag, bool value) {
    flag = value;
    UpdateUserInputsActivation();
}

void PcBehaviourBase::UpdateUserInputsActivation() {
    _updateUserInputsActivationFactory->Create()->Execute();
}

} // namespace quillmoor
